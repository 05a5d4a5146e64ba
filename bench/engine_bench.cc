// Every method of the engine through the host, as GTK asks for it (gtk_paint_* and
// gtk_draw_box), into a window and into a pixmap, with an expose-like clip area: CPU time,
// X requests, round trips and heap allocations per call. A table of the figures follows
// Google Benchmark's own report.

#include <X11/Xlib.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "alloc_count.h"
#include "brindle/host.h"
#include "frame.h"
#include "xvfb.h"

namespace {

struct Fixture {
  GtkStyle *style = nullptr;
  GtkWidget *progress_bar = nullptr;
  GdkWindow *window = nullptr;
  GdkPixmap *pixmap = nullptr;
};

using Draw = void (*)(const Fixture &f, GdkWindow *target, GdkRectangle *area);

gchar *detail(const char *text) { return const_cast<gchar *>(text); }

// The figures as widgets ask for them: a frame 48 x 32 at (4, 4), indicators and arrows
// 13 x 13, a separator 48 long.
struct Case {
  const char *name;
  Draw draw;
};

GdkPoint triangle[] = {{8, 30}, {40, 30}, {24, 6}, {8, 30}};

// clang-format off
constexpr Case cases[] = {
  {"hline", [](const Fixture &f, GdkWindow *t, GdkRectangle *a) {
     gtk_paint_hline(f.style, t, GTK_STATE_NORMAL, a, nullptr, detail("hseparator"), 4, 52, 20); }},
  {"vline", [](const Fixture &f, GdkWindow *t, GdkRectangle *a) {
     gtk_paint_vline(f.style, t, GTK_STATE_NORMAL, a, nullptr, detail("vseparator"), 4, 36, 20); }},
  {"shadow IN", [](const Fixture &f, GdkWindow *t, GdkRectangle *a) {
     gtk_paint_shadow(f.style, t, GTK_STATE_NORMAL, GTK_SHADOW_IN, a, nullptr, detail("entry"), 4, 4, 48, 32); }},
  {"shadow ETCHED_IN", [](const Fixture &f, GdkWindow *t, GdkRectangle *a) {
     gtk_paint_shadow(f.style, t, GTK_STATE_NORMAL, GTK_SHADOW_ETCHED_IN, a, nullptr, detail("frame"), 4, 4, 48, 32); }},
  {"polygon IN filled", [](const Fixture &f, GdkWindow *t, GdkRectangle *a) {
     gtk_paint_polygon(f.style, t, GTK_STATE_NORMAL, GTK_SHADOW_IN, a, nullptr, nullptr, triangle, 4, TRUE); }},
  {"arrow filled", [](const Fixture &f, GdkWindow *t, GdkRectangle *a) {
     gtk_paint_arrow(f.style, t, GTK_STATE_NORMAL, GTK_SHADOW_OUT, a, nullptr, detail("vscrollbar"), GTK_ARROW_DOWN, TRUE, 4, 4, 13, 13); }},
  {"arrow menuitem", [](const Fixture &f, GdkWindow *t, GdkRectangle *a) {
     gtk_paint_arrow(f.style, t, GTK_STATE_PRELIGHT, GTK_SHADOW_OUT, a, nullptr, detail("menuitem"), GTK_ARROW_RIGHT, TRUE, 4, 4, 13, 13); }},
  {"diamond", [](const Fixture &f, GdkWindow *t, GdkRectangle *a) {
     gtk_paint_diamond(f.style, t, GTK_STATE_NORMAL, GTK_SHADOW_IN, a, nullptr, nullptr, 4, 4, 13, 13); }},
  {"oval", [](const Fixture &f, GdkWindow *t, GdkRectangle *a) {
     gtk_paint_oval(f.style, t, GTK_STATE_NORMAL, GTK_SHADOW_IN, a, nullptr, nullptr, 4, 4, 13, 13); }},
  {"string insensitive", [](const Fixture &f, GdkWindow *t, GdkRectangle *a) {
     gtk_paint_string(f.style, t, GTK_STATE_INSENSITIVE, a, nullptr, detail("label"), 4, 20, "Label"); }},
  {"box button", [](const Fixture &f, GdkWindow *t, GdkRectangle *a) {
     gtk_paint_box(f.style, t, GTK_STATE_NORMAL, GTK_SHADOW_OUT, a, nullptr, detail("button"), 4, 4, 48, 32); }},
  {"box trough", [](const Fixture &f, GdkWindow *t, GdkRectangle *a) {
     gtk_paint_box(f.style, t, GTK_STATE_ACTIVE, GTK_SHADOW_IN, a, nullptr, detail("trough"), 0, 0, -1, -1); }},
  {"box trough progress", [](const Fixture &f, GdkWindow *t, GdkRectangle *a) {
     gtk_paint_box(f.style, t, GTK_STATE_NORMAL, GTK_SHADOW_IN, a, f.progress_bar, detail("trough"), 4, 4, 48, 16); }},
  {"box bar", [](const Fixture &f, GdkWindow *t, GdkRectangle *a) {
     gtk_paint_box(f.style, t, GTK_STATE_PRELIGHT, GTK_SHADOW_OUT, a, f.progress_bar, detail("bar"), 6, 6, 30, 12); }},
  {"box menuitem", [](const Fixture &f, GdkWindow *t, GdkRectangle *a) {
     gtk_paint_box(f.style, t, GTK_STATE_PRELIGHT, GTK_SHADOW_OUT, a, nullptr, detail("menuitem"), 4, 4, 48, 16); }},
  {"flat_box", [](const Fixture &f, GdkWindow *t, GdkRectangle *a) {
     gtk_paint_flat_box(f.style, t, GTK_STATE_SELECTED, GTK_SHADOW_NONE, a, nullptr, detail("text"), 4, 4, 48, 16); }},
  {"flat_box tooltip", [](const Fixture &f, GdkWindow *t, GdkRectangle *a) {
     gtk_paint_flat_box(f.style, t, GTK_STATE_NORMAL, GTK_SHADOW_OUT, a, nullptr, detail("tooltip"), 0, 0, -1, -1); }},
  {"check IN", [](const Fixture &f, GdkWindow *t, GdkRectangle *a) {
     gtk_paint_check(f.style, t, GTK_STATE_ACTIVE, GTK_SHADOW_IN, a, nullptr, detail("checkbutton"), 6, 6, 10, 10); }},
  {"option IN", [](const Fixture &f, GdkWindow *t, GdkRectangle *a) {
     gtk_paint_option(f.style, t, GTK_STATE_ACTIVE, GTK_SHADOW_IN, a, nullptr, detail("radiobutton"), 6, 6, 10, 10); }},
  {"cross", [](const Fixture &f, GdkWindow *t, GdkRectangle *a) {
     gtk_paint_cross(f.style, t, GTK_STATE_NORMAL, GTK_SHADOW_IN, a, nullptr, nullptr, 4, 4, 13, 13); }},
  {"ramp", [](const Fixture &f, GdkWindow *t, GdkRectangle *a) {
     gtk_paint_ramp(f.style, t, GTK_STATE_NORMAL, GTK_SHADOW_IN, a, nullptr, nullptr, GTK_ARROW_UP, 4, 4, 13, 13); }},
  {"tab", [](const Fixture &f, GdkWindow *t, GdkRectangle *a) {
     gtk_paint_tab(f.style, t, GTK_STATE_NORMAL, GTK_SHADOW_OUT, a, nullptr, detail("optionmenutab"), 30, 12, 10, 8); }},
  {"shadow_gap", [](const Fixture &f, GdkWindow *t, GdkRectangle *a) {
     gtk_paint_shadow_gap(f.style, t, GTK_STATE_NORMAL, GTK_SHADOW_OUT, a, nullptr, detail("notebook"), 4, 4, 48, 32, GTK_POS_TOP, 6, 20); }},
  {"box_gap", [](const Fixture &f, GdkWindow *t, GdkRectangle *a) {
     gtk_paint_box_gap(f.style, t, GTK_STATE_NORMAL, GTK_SHADOW_OUT, a, nullptr, detail("notebook"), 4, 4, 48, 32, GTK_POS_TOP, 6, 20); }},
  {"extension", [](const Fixture &f, GdkWindow *t, GdkRectangle *a) {
     gtk_paint_extension(f.style, t, GTK_STATE_ACTIVE, GTK_SHADOW_OUT, a, nullptr, detail("tab"), 4, 4, 30, 14, GTK_POS_BOTTOM); }},
  {"focus", [](const Fixture &f, GdkWindow *t, GdkRectangle *a) {
     gtk_paint_focus(f.style, t, a, nullptr, detail("button"), 3, 3, 49, 33); }},
  {"slider", [](const Fixture &f, GdkWindow *t, GdkRectangle *a) {
     gtk_paint_slider(f.style, t, GTK_STATE_NORMAL, GTK_SHADOW_OUT, a, nullptr, detail("slider"), 4, 4, 30, 14, GTK_ORIENTATION_HORIZONTAL); }},
  {"handle", [](const Fixture &f, GdkWindow *t, GdkRectangle *a) {
     gtk_paint_handle(f.style, t, GTK_STATE_NORMAL, GTK_SHADOW_OUT, a, nullptr, detail("paned"), 4, 4, 48, 10, GTK_ORIENTATION_HORIZONTAL); }},
};
// clang-format on

Fixture fixture;

// Per call, averaged over the iterations of the last run of each benchmark.
struct Figures {
  double cpu_ns = 0;
  double requests = 0;
  double round_trips = 0;
  double allocations = 0;
  double unseen_replies = 0;
  double platform_calls = 0;
};
std::map<std::string, Figures> figures;
std::vector<std::string> order;

void bench_case(benchmark::State &state, const Case &c, bool into_pixmap) {
  GdkWindow *target = into_pixmap ? fixture.pixmap : fixture.window;
  GdkRectangle area{2, 2, 40, 24};  // part of the figure, as an expose gives it
  std::uint64_t requests = 0;
  std::uint64_t round_trips = 0;
  std::uint64_t allocations = 0;
  std::uint64_t unseen_replies = 0;
  ::Display *dpy = host::x_display();
  // What the engine asks of GTK and GDK, from one traced call outside the measurement.
  host::trace_start();
  c.draw(fixture, target, &area);
  const std::size_t platform_calls = host::trace_stop_calls().size();
  XSync(dpy, False);
  std::uint64_t calls = 0;
  for (auto _ : state) {
    // Xlib makes a round trip of its own (and allocates its reply) once some 60000
    // requests have gone without a reply; a sync now and then keeps that out of the calls.
    if (++calls % 512 == 0) XSync(dpy, False);
    const std::uint64_t r0 = host::x_requests();
    const std::uint64_t t0 = host::x_round_trips();
    const unsigned long read0 = LastKnownRequestProcessed(dpy);
    brindle_bench::start_counting();
    c.draw(fixture, target, &area);
    allocations += brindle_bench::stop_counting();
    const std::uint64_t trips = host::x_round_trips() - t0;
    round_trips += trips;
    requests += host::x_requests() - r0;
    // Xlib read a reply that the host did not count as a round trip.
    if (trips == 0 && LastKnownRequestProcessed(dpy) != read0) ++unseen_replies;
  }
  host::x_sync();  // the server has caught up before the next benchmark starts
  if (host::x_error_count() != 0) state.SkipWithError(host::last_x_error().c_str());
  if (host::live_engine_pixmaps() != 0) state.SkipWithError("a pixmap of the engine is alive");
  const auto per_call = benchmark::Counter::kAvgIterations;
  state.counters["X_requests"] = benchmark::Counter(static_cast<double>(requests), per_call);
  state.counters["round_trips"] = benchmark::Counter(static_cast<double>(round_trips), per_call);
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations), per_call);
  state.counters["unseen_replies"] = static_cast<double>(unseen_replies);
  state.counters["platform_calls"] = static_cast<double>(platform_calls);
}

// Google Benchmark's console report, and a copy of each figure for the table.
class TableReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run> &runs) override {
    for (const Run &run : runs) {
      if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
      Figures &f = figures[run.benchmark_name()];
      f.cpu_ns = run.GetAdjustedCPUTime();
      const auto value = [&](const char *name) {
        const auto it = run.counters.find(name);
        return it != run.counters.end() ? it->second.value : 0.0;
      };
      f.requests = value("X_requests");
      f.round_trips = value("round_trips");
      f.allocations = value("allocs");
      f.unseen_replies = value("unseen_replies");
      f.platform_calls = value("platform_calls");
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

void print_table() {
  std::printf("\n| figure | into | CPU ns/call | platform calls | X requests | round trips | "
              "heap allocations |\n");
  std::printf("|---|---|---:|---:|---:|---:|---:|\n");
  for (const std::string &name : order) {
    const auto it = figures.find(name);
    if (it == figures.end()) continue;
    const Figures &f = it->second;
    const std::size_t slash = name.rfind('/');
    std::printf("| %s | %s | %.0f | %.0f | %.2f | %.2f | %.2f |\n",
                name.substr(0, slash).c_str(), name.substr(slash + 1).c_str(), f.cpu_ns,
                f.platform_calls, f.requests, f.round_trips, f.allocations);
    if (f.unseen_replies != 0)
      std::printf("(%s: in %.0f calls Xlib read a reply the host did not count)\n",
                  name.c_str(), f.unseen_replies);
  }
}

// The engine loaded on the private X server, and the fixture's style made with it; false,
// having said why, where any of it fails.
bool set_up(brindle::TestDisplay &display, host::Engine **engine, GtkRcStyle **rc) {
  std::string error;
  if (!display.start(&error) || !host::open_display(display.name().c_str(), &error)) {
    std::fprintf(stderr, "brindle-bench: %s\n", error.c_str());
    return false;
  }
  // BRINDLE_ENGINE_DIR measures another build of the engine.
  const char *engine_dir = std::getenv("BRINDLE_ENGINE_DIR");
  *engine = host::engine_load("_brindle",
                              {engine_dir != nullptr ? engine_dir : BRINDLE_ENGINE_DIR}, &error);
  if (*engine == nullptr) {
    std::fprintf(stderr, "brindle-bench: %s\n", error.c_str());
    return false;
  }
  host::StyleRecipe recipe;
  recipe.share_gcs = true;  // as GTK hands them out
  fixture.style = host::engine_style(*engine, recipe, rc, "bench");
  if (fixture.style == nullptr) {
    std::fprintf(stderr, "brindle-bench: the engine refused an empty block\n");
    return false;
  }
  fixture.progress_bar = host::widget_new(host::type_from_name("GtkProgressBar"));
  return true;
}

// Each figure into a window and into a pixmap, by Google Benchmark, then the table.
void run_cases(int argc, char **argv) {
  fixture.window = host::window_new(64, 48, "win");
  fixture.pixmap = host::pixmap_new(64, 48, "pix");
  for (const Case &c : cases)
    for (const bool into_pixmap : {false, true}) {
      const std::string name = std::string(c.name) + (into_pixmap ? "/pixmap" : "/window");
      order.push_back(name);
      benchmark::RegisterBenchmark(name.c_str(), [&c, into_pixmap](benchmark::State &state) {
        bench_case(state, c, into_pixmap);
      });
    }
  benchmark::Initialize(&argc, argv);
  TableReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  print_table();
  host::drawable_free(fixture.window);
  host::drawable_free(fixture.pixmap);
}

}  // namespace

int main(int argc, char **argv) {
  brindle::TestDisplay display;
  host::Engine *engine = nullptr;
  GtkRcStyle *rc = nullptr;
  if (!set_up(display, &engine, &rc)) return 1;
  int status = 0;
  // --frame [N]: the redraw of a whole dialog, N times (100), instead of each figure.
  if (argc >= 2 && std::string(argv[1]) == "--frame") {
    const int frames = argc >= 3 ? std::atoi(argv[2]) : 100;
    status = brindle_bench::run_frame_benchmark(fixture.style, frames > 0 ? frames : 100);
  } else {
    run_cases(argc, argv);
  }
  host::widget_free(fixture.progress_bar);
  host::style_unref(fixture.style);
  host::rc_style_free(rc);
  host::engine_unload(engine);
  host::close_display();
  return status;
}
