// brindle-with-display COMMAND [ARG...]: runs the command with DISPLAY set to the test
// display (BRINDLE_TEST_DISPLAY, else a private Xvfb stopped when the command ends), for
// checks written as scripts. Its exit status is the command's.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "xvfb.h"

int main(int argc, char **argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: brindle-with-display COMMAND [ARG...]\n");
    return 2;
  }
  brindle::TestDisplay display;
  std::string error;
  if (!display.start_and_export(&error)) {
    std::fprintf(stderr, "brindle-with-display: %s\n", error.c_str());
    return 1;
  }
  const pid_t child = fork();
  if (child < 0) {
    std::perror("brindle-with-display: fork");
    return 1;
  }
  if (child == 0) {
    execvp(argv[1], argv + 1);
    std::perror(argv[1]);
    _exit(127);
  }
  int status = 0;
  if (waitpid(child, &status, 0) < 0) return 1;
  display.stop();
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
