// A private X server for the tools, the tests, the fuzzer and the benchmark: Xvfb on a
// display it chooses itself, quiet unless it fails to start.
#ifndef BRINDLE_XVFB_H
#define BRINDLE_XVFB_H

#include <string>
#include <sys/types.h>

namespace brindle {

class Xvfb {
 public:
  // Starts Xvfb with -displayfd and waits until it names its display. What the server
  // prints is kept back, and is part of the error when it does not start.
  bool start(std::string *error);
  void stop();
  const std::string &display() const { return display_; }
  Xvfb() = default;
  Xvfb(const Xvfb &) = delete;
  Xvfb &operator=(const Xvfb &) = delete;
  ~Xvfb() { stop(); }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// The display the tests, the fuzzer and the benchmark draw on: the one BRINDLE_TEST_DISPLAY
// names, else a private Xvfb that lives as long as this.
class TestDisplay {
 public:
  bool start(std::string *error);
  // start, and DISPLAY names the display for this process and the programs it runs.
  bool start_and_export(std::string *error);
  void stop() { xvfb_.stop(); }
  const std::string &name() const { return name_; }

 private:
  Xvfb xvfb_;
  std::string name_;
};

}  // namespace brindle

#endif
