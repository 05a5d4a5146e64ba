// The redraw benchmarks' drivers: each measurement is a process of its own (a toolkit reads
// its theme and scale once, at start), run with an environment of its own and, where
// valgrind is found, under callgrind with the instructions counted from the program's own
// trigger on.
#ifndef BRINDLE_MEASURED_RUN_H
#define BRINDLE_MEASURED_RUN_H

#include <string>
#include <utility>
#include <vector>

#include "xvfb.h"

namespace brindle::bench {

// What a driver's runs share: the private X server they draw on, valgrind where asked for
// and found (else the runs are counted without it, and the driver says so), and a scratch
// folder for what they write, removed with it.
class Scratch {
 public:
  Scratch() = default;
  Scratch(const Scratch &) = delete;
  Scratch &operator=(const Scratch &) = delete;
  ~Scratch();
  // False, and why, where the X server does not start. `driver` names the driver in what
  // it says.
  bool start(const char *driver, bool callgrind, std::string *error);
  const std::string &display() const { return display_.name(); }
  const std::string &dir() const { return dir_; }
  const char *valgrind() const { return valgrind_.empty() ? nullptr : valgrind_.c_str(); }

 private:
  brindle::TestDisplay display_;
  std::string dir_;
  std::string valgrind_;
};

struct MeasuredRun {
  std::vector<std::string> command;  // the program and its arguments
  std::vector<std::pair<std::string, std::string>> environment;  // over this process's
  const char *valgrind = nullptr;    // or none: counted without callgrind
  std::string profile;               // callgrind's file, with valgrind
};

// Runs the command and waits for it; true with what it printed on standard output, false
// with why where it does not start or does not exit with 0.
bool run_measured(const MeasuredRun &run, std::string *output, std::string *error);

// The files of `dir` whose names begin with `prefix` (callgrind adds the trigger's suffix
// to each dump), by their paths.
std::vector<std::string> files_with_prefix(const std::string &dir, const std::string &prefix);

}  // namespace brindle::bench

#endif
