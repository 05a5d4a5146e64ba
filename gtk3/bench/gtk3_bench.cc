// The GTK 3 theme against Adwaita, GTK 3's own, on the same window of real widgets (the
// theme's gallery), redrawn by expose at scales 1 and 2: per redraw, the client's
// instructions (callgrind), X requests and round trips, each beside Adwaita's with their
// ratio.
//
//   brindle-gtk3-bench [--redraws N] [--no-callgrind]
//
// Each theme and scale is measured in a process of its own on one private Xvfb: GTK 3
// reads its theme and scale once, at start.

#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "gallery.h"
#include "measured_run.h"
#include "round_trips.h"
#include "xvfb.h"

namespace {

struct Totals {
  unsigned long long requests = 0;
  unsigned long long round_trips = 0;
};

// Invalidates the whole window, children included, has GTK draw it at once, then waits
// for the server. Counts what the redraw sent, not the wait's own request and reply.
Totals redraw(GtkWidget *toplevel, int times) {
  Display *dpy = GDK_WINDOW_XDISPLAY(gtk_widget_get_window(toplevel));
  GdkWindow *window = gtk_widget_get_window(toplevel);
  Totals sum;
  for (int i = 0; i < times; ++i) {
    XSync(dpy, False);
    const unsigned long first = XNextRequest(dpy);
    const std::uint64_t waited = brindle::round_trips();
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    gdk_window_invalidate_rect(window, nullptr, TRUE);
    gdk_window_process_updates(window, TRUE);
    G_GNUC_END_IGNORE_DEPRECATIONS
    sum.round_trips += brindle::round_trips() - waited;
    // XSync takes the socket back from cairo's direct use of XCB, so that Xlib's count
    // includes its requests; its own request is not the redraw's.
    XSync(dpy, False);
    sum.requests += XNextRequest(dpy) - first - 1;
  }
  return sum;
}

int measure(int redraws) {
  if (!gtk_init_check(nullptr, nullptr)) {
    std::fprintf(stderr, "brindle-gtk3-bench: cannot open the display\n");
    return 1;
  }
  brindle_gtk3::Gallery gallery = brindle_gtk3::gallery_new(false);
  gtk_widget_show_all(gallery.window);
  brindle_gtk3::settle();
  brindle::count_round_trips_of(GDK_WINDOW_XDISPLAY(gtk_widget_get_window(gallery.window)));
  // Fonts, glyphs, images and cairo's surfaces of the first exposes are made once, in
  // redraws that are not counted: instrumentation starts after them.
  redraw(gallery.window, 3);
  CALLGRIND_ZERO_STATS;
  CALLGRIND_START_INSTRUMENTATION;
  const Totals totals = redraw(gallery.window, redraws);
  CALLGRIND_STOP_INSTRUMENTATION;
  CALLGRIND_DUMP_STATS_AT("redraws");
  gchar *theme = nullptr;
  g_object_get(gtk_settings_get_default(), "gtk-theme-name", &theme, nullptr);
  std::printf("theme %s\nscale %d\nrequests %llu\nround_trips %llu\n",
              g_getenv("GTK_THEME") != nullptr ? g_getenv("GTK_THEME") : theme,
              gtk_widget_get_scale_factor(gallery.window), totals.requests, totals.round_trips);
  g_free(theme);
  gtk_widget_destroy(gallery.window);
  return 0;
}

// ---------------------------------------------------------------------------------------
// The driver

struct Run {
  std::string theme;
  int scale = 0;
  unsigned long long instructions = 0;
  unsigned long long requests = 0;
  unsigned long long round_trips = 0;
};

// The total of callgrind's profile of the redraws.
unsigned long long profile_total(const std::string &path) {
  std::ifstream in(path);
  std::string line;
  unsigned long long total = 0;
  while (std::getline(in, line))
    if (line.rfind("totals:", 0) == 0 || line.rfind("summary:", 0) == 0)
      total = std::strtoull(line.c_str() + line.find(':') + 1, nullptr, 10);
  return total;
}

bool run_theme(const std::string &self, const brindle::bench::Scratch &scratch,
               const char *theme, int scale, int redraws, Run *run) {
  const std::string &dir = scratch.dir();
  const char *valgrind = scratch.valgrind();
  brindle::bench::MeasuredRun measured;
  measured.environment = {{"DISPLAY", scratch.display()},
                          {"HOME", dir},  // no settings of the user's
                          {"XDG_CONFIG_HOME", dir},
                          {"XDG_DATA_DIRS", BRINDLE_GTK3_DATA ":/usr/share"},
                          {"GTK_THEME", theme},
                          {"GDK_SCALE", std::to_string(scale)},
                          {"GDK_BACKEND", "x11"},
                          {"GTK_MODULES", ""},
                          {"NO_AT_BRIDGE", "1"}};
  measured.command = {self, "--measure", "--redraws", std::to_string(redraws)};
  measured.valgrind = valgrind;
  const std::string prefix = std::string(theme) + "-" + std::to_string(scale) + ".callgrind";
  measured.profile = dir + "/" + prefix;
  std::string output, error;
  if (!brindle::bench::run_measured(measured, &output, &error)) {
    std::fprintf(stderr, "brindle-gtk3-bench: the %s run at scale %d: %s\n", theme, scale,
                 error.c_str());
    return false;
  }
  std::istringstream lines(output);
  std::string key;
  while (lines >> key) {
    if (key == "theme") lines >> run->theme;
    else if (key == "scale") lines >> run->scale;
    else if (key == "requests") lines >> run->requests;
    else if (key == "round_trips") lines >> run->round_trips;
  }
  if (valgrind != nullptr) {
    // The dump of the redraws is the file with the trigger's suffix.
    for (const std::string &path : brindle::bench::files_with_prefix(dir, prefix))
      run->instructions += profile_total(path);
    if (run->instructions == 0) {
      std::fprintf(stderr, "brindle-gtk3-bench: no callgrind profile of the %s run\n", theme);
      return false;
    }
  }
  return run->theme == theme && run->scale == scale;
}

void report(const std::vector<std::pair<Run, Run>> &runs, int redraws, bool profiled) {
  std::printf("GTK 3 gallery redrawn %d times by expose; figures per redraw\n\n", redraws);
  std::printf("| per redraw | scale | Brindle | Adwaita | ratio |\n|---|---|---|---|---|\n");
  const auto row = [&](const char *what, int scale, unsigned long long a, unsigned long long b) {
    const double pa = double(a) / redraws;
    const double pb = double(b) / redraws;
    char ratio[32] = "-";  // none of either
    if (pb > 0) std::snprintf(ratio, sizeof ratio, "%.2f", pa / pb);
    std::printf("| %s | %d | %.0f | %.0f | %s |\n", what, scale, pa, pb, ratio);
  };
  for (const auto &[brindle, adwaita] : runs) {
    if (profiled)
      row("client instructions", brindle.scale, brindle.instructions, adwaita.instructions);
    row("X requests", brindle.scale, brindle.requests, adwaita.requests);
    row("round trips", brindle.scale, brindle.round_trips, adwaita.round_trips);
  }
}

int drive(const std::string &self, int redraws, bool callgrind) {
  brindle::bench::Scratch scratch;
  if (std::string error; !scratch.start("brindle-gtk3-bench", callgrind, &error)) {
    std::fprintf(stderr, "brindle-gtk3-bench: %s\n", error.c_str());
    return 1;
  }
  std::vector<std::pair<Run, Run>> runs;
  bool ok = true;
  for (int scale : {1, 2}) {
    Run brindle;
    Run adwaita;
    ok = ok && run_theme(self, scratch, "Brindle", scale, redraws, &brindle) &&
         run_theme(self, scratch, "Adwaita", scale, redraws, &adwaita);
    runs.emplace_back(brindle, adwaita);
  }
  if (!ok) return 1;
  const bool profiled = scratch.valgrind() != nullptr;
  report(runs, redraws, profiled);
  return 0;
}

}  // namespace

int main(int argc, char **argv) {
  int redraws = 20;
  bool callgrind = true;
  bool measuring = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--redraws" && i + 1 < argc) {
      redraws = std::atoi(argv[++i]);
    } else if (arg == "--no-callgrind") {
      callgrind = false;
    } else if (arg == "--measure") {
      measuring = true;
    } else {
      std::fprintf(stderr, "usage: %s [--redraws N] [--no-callgrind]\n", argv[0]);
      return 2;
    }
  }
  if (redraws < 1) redraws = 1;
  if (measuring) return measure(redraws);
  gchar *self = g_file_read_link("/proc/self/exe", nullptr);
  const int status = drive(self, redraws, callgrind);
  g_free(self);
  return status;
}
