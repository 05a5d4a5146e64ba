// One redraw of a GTK+ 1.2 dialog: the paint requests its widgets make, at their sizes,
// half into windows and half into a pixmap.
#ifndef BRINDLE_BENCH_FRAME_H
#define BRINDLE_BENCH_FRAME_H

#include <gtk/gtk.h>

namespace brindle_bench {

// Runs `frames` redraws after one outside the count and prints, per frame, the paint
// requests, the platform calls the engine makes, X requests, round trips and heap
// allocations. Under callgrind (scripts/bench-frame.sh) only the counted redraws are
// collected.
int run_frame_benchmark(GtkStyle *style, int frames);

}  // namespace brindle_bench

#endif
