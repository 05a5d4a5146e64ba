// What one redraw of a window of real GTK 2 widgets costs the client and the X server:
// X requests, round trips, and the share of every style method the widgets call.
#ifndef BRINDLE_GTK2_BENCH_REDRAW_H
#define BRINDLE_GTK2_BENCH_REDRAW_H

#include <gtk/gtk.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace brindle_gtk2_bench {

// Round trips the process has made: waits for a reply, from Xlib and from XCB's direct
// users (cairo), to a request sent since the last round trip.
std::uint64_t round_trips();

struct Totals {
  std::uint64_t requests = 0;
  std::uint64_t round_trips = 0;
};

// Invalidates the whole window, children included, has GTK process the expose at once
// (double-buffered, as GTK 2 draws every expose), then waits for the server. Counts what
// the redraw sent, not the wait's own request and reply.
Totals redraw(GtkWidget *toplevel);

// The same, `times` times in a row, summed.
Totals redraw(GtkWidget *toplevel, int times);

// Every drawing slot of a style class, with the calls that came from GTK's widgets (not
// from another slot), and their X requests and round trips.
struct Figure {
  std::string name;
  std::uint64_t calls = 0;
  std::uint64_t requests = 0;
  std::uint64_t round_trips = 0;
};

// Puts a counting call in front of every drawing slot of `klass` (the class of the
// styles the widgets have). Each call from outside the class waits for the server after
// it, so that its requests are its own: the totals of such a redraw are not the
// figures of an unmeasured one.
void measure_figures(GtkStyleClass *klass);
std::vector<Figure> figures();

// The same calls by slot and detail ("box button"; "-" for none).
std::vector<Figure> figures_by_detail();

// The GDK and cairo calls made within each figure's outermost calls, by figure and
// function name ("box" -> "gdk_draw_line" -> 10), where figure_calls.cc is linked in.
std::map<std::string, std::map<std::string, std::uint64_t>> calls_by_figure();

// Counts a call for the figure being measured, if any.
void note_call(const char *name);

// The function through which measure_figures makes a figure's outermost call, as the
// demangled name callgrind reports: its inclusive cost is the figure's.
std::string figure_function(const std::string &name);

}  // namespace brindle_gtk2_bench

#endif
