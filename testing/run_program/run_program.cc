/*
 * Runs a drawing program and pairs its printed lines with its pixels. run_program collects both
 * without judging them; split_cells then gives each line the next stretch of bytes, so the lines
 * must come in the file's order.
 */
#include "run_program.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <utility>
#include <sstream>

namespace brindle {

ProgramOutput run_program(const std::string &program, const std::string &out) {
  ProgramOutput r;
  std::FILE *pipe = popen((program + " " + out).c_str(), "r");
  if (pipe == nullptr) return r;
  char line[256];
  while (std::fgets(line, sizeof line, pipe) != nullptr) {
    std::string s(line);
    if (!s.empty() && s.back() == '\n') s.pop_back();
    r.cells.push_back(s);
  }
  // pclose waits for the program to end, so the file is read after its last write.
  r.status = pclose(pipe);
  std::ifstream file(out, std::ios::binary);
  r.rgb.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return r;
}

bool split_cells(const ProgramOutput &output, std::vector<Cell> *cells, std::string *error) {
  cells->clear();
  std::size_t offset = 0;
  for (const std::string &line : output.cells) {
    std::istringstream fields(line);
    Cell cell;
    std::string rest;
    // Reading a further word into rest must fail, or the line has a fourth field.
    if (!(fields >> cell.name >> cell.width >> cell.height) || fields >> rest ||
        cell.width <= 0 || cell.height <= 0) {
      *error = "not a cell: \"" + line + "\"";
      return false;
    }
    cell.size = 3u * static_cast<std::size_t>(cell.width) * static_cast<std::size_t>(cell.height);
    if (offset + cell.size > output.rgb.size()) {
      *error = "the pixels end within " + cell.name;
      return false;
    }
    // Points into output.rgb, so the cells are valid while that vector lives unchanged.
    cell.rgb = output.rgb.data() + offset;
    offset += cell.size;
    cells->push_back(std::move(cell));
  }
  if (offset != output.rgb.size()) {
    *error = std::to_string(output.rgb.size() - offset) + " bytes of pixels after the cells";
    return false;
  }
  return true;
}

}  // namespace brindle
