/*
 * Runs a command as a child process, under callgrind if asked, and collects its standard output.
 * Scratch::start brings up the display before it looks for valgrind and makes the temporary
 * folder, which the destructor removes. run_measured builds the environment and arguments, waits
 * for the child and reports failure through error.
 */
#include "measured_run.h"

#include <glib.h>

#include <cstdio>
#include <filesystem>

namespace brindle::bench {

bool Scratch::start(const char *driver, bool callgrind, std::string *error) {
  if (!display_.start(error)) return false;
  // A missing valgrind is not an error: start goes on and can still succeed.
  if (callgrind) {
    gchar *found = g_find_program_in_path("valgrind");
    if (found == nullptr)
      std::fprintf(stderr, "%s: no valgrind: no instruction counts\n", driver);
    else
      valgrind_ = found;
    g_free(found);
  }
  gchar *dir = g_dir_make_tmp((std::string(driver) + "-XXXXXX").c_str(), nullptr);
  dir_ = dir != nullptr ? dir : "";
  g_free(dir);
  if (dir_.empty()) *error = "no scratch folder";
  return !dir_.empty();
}

Scratch::~Scratch() {
  std::error_code ignored;
  if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
}

bool run_measured(const MeasuredRun &run, std::string *output, std::string *error) {
  gchar **env = g_get_environ();
  // g_environ_setenv may move the array, so its result replaces env. Values from run override
  // inherited ones.
  for (const auto &[name, value] : run.environment)
    env = g_environ_setenv(env, name.c_str(), value.c_str(), TRUE);
  std::vector<std::string> args;
  if (run.valgrind != nullptr)
    args = {run.valgrind, "-q", "--tool=callgrind", "--instr-atstart=no",
            "--callgrind-out-file=" + run.profile};
  args.insert(args.end(), run.command.begin(), run.command.end());
  // These pointers lead into the strings of args, so args must not change until the spawn returns.
  std::vector<char *> argv;
  for (std::string &a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  gchar *text = nullptr;
  gint status = 0;
  GError *spawn_error = nullptr;
  const bool spawned = g_spawn_sync(nullptr, argv.data(), env, G_SPAWN_CHILD_INHERITS_STDIN,
                                    nullptr, nullptr, &text, nullptr, &status, &spawn_error);
  g_strfreev(env);
  if (!spawned) {
    *error = spawn_error->message;
    g_error_free(spawn_error);
    return false;
  }
  *output = text != nullptr ? text : "";
  g_free(text);
  // A non-zero exit and death by a signal both count as failure, with output already filled.
  if (!g_spawn_check_wait_status(status, nullptr)) {
    *error = "the run failed";
    return false;
  }
  return true;
}

// The order is unspecified, and a folder that cannot be opened gives an empty list.
std::vector<std::string> files_with_prefix(const std::string &dir, const std::string &prefix) {
  std::vector<std::string> paths;
  std::error_code ignored;
  for (const auto &entry : std::filesystem::directory_iterator(dir, ignored))
    if (entry.path().filename().string().starts_with(prefix)) paths.push_back(entry.path());
  return paths;
}

}  // namespace brindle::bench
