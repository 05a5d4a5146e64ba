// For executables that define a library's calls in front of the library's own, to watch
// them: the definition the call is handed on to, the next one after this executable.
#ifndef BRINDLE_INTERPOSE_H
#define BRINDLE_INTERPOSE_H

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace brindle {

// The next definition of name, self's own; who names the executable in the message when
// there is none, which ends the process.
template <typename F>
F next_definition(F /*self*/, const char *who, const char *name) {
  void *found = dlsym(RTLD_NEXT, name);
  if (found == nullptr) {
    std::fprintf(stderr, "%s: no %s after this executable\n", who, name);
    std::abort();
  }
  return reinterpret_cast<F>(found);
}

}  // namespace brindle

#endif
