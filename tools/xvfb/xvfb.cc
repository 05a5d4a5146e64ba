/*
 * Starts an X server as a child process and learns its display number through a pipe: the server
 * writes the number to the descriptor passed after -displayfd, and the parent reads until a
 * newline arrives. What the server prints goes to a temporary file, quoted in the error when no
 * number comes. TestDisplay skips all of this when BRINDLE_TEST_DISPLAY is set, so stopping it
 * then finds no process to end.
 */
#include "xvfb.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace brindle {
namespace {

// The last lines of what the server printed, for the error that says it did not start.
std::string tail_of(std::FILE *log) {
  if (log == nullptr) return {};
  std::string text;
  std::rewind(log);
  char buf[512];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, log)) > 0) text.append(buf, n);
  constexpr std::size_t kKeep = 2000;
  if (text.size() > kKeep) text = "..." + text.substr(text.size() - kKeep);
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

}  // namespace

bool Xvfb::start(std::string *error) {
  int fds[2];
  if (pipe(fds) != 0) {
    *error = "pipe failed";
    return false;
  }
  // What the server says goes to a file of its own, read only when it fails.
  std::FILE *log = std::tmpfile();
  const pid_t pid = fork();
  if (pid < 0) {
    *error = "fork failed";
    close(fds[0]);
    close(fds[1]);
    if (log != nullptr) std::fclose(log);
    return false;
  }
  if (pid == 0) {
    // The server ends with the process that started it, even one that crashed.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    close(fds[0]);
    if (log != nullptr) {
      dup2(fileno(log), STDOUT_FILENO);
      dup2(fileno(log), STDERR_FILENO);
    }
    // The write end must stay open across exec, since the server is told its number and writes to
    // it.
    const std::string fd = std::to_string(fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
           "-nolisten", "tcp", "+bs", "-noreset", static_cast<char *>(nullptr));
    std::fprintf(stderr, "cannot run Xvfb\n");
    _exit(127);
  }
  // While the parent held this end too, a server that died early would give no end of file, and
  // poll would wait out its 20 seconds.
  close(fds[1]);
  pid_ = pid;
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  while (number.find('\n') == std::string::npos) {
    if (poll(&p, 1, 20000) <= 0) break;
    char buf[32];
    const ssize_t n = read(fds[0], buf, sizeof buf);
    if (n <= 0) break;
    number.append(buf, static_cast<std::size_t>(n));
  }
  close(fds[0]);
  if (number.find('\n') == std::string::npos) {
    // Ending the server first means its last output is in the log, and nothing else moves the file
    // offset the two processes share.
    stop();
    *error = "Xvfb did not start (is the xvfb package installed?)";
    if (const std::string said = tail_of(log); !said.empty()) *error += ":\n" + said;
    if (log != nullptr) std::fclose(log);
    return false;
  }
  if (log != nullptr) std::fclose(log);
  display_ = ":" + number.substr(0, number.find('\n'));
  return true;
}

void Xvfb::stop() {
  // Makes a repeated call, such as the destructor's, do nothing; kill with -1 would signal every
  // process it may.
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  int status;
  waitpid(pid_, &status, 0);
  pid_ = -1;
}

bool TestDisplay::start(std::string *error) {
  if (const char *given = std::getenv("BRINDLE_TEST_DISPLAY"); given != nullptr) {
    name_ = given;
    return true;
  }
  if (!xvfb_.start(error)) return false;
  name_ = xvfb_.display();
  return true;
}

bool TestDisplay::start_and_export(std::string *error) {
  if (!start(error)) return false;
  setenv("DISPLAY", name_.c_str(), 1);
  return true;
}

}  // namespace brindle
