// The GTK 2 twin against GTK 2's own default style, on the same window of real widgets
// (the twin's widget test's gallery), redrawn by expose: per redraw, the client's
// instructions (callgrind), X requests and round trips, in total and for each figure.
//
//   brindle-gtk2-bench [--redraws N] [--no-callgrind] [--details]
//
// --details adds the calls and X requests of every slot by detail.
//
// Each style is measured in a process of its own under callgrind, on one private Xvfb:
// GTK 2 reads its theme once, at start.

#include <gtk/gtk.h>
#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "gallery.h"
#include "measured_run.h"
#include "redraw.h"
#include "xvfb.h"

namespace {

using brindle_gtk2_bench::Figure;
using brindle_gtk2_bench::Totals;

// ---------------------------------------------------------------------------------------
// The measured process

// "totals": the redraws as they are; "figures": the redraws with every slot measured, in
// the executable that also counts the figures' GDK and cairo calls.
int measure(const std::string &what, int redraws) {
  if (!gtk_init_check(nullptr, nullptr)) {
    std::fprintf(stderr, "brindle-gtk2-bench: cannot open the display\n");
    return 1;
  }
  brindle_gtk2::Gallery gallery = brindle_gtk2::gallery_new();
  gtk_widget_show_all(gallery.window);
  brindle_gtk2::settle();
  GtkStyle *style = gtk_widget_get_style(gallery.window);
  // Fonts, glyphs and GDK's buffers of the first exposes are made once, in redraws that
  // are not counted: instrumentation starts after them.
  brindle_gtk2_bench::redraw(gallery.window, 3);

  std::printf("style %s\nredraws %d\n", G_OBJECT_TYPE_NAME(style), redraws);
  if (what == "totals") {
    // Zeroing drops what callgrind counted before, so the dump holds the redraws between start and
    // stop. Its name, "redraws", comes back as the dump's trigger, by which run_style knows it.
    // Outside Valgrind these macros do nothing.
    CALLGRIND_ZERO_STATS;
    CALLGRIND_START_INSTRUMENTATION;
    const Totals totals = brindle_gtk2_bench::redraw(gallery.window, redraws);
    CALLGRIND_STOP_INSTRUMENTATION;
    CALLGRIND_DUMP_STATS_AT("redraws");
    std::printf("requests %llu\nround_trips %llu\n",
                static_cast<unsigned long long>(totals.requests),
                static_cast<unsigned long long>(totals.round_trips));
    gtk_widget_destroy(gallery.window);
    return 0;
  }
  // Wrapped after the warm-up redraws, so that those three leave no calls in the tallies printed
  // below.
  brindle_gtk2_bench::measure_figures(GTK_STYLE_GET_CLASS(style));
  CALLGRIND_ZERO_STATS;
  CALLGRIND_START_INSTRUMENTATION;
  brindle_gtk2_bench::redraw(gallery.window, redraws);
  CALLGRIND_STOP_INSTRUMENTATION;
  CALLGRIND_DUMP_STATS_AT("figures");

  for (const auto &[kind, list] : {std::pair{"figure", brindle_gtk2_bench::figures()},
                                   std::pair{"detail", brindle_gtk2_bench::figures_by_detail()}})
    for (const Figure &f : list) {
      // read_output splits at blanks, so a detail's name must be one word: "box button" is printed
      // as "box:button".
      std::string name = f.name;
      for (char &c : name)
        if (c == ' ') c = ':';
      std::printf("%s %s %llu %llu %llu\n", kind, name.c_str(),
                  static_cast<unsigned long long>(f.calls),
                  static_cast<unsigned long long>(f.requests),
                  static_cast<unsigned long long>(f.round_trips));
    }
  for (const auto &[figure, calls] : brindle_gtk2_bench::calls_by_figure())
    for (const auto &[function, n] : calls)
      std::printf("call %s %s %llu\n", figure.c_str(), function.c_str(),
                  static_cast<unsigned long long>(n));
  gtk_widget_destroy(gallery.window);
  return 0;
}

// ---------------------------------------------------------------------------------------
// Callgrind's profiles: the total, the self cost of each object, the inclusive cost of
// each called function (the sum of its call arcs).

struct Profile {
  // The name given to CALLGRIND_DUMP_STATS_AT; empty for a dump that no client request caused.
  std::string trigger;
  unsigned long long total = 0;
  // Keyed by the object's path; the costs of calls it makes are kept out and go to called instead.
  std::map<std::string, unsigned long long> object_self;
  std::map<std::string, unsigned long long> called;
  std::map<std::string, unsigned long long> call_count;
};

// "(id) name" defines an id, "(id)" uses one; an uncompressed name stands for itself.
std::string resolve(std::map<std::string, std::string> &names, const std::string &value) {
  // "(3) libgdk.so" stores and returns libgdk.so under "(3)"; a later "(3)" returns it again. An
  // id not defined before yields an empty string.
  if (value.empty() || value[0] != '(') return value;
  const std::size_t close = value.find(')');
  const std::string id = value.substr(0, close + 1);
  if (close + 1 < value.size()) names[id] = value.substr(close + 2);
  return names[id];
}

// Walks the dump line by line, carrying the current object, the last callee and whether the next
// cost belongs to a call. A file that cannot be opened yields an empty profile with total 0, which
// run_style takes as no profile.
Profile read_profile(const std::string &path) {
  Profile p;
  std::ifstream in(path);
  std::map<std::string, std::string> objects;
  std::map<std::string, std::string> functions;
  std::string object;
  std::string callee;
  bool call_cost = false;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    const char c = line[0];
    // A cost line starts with its position, either a number or one relative to the line before
    // (+3, -2, *). Only the first cost after it is read.
    if ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '*') {
      std::istringstream fields(line);
      std::string position;
      unsigned long long cost = 0;
      fields >> position >> cost;
      // The cost line right after calls= is the callee's inclusive cost; the flag then drops, so
      // the next line is self cost again. After "calls=2 40", the line "16 400" adds 400 to the
      // callee and "17 5" adds 5 to the object.
      if (call_cost)
        p.called[callee] += cost;
      else
        p.object_self[object] += cost;
      call_cost = false;
      continue;
    }
    // Header lines such as "totals: 900" have no equals sign; key is then the whole line, and the
    // prefix tests further down pick them out.
    const std::size_t eq = line.find('=');
    const std::string key = line.substr(0, eq);
    const std::string value = eq == std::string::npos ? "" : line.substr(eq + 1);
    if (key == "ob") {
      object = resolve(objects, value);
    } else if (key == "cob") {
      // The result is dropped, but the call is needed: an id may be defined here first and used by
      // a later ob= as a bare "(3)".
      resolve(objects, value);
    } else if (key == "fn") {
      resolve(functions, value);
    } else if (key == "cfn") {
      callee = resolve(functions, value);
    } else if (key == "calls") {
      call_cost = true;
      // strtoull stops at the blank, so "2 40" counts 2 calls and the target position is left out.
      p.call_count[callee] += std::strtoull(value.c_str(), nullptr, 10);
    } else if (line.rfind("totals:", 0) == 0 || line.rfind("summary:", 0) == 0) {
      p.total = std::strtoull(line.c_str() + line.find(':') + 1, nullptr, 10);
    } else if (line.rfind("desc: Trigger: Client Request: ", 0) == 0) {
      p.trigger = line.substr(std::strlen("desc: Trigger: Client Request: "));
    }
  }
  return p;
}

// ---------------------------------------------------------------------------------------
// The driver

struct Run {
  std::string style;
  int redraws = 0;
  // From the totals run alone, so the waits that the figures run adds after its slots are not in
  // it.
  unsigned long long requests = 0;
  unsigned long long round_trips = 0;
  std::vector<Figure> figures;
  std::vector<Figure> details;
  std::map<std::string, std::map<std::string, unsigned long long>> calls;
  // Set only when both dumps were found with a total above 0; the reports print instructions only
  // then.
  bool profiled = false;
  Profile redraw_profile;
  Profile figure_profile;
};

// The run's lines as the measuring process prints them.
void read_output(const std::string &output, Run *run) {
  std::istringstream lines(output);
  std::string key;
  while (lines >> key) {
    if (key == "style") {
      lines >> run->style;
    } else if (key == "redraws") {
      lines >> run->redraws;
    } else if (key == "requests") {
      lines >> run->requests;
    } else if (key == "round_trips") {
      lines >> run->round_trips;
    } else if (key == "figure" || key == "detail") {
      Figure f;
      lines >> f.name >> f.calls >> f.requests >> f.round_trips;
      (key == "figure" ? run->figures : run->details).push_back(f);
    } else if (key == "call") {
      std::string figure;
      std::string function;
      unsigned long long n = 0;
      lines >> figure >> function >> n;
      run->calls[figure][function] = n;
    }
  }
}

// Measures one style in two processes, the totals by this executable and the figures by the other
// one, then reads their joined output and, under Valgrind, their dumps. Returns false once a run
// fails or a profile is lacking, having printed why.
bool run_style(const std::string &self, const brindle::bench::Scratch &scratch,
               const char *label, const std::string &rc_file, int redraws, Run *run) {
  const std::string &dir = scratch.dir();
  const char *valgrind = scratch.valgrind();
  brindle::bench::MeasuredRun measured;
  // The same for both styles except GTK2_RC_FILES, so that the theme makes the difference.
  measured.environment = {{"DISPLAY", scratch.display()},
                          {"HOME", dir},  // no ~/.gtkrc-2.0
                          {"GTK2_RC_FILES", rc_file},
                          {"GTK_PATH", BRINDLE_GTK2_PATH},
                          {"GTK_MODULES", ""},
                          {"NO_AT_BRIDGE", "1"}};
  measured.valgrind = valgrind;
  std::string output;
  for (const auto &[what, program] :
       {std::pair{"totals", self}, std::pair{"figures", std::string(BRINDLE_GTK2_BENCH_FIGURES)}}) {
    measured.command = {program, "--measure", what, "--redraws", std::to_string(redraws)};
    // Label and run are both in the name: the four runs share a directory, and the prefix search
    // below finds both runs of one style.
    measured.profile = dir + "/" + label + ".callgrind." + what;
    std::string text, error;
    if (!brindle::bench::run_measured(measured, &text, &error)) {
      std::fprintf(stderr, "brindle-gtk2-bench: the %s run (%s): %s\n", label, what,
                   error.c_str());
      return false;
    }
    output += text;
  }
  read_output(output, run);
  // Without Valgrind there is nothing to read; the run still succeeds, with profiled left false.
  if (valgrind == nullptr) return true;
  for (const std::string &path :
       brindle::bench::files_with_prefix(dir, std::string(label) + ".callgrind")) {
    Profile p = read_profile(path);
    // The trigger decides, not the file name: callgrind also writes a dump when the process ends,
    // and that one matches neither.
    if (p.trigger == "redraws") run->redraw_profile = p;
    if (p.trigger == "figures") run->figure_profile = p;
  }
  run->profiled = run->redraw_profile.total > 0 && run->figure_profile.total > 0;
  if (!run->profiled)
    std::fprintf(stderr, "brindle-gtk2-bench: no callgrind profile of the %s run\n", label);
  return run->profiled;
}

// Self cost alone: what the engine's code spends in GDK, cairo or GTK is charged to those
// libraries' objects and not added here.
unsigned long long engine_self(const Run &r) {
  unsigned long long sum = 0;
  for (const auto &[object, cost] : r.redraw_profile.object_self)
    if (object.find("lib_brindle.so") != std::string::npos) sum += cost;
  return sum;
}

// Looks in the figures dump for the wrapper's body function, which runs the original slot without
// the counting and waiting around it. A slot that was not called gives 0.
unsigned long long figure_cost(const Run &r, const std::string &name) {
  const std::string function = brindle_gtk2_bench::figure_function(name);
  unsigned long long sum = 0;
  for (const auto &[callee, cost] : r.figure_profile.called)
    if (callee.find(function) != std::string::npos) sum += cost;
  return sum;
}

const Figure *find(const std::vector<Figure> &list, const std::string &name) {
  for (const Figure &f : list)
    if (name == f.name) return &f;
  return nullptr;
}

// Per redraw, a value over the run's redraws.
double per_redraw(const Run &r, unsigned long long v) {
  // main raises the count to 1 at least and measure prints it back, so the divisor is not 0.
  return static_cast<double>(v) / r.redraws;
}

void report_totals(const Run &twin, const Run &gtk) {
  const auto per = [&](unsigned long long v) { return per_redraw(twin, v); };
  // Brindle's figure over the peer's: what holds on a shared, noisy machine.
  const auto ratio = [](double a, double b) { return b > 0 ? a / b : 0.0; };
  // Both values are divided by the twin's redraws, the same count as the peer's. Over 20 redraws,
  // 400 and 200 requests print as 20.00, 10.00 and ratio 2.00; a peer value of 0 gives ratio 0.00.
  const auto row = [&](const char *what, unsigned long long a, unsigned long long b,
                       const char *format) {
    std::printf("| %s | ", what);
    std::printf(format, per(a));
    std::printf(" | ");
    std::printf(format, per(b));
    std::printf(" | %.2f |\n", ratio(per(a), per(b)));
  };
  std::printf("| per redraw | Brindle (%s) | GTK 2 default (%s) | ratio |\n|---|---|---|---|\n",
              twin.style.c_str(), gtk.style.c_str());
  if (twin.profiled) {
    row("client instructions", twin.redraw_profile.total, gtk.redraw_profile.total, "%.0f");
    unsigned long long twin_figures = 0;
    unsigned long long gtk_figures = 0;
    for (const Figure &f : twin.figures) twin_figures += figure_cost(twin, f.name);
    for (const Figure &f : gtk.figures) gtk_figures += figure_cost(gtk, f.name);
    row("of them in the style's methods", twin_figures, gtk_figures, "%.0f");
    std::printf("| of them the twin's own code | %.0f | | |\n", per(engine_self(twin)));
  }
  row("X requests", twin.requests, gtk.requests, "%.2f");
  row("round trips", twin.round_trips, gtk.round_trips, "%.2f");
  std::printf("\n");
}

void report_figures(const Run &twin, const Run &gtk) {
  const auto per = [&](unsigned long long v) { return per_redraw(twin, v); };
  std::printf("| figure | calls | instructions | X requests | round trips |\n"
              "|---|---|---|---|---|\n");
  for (const Figure &t : twin.figures) {
    const Figure *g = find(gtk.figures, t.name);
    // Stands for a slot the peer lacks: zero counts, but the name is kept for figure_cost.
    const Figure none{t.name};
    if (g == nullptr) g = &none;
    if (t.calls == 0 && g->calls == 0) continue;
    std::printf("| %s | %.0f / %.0f |", t.name.c_str(), per(t.calls), per(g->calls));
    if (twin.profiled)
      std::printf(" %.0f / %.0f |", per(figure_cost(twin, t.name)), per(figure_cost(gtk, g->name)));
    else
      std::printf(" |");
    std::printf(" %.2f / %.2f | %.2f / %.2f |\n", per(t.requests), per(g->requests),
                per(t.round_trips), per(g->round_trips));
  }
  std::printf("\n(figure rows: Brindle / GTK 2 default; each figure's X requests counted with "
              "a wait after it)\n");
}

void report_slots(const Run &twin, const Run &gtk) {
  const auto per = [&](unsigned long long v) { return per_redraw(twin, v); };
  std::printf("\n| slot:detail | calls | X requests |\n|---|---|---|\n");
  // All of the twin's names in their order, then those the peer alone has, so that no name comes
  // up twice.
  std::vector<std::string> keys;
  for (const Run *r : {&twin, &gtk})
    for (const Figure &f : r->details)
      if (find(twin.details, f.name) == nullptr || r == &twin) keys.push_back(f.name);
  for (const std::string &key : keys) {
    const Figure none{key};
    const Figure *t = find(twin.details, key);
    const Figure *g = find(gtk.details, key);
    if (t == nullptr) t = &none;
    if (g == nullptr) g = &none;
    std::printf("| %s | %.0f / %.0f | %.2f / %.2f |\n", key.c_str(), per(t->calls),
                per(g->calls), per(t->requests), per(g->requests));
  }
}

// What one call of GDK or cairo costs, on average over the figures' run.
void report_call_costs(const Run &twin, const Run &gtk) {
  std::set<std::string> functions;
  for (const Run *r : {&twin, &gtk})
    for (const auto &[figure, calls] : r->calls)
      for (const auto &[function, n] : calls) functions.insert(function);
  std::printf("\n| function | instructions per call: Brindle | GTK 2 default |\n|---|---|---|\n");
  // Matches the bare C name or a demangled one with its arguments, so cairo_fill does not take in
  // cairo_fill_preserve. With 900 instructions over 3 calls the result is 300. read_profile fills
  // call_count at calls=, before the cost line fills called, so at finds the key.
  const auto average = [](const Run &r, const std::string &function) {
    unsigned long long cost = 0;
    unsigned long long calls = 0;
    for (const auto &[callee, c] : r.figure_profile.called)
      if (callee == function || callee.rfind(function + "(", 0) == 0) {
        cost += c;
        calls += r.figure_profile.call_count.at(callee);
      }
    return calls == 0 ? 0.0 : static_cast<double>(cost) / static_cast<double>(calls);
  };
  for (const std::string &f : functions)
    std::printf("| %s | %.0f | %.0f |\n", f.c_str(), average(twin, f), average(gtk, f));
}

void report_figure_calls(const Run &twin, const Run &gtk) {
  const auto list = [&](const Run &r, const std::string &figure) {
    std::string text;
    const auto found = r.calls.find(figure);
    if (found == r.calls.end()) return text;
    for (const auto &[function, n] : found->second) {
      // 10 calls of gdk_draw_line in 20 redraws give "gdk_draw_line 0.5"; snprintf cuts an item at
      // 95 characters.
      char item[96];
      std::snprintf(item, sizeof item, "%s%s %.1f", text.empty() ? "" : ", ", function.c_str(),
                    per_redraw(twin, n));
      text += item;
    }
    return text;
  };
  std::printf("\n| figure | GDK and cairo calls per redraw: Brindle | GTK 2 default |\n"
              "|---|---|---|\n");
  for (const Figure &f : twin.figures) {
    const std::string t = list(twin, f.name);
    const std::string g = list(gtk, f.name);
    if (!t.empty() || !g.empty())
      std::printf("| %s | %s | %s |\n", f.name.c_str(), t.c_str(), g.c_str());
  }
}

void report(const Run &twin, const Run &gtk, bool details) {
  std::printf("GTK 2 gallery redrawn %d times by expose; figures per redraw\n\n", twin.redraws);
  report_totals(twin, gtk);
  report_figures(twin, gtk);
  if (!details) return;
  report_slots(twin, gtk);
  // Needs the callgrind dumps, unlike the tables around it, whose counts come from the runs' own
  // output.
  if (twin.profiled) report_call_costs(twin, gtk);
  report_figure_calls(twin, gtk);
}

int drive(const std::string &self, int redraws, bool callgrind, bool details) {
  brindle::bench::Scratch scratch;
  if (std::string error; !scratch.start("brindle-gtk2-bench", callgrind, &error)) {
    std::fprintf(stderr, "brindle-gtk2-bench: %s\n", error.c_str());
    return 1;
  }
  const std::string empty_rc = scratch.dir() + "/empty-gtkrc";
  g_file_set_contents(empty_rc.c_str(), "", 0, nullptr);
  Run twin;
  Run gtk;
  // && skips the second style when the first failed, as there is nothing left to compare;
  // run_style has printed the reason.
  const bool ok = run_style(self, scratch, "brindle", BRINDLE_GTK2_THEME_RC, redraws, &twin) &&
                  run_style(self, scratch, "default", empty_rc, redraws, &gtk);
  if (!ok) return 1;
  // GTK 2 falls back to its default style when an engine cannot be loaded, so without this test
  // the default could be compared with itself.
  if (twin.style != "BrindleStyle" || gtk.style != "GtkStyle") {
    std::fprintf(stderr, "brindle-gtk2-bench: the windows were drawn by %s and %s\n",
                 twin.style.c_str(), gtk.style.c_str());
    return 1;
  }
  report(twin, gtk, details);
  return 0;
}

}  // namespace

int main(int argc, char **argv) {
  int redraws = 20;
  bool callgrind = true;
  std::string measuring;
  bool details = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--redraws" && i + 1 < argc) {
      redraws = std::atoi(argv[++i]);
    } else if (arg == "--no-callgrind") {
      callgrind = false;
    } else if (arg == "--details") {
      details = true;
    } else if (arg == "--measure" && i + 1 < argc) {
      measuring = argv[++i];
    } else {
      std::fprintf(stderr, "usage: %s [--redraws N] [--no-callgrind] [--details]\n", argv[0]);
      return 2;
    }
  }
  // atoi gives 0 for text that is no number; one redraw is the least, since results are divided by
  // the count.
  if (redraws < 1) redraws = 1;
  // run_style starts the children with --measure; they measure and leave before a display or
  // scratch directory of their own is set up.
  if (!measuring.empty()) return measure(measuring, redraws);
  // The totals run starts this same executable again, and argv[0] may be a bare name found through
  // PATH.
  gchar *self = g_file_read_link("/proc/self/exe", nullptr);
  const int status = drive(self, redraws, callgrind, details);
  g_free(self);
  return status;
}
