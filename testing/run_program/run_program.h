// A program that draws cells, run from a test: its standard output names the cells,
// "name width height" a line, and the file it is given holds their pixels, three bytes
// (R, G, B) a pixel, row by row, one cell after the other.
#ifndef BRINDLE_RUN_PROGRAM_H
#define BRINDLE_RUN_PROGRAM_H

#include <cstddef>
#include <string>
#include <vector>

namespace brindle {

struct ProgramOutput {
  int status = -1;                 // as pclose gives it; -1 where it did not start
  std::vector<std::string> cells;  // "name width height"
  std::vector<unsigned char> rgb;
};

// Runs `program out` through the shell, on the DISPLAY of this process, and reads back
// its lines and the file.
ProgramOutput run_program(const std::string &program, const std::string &out);

struct Cell {
  std::string name;
  int width = 0;
  int height = 0;
  const unsigned char *rgb = nullptr;  // in the output's rgb
  std::size_t size = 0;                // 3 * width * height bytes
};

// The output's cells in the order of its lines; false, and what is wrong, where a line is
// not "name width height" or the file does not hold exactly the cells' pixels.
bool split_cells(const ProgramOutput &output, std::vector<Cell> *cells, std::string *error);

}  // namespace brindle

#endif
