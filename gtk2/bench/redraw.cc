/*
 * Redraws a GTK window on demand and counts the X requests and round trips this costs, taking
 * requests from Xlib's sequence numbers. It can also put a counting wrapper in front of a style
 * class's drawing slots: entry sends outermost calls through outer, which measures body, while
 * nested calls go straight to the original. The tallies live in process-wide statics without
 * locks, filled by the wrappers and note_call and copied out by the getters.
 */
#include "redraw.h"

#include <gdk/gdkx.h>

#include <algorithm>
#include <map>
#include <type_traits>

#include "round_trips.h"

namespace brindle_gtk2_bench {

std::uint64_t round_trips() {
  // GDK's display is opened once, before anything is measured.
  static const bool counting = [] {
    brindle::count_round_trips_of(GDK_DISPLAY_XDISPLAY(gdk_display_get_default()));
    return true;
  }();
  static_cast<void>(counting);
  return brindle::round_trips();
}

namespace {

Display *x_display() { return GDK_DISPLAY_XDISPLAY(gdk_display_get_default()); }

}  // namespace

Totals redraw(GtkWidget *toplevel) {
  Display *dpy = x_display();
  GdkWindow *window = gtk_widget_get_window(toplevel);
  // Settles what was sent earlier, so that neither old requests nor this wait enter the counts
  // read next.
  XSync(dpy, False);
  const unsigned long first = XNextRequest(dpy);
  const std::uint64_t waited = round_trips();
  gdk_window_invalidate_rect(window, nullptr, TRUE);
  gdk_window_process_updates(window, TRUE);
  Totals t;
  // Read before the closing XSync, which waits for a reply itself.
  t.round_trips = round_trips() - waited;
  // XSync takes the socket back from XCB's direct users, so that Xlib's count includes
  // their requests; its own request is not the redraw's.
  XSync(dpy, False);
  // With first at 100 and 7 requests sent, XSync takes number 107 and the next is 108: 108 - 100 -
  // 1 = 7.
  t.requests = XNextRequest(dpy) - first - 1;
  return t;
}

Totals redraw(GtkWidget *toplevel, int times) {
  Totals sum;
  for (int i = 0; i < times; ++i) {
    const Totals t = redraw(toplevel);
    sum.requests += t.requests;
    sum.round_trips += t.round_trips;
  }
  return sum;
}

// ---------------------------------------------------------------------------------------
// The figures

namespace {

std::vector<Figure> &figure_list() {
  static std::vector<Figure> list;
  return list;
}

std::map<std::string, Figure> &detail_map() {
  static std::map<std::string, Figure> map;
  return map;
}

int depth = 0;  // > 0 while a measured slot runs: its own calls of other slots are its
const std::string *current_figure = nullptr;

std::map<std::string, std::map<std::string, std::uint64_t>> &call_map() {
  static std::map<std::string, std::map<std::string, std::uint64_t>> map;
  return map;
}

template <typename F>
struct Signature;

template <typename... A>
struct Signature<void (*)(A...)> {
  template <auto Member>
  struct Slot {
    // Slots are plain function pointers with no room for user data, so each Member gets its own
    // static original and index.
    static inline void (*original)(A...) = nullptr;
    static inline std::size_t index = 0;

    // Every slot's detail is its first string argument.
    static const gchar *detail_of(A... a) {
      // draw_string takes its detail before the string to draw: seen keeps the first, even when it
      // is NULL.
      const gchar *detail = nullptr;
      bool seen = false;
      const auto look = [&](auto value) {
        if constexpr (std::is_same_v<decltype(value), const gchar *>) {
          if (!seen) detail = value;
          seen = true;
        }
      };
      (look(a), ...);
      return detail;
    }

    // The figure's own cost, apart from its measurement's.
    [[gnu::noinline]] static void body(A... a) { original(a...); }

    static void outer(A... a) {
      Display *dpy = x_display();
      const unsigned long first = XNextRequest(dpy);
      const std::uint64_t waited = round_trips();
      body(a...);
      const std::uint64_t trips = round_trips() - waited;
      XSync(dpy, False);
      const std::uint64_t requests = XNextRequest(dpy) - first - 1;
      Figure &f = figure_list()[index];
      const gchar *detail = detail_of(a...);
      const std::string key = f.name + " " + (detail != nullptr ? detail : "-");
      Figure &d = detail_map().try_emplace(key, Figure{key}).first->second;
      for (Figure *tally : {&f, &d}) {
        tally->round_trips += trips;
        tally->requests += requests;
        ++tally->calls;
      }
    }

    // If a box draws its shadow through the class, that call arrives here with depth 1; it is left
    // uncounted and its cost stays with box.
    static void entry(A... a) {
      if (depth > 0) {
        original(a...);
        return;
      }
      ++depth;
      current_figure = &figure_list()[index].name;
      outer(a...);
      current_figure = nullptr;
      --depth;
    }
  };
};

template <auto Member>
void wrap(GtkStyleClass *klass, const char *name) {
  using F = std::remove_reference_t<decltype(klass->*Member)>;
  using S = typename Signature<F>::template Slot<Member>;
  if (klass->*Member == nullptr) return;
  // Needs a class not yet wrapped: with entry saved as the original, a call would recurse without
  // end.
  S::original = klass->*Member;
  // Taken before push_back, so it is the new figure's position.
  S::index = figure_list().size();
  figure_list().push_back(Figure{name});
  klass->*Member = S::entry;
}

}  // namespace

#define BRINDLE_SLOTS(X)                                                                   \
  X(hline) X(vline) X(shadow) X(polygon) X(arrow) X(diamond) X(string) X(box) X(flat_box) \
  X(check) X(option) X(tab) X(shadow_gap) X(box_gap) X(extension) X(focus) X(slider)      \
  X(handle) X(expander) X(layout) X(resize_grip) X(spinner)

void measure_figures(GtkStyleClass *klass) {
#define BRINDLE_WRAP(slot) wrap<&GtkStyleClass::draw_##slot>(klass, #slot);
  BRINDLE_SLOTS(BRINDLE_WRAP)
#undef BRINDLE_WRAP
}

std::vector<Figure> figures() { return figure_list(); }

std::vector<Figure> figures_by_detail() {
  std::vector<Figure> list;
  for (const auto &[key, figure] : detail_map()) list.push_back(figure);
  return list;
}

std::map<std::string, std::map<std::string, std::uint64_t>> calls_by_figure() {
  return call_map();
}

void note_call(const char *name) {
  if (current_figure != nullptr) ++call_map()[*current_figure][name];
}

std::string figure_function(const std::string &name) {
  // The closing > keeps box from matching box_gap, and ::body( leaves out outer and entry, which
  // also carry the waits.
  return std::string("Slot<&_GtkStyleClass::draw_") + name + ">::body(";
}

}  // namespace brindle_gtk2_bench

