/*
 * Runs a program with a file name added to its command, collecting its output lines, its status
 * and that file's bytes.
 */
#include "run_program.h"

#include <cstdio>
#include <fstream>
#include <iterator>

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
  // pclose waits for the exit, so the file is read afterwards.
  r.status = pclose(pipe);
  std::ifstream file(out, std::ios::binary);
  r.rgb.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return r;
}

}  // namespace brindle
