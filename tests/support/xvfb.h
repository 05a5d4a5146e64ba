// A private X server for the tests and tools: Xvfb on a display it chooses itself.
#ifndef BRINDLE_TESTS_XVFB_H
#define BRINDLE_TESTS_XVFB_H

#include <string>
#include <sys/types.h>

namespace brindle_test {

class Xvfb {
 public:
  // Starts Xvfb with -displayfd and waits until it names its display.
  bool start(std::string *error);
  void stop();
  const std::string &display() const { return display_; }
  ~Xvfb() { stop(); }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

}  // namespace brindle_test

#endif
