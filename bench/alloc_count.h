// Heap allocations counted while a flag is up: malloc and its kin are replaced in the
// benchmark's executable, so that every allocation in the process passes through here.
#ifndef BRINDLE_BENCH_ALLOC_COUNT_H
#define BRINDLE_BENCH_ALLOC_COUNT_H

#include <cstdint>

namespace brindle_bench {

// Starts counting; the result of stop_counting is the number of allocations since.
void start_counting();
std::uint64_t stop_counting();

}  // namespace brindle_bench

#endif
