// The C library's allocator under its internal names, wrapped by a counter. operator new
// and GLib's g_malloc end in malloc, so they are counted too.
#include "alloc_count.h"

#include <errno.h>
#include <stdlib.h>

extern "C" {
void *__libc_malloc(size_t size);
void *__libc_calloc(size_t count, size_t size);
void *__libc_realloc(void *old, size_t size);
void *__libc_memalign(size_t alignment, size_t size);
}

namespace {

bool counting = false;
std::uint64_t allocations = 0;

void count() {
  if (counting) ++allocations;
}

}  // namespace

namespace brindle_bench {

void start_counting() {
  allocations = 0;
  counting = true;
}

std::uint64_t stop_counting() {
  counting = false;
  return allocations;
}

}  // namespace brindle_bench

extern "C" {

void *malloc(size_t size) noexcept {
  count();
  return __libc_malloc(size);
}

void *calloc(size_t n, size_t size) noexcept {
  count();
  return __libc_calloc(n, size);
}

void *realloc(void *old, size_t size) noexcept {
  count();
  return __libc_realloc(old, size);
}

void *memalign(size_t alignment, size_t size) noexcept {
  count();
  return __libc_memalign(alignment, size);
}

void *aligned_alloc(size_t alignment, size_t size) noexcept {
  count();
  return __libc_memalign(alignment, size);
}

int posix_memalign(void **out, size_t alignment, size_t size) noexcept {
  count();
  void *p = __libc_memalign(alignment, size);
  if (p == nullptr) return ENOMEM;
  *out = p;
  return 0;
}

}  // extern "C"
