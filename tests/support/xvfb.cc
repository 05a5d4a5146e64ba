/*
 * Runs Xvfb as a child process that reports its display number through a pipe; start() waits for
 * that line, and stop() ends and reaps the child.
 */
#include "xvfb.h"

#include <csignal>
#include <cstring>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace brindle_test {

bool Xvfb::start(std::string *error) {
  int fds[2];
  if (pipe(fds) != 0) {
    *error = "pipe failed";
    return false;
  }
  const pid_t pid = fork();
  if (pid < 0) {
    *error = "fork failed";
    return false;
  }
  if (pid == 0) {
    // The server ends with the process that started it, even one that crashed.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    close(fds[0]);
    const std::string fd = std::to_string(fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
           "-nolisten", "tcp", "+bs", "-noreset", static_cast<char *>(nullptr));
    // Reached only if exec failed; _exit skips the exit handlers and buffers copied from the
    // parent.
    _exit(127);
  }
  // With the parent's write end closed, a child that dies gives end of file at once instead of a
  // 20 second wait.
  close(fds[1]);
  pid_ = pid;
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  // The number may arrive in pieces, so only the newline completes it: "99\n" becomes ":99".
  while (number.find('\n') == std::string::npos) {
    if (poll(&p, 1, 20000) <= 0) break;
    char buf[32];
    const ssize_t n = read(fds[0], buf, sizeof buf);
    if (n <= 0) break;
    number.append(buf, static_cast<std::size_t>(n));
  }
  close(fds[0]);
  if (number.find('\n') == std::string::npos) {
    *error = "Xvfb did not start (is the xvfb package installed?)";
    stop();
    return false;
  }
  display_ = ":" + number.substr(0, number.find('\n'));
  return true;
}

void Xvfb::stop() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  int status;
  waitpid(pid_, &status, 0);
  // Makes a second stop(), such as the destructor's, do nothing.
  pid_ = -1;
}

}  // namespace brindle_test
