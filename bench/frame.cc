// The frame: 88 paint requests as GTK+ 1.2's widgets make them in a dialog with buttons,
// check and radio buttons, entries, frames, a menu bar and an open menu, a notebook, a
// scrollbar, a scale, a progress bar, a handle box and a tooltip. Sizes are those the
// widgets use (buttons 80 x 27, indicators 10 x 10 and 8 x 8 in menus, steppers 11 x 11,
// a scrollbar trough 15 x 90 in its own window). Window requests carry the exposed area;
// requests into the pixmap (a widget's backing pixmap) carry none, as GTK+ 1.2's do.

#include "frame.h"

#include <X11/Xlib.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "alloc_count.h"
#include "brindle/host.h"

namespace brindle_bench {
namespace {

// What a request may draw into or refer to. It is handed to each request by reference, so the
// lambdas in the table capture nothing and convert to plain function pointers. run_frame_benchmark
// fills in all the members before the first draw and frees what they point to after the last.
struct Targets {
  // Parent of the trough and stepper windows, so it is made before them and freed after them.
  GdkWindow *dialog;   // 320 x 240, the toplevel
  // Coordinates in its requests count from its own corner: the slider at x 2, 11 wide, ends at 13
  // and leaves 2 pixels free on either side of the 15. The trough box passes -1, -1, GTK's way of
  // asking for the window's whole size.
  GdkWindow *trough;   // 15 x 90, the scrollbar's trough window
  // Both scrollbar arrows go into this one window, up and then down, the second over the first.
  // Their size is given as -1, -1 too, so it comes from the window.
  GdkWindow *stepper;  // 11 x 11, a stepper's window
  // Stands in for the backing pixmaps of many widgets at once. Their requests overlap near its
  // origin, which does no harm as the picture is not read back here. A new request should stay
  // within 320 x 240 to cost what a visible one does.
  GdkPixmap *pixmap;   // 320 x 240, a backing pixmap
  // Passed as the widget of two requests, the box "trough" at 150 x 20 and the box "bar" inside
  // it. The other requests pass a null widget.
  GtkWidget *progress_bar;
  // Requests see the struct as const, while GTK takes a plain GdkRectangle pointer, hence the
  // const_cast in each dialog request. The object behind it, targets, is not const itself, so the
  // cast is well defined.
  GdkRectangle expose;  // the dialog's exposed area
};

// GTK+ 1.2 declares its detail arguments as plain gchar *, so the const of a literal has to be
// cast away. The text must not be written through the result. Requests without a detail pass
// nullptr directly instead of going through here.
gchar *d(const char *text) { return const_cast<gchar *>(text); }

using Request = void (*)(GtkStyle *s, const Targets &t);

// Closed by hand: the fourth point repeats the first, so 4 points give three sides. The count in
// the request has to follow the size of the array. Not const, because gtk_paint_polygon takes a
// plain GdkPoint pointer.
GdkPoint up_triangle[] = {{8, 30}, {40, 30}, {24, 6}, {8, 30}};
// Left open: 3 points give two sides, down from (4, 4) to (4, 20) and right to (20, 20). Its
// request passes FALSE for the fill.
GdkPoint tree_corner[] = {{4, 4}, {4, 20}, {20, 20}};

// One-letter states keep each request on a single line of the table.
constexpr GtkStateType N = GTK_STATE_NORMAL;
// Goes with GTK_SHADOW_IN for pressed or switched-on figures, but with GTK_SHADOW_OUT for the two
// notebook tabs in the pixmap.
constexpr GtkStateType A = GTK_STATE_ACTIVE;
constexpr GtkStateType P = GTK_STATE_PRELIGHT;
// Used by the two "text" flat boxes only, as the background of selected text.
constexpr GtkStateType S = GTK_STATE_SELECTED;
// The button at (190, 160) and its label "Help" at (210, 178) share this state; a label and the
// box beneath it should be changed together.
constexpr GtkStateType I = GTK_STATE_INSENSITIVE;

// clang-format off
constexpr Request requests[] = {
  // box (23): 13 into windows, 10 into the pixmap
  [](GtkStyle *s, const Targets &t) { gtk_paint_box(s, t.dialog, N, GTK_SHADOW_OUT, const_cast<GdkRectangle *>(&t.expose), nullptr, d("button"), 10, 200, 80, 27); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_box(s, t.dialog, P, GTK_SHADOW_OUT, const_cast<GdkRectangle *>(&t.expose), nullptr, d("button"), 100, 200, 80, 27); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_box(s, t.dialog, A, GTK_SHADOW_IN, const_cast<GdkRectangle *>(&t.expose), nullptr, d("button"), 190, 200, 80, 27); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_box(s, t.dialog, N, GTK_SHADOW_OUT, const_cast<GdkRectangle *>(&t.expose), nullptr, d("button"), 10, 160, 80, 27); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_box(s, t.dialog, N, GTK_SHADOW_OUT, const_cast<GdkRectangle *>(&t.expose), nullptr, d("button"), 100, 160, 80, 27); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_box(s, t.dialog, I, GTK_SHADOW_OUT, const_cast<GdkRectangle *>(&t.expose), nullptr, d("button"), 190, 160, 80, 27); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_box(s, t.dialog, N, GTK_SHADOW_IN, const_cast<GdkRectangle *>(&t.expose), nullptr, d("buttondefault"), 7, 197, 86, 33); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_box(s, t.trough, A, GTK_SHADOW_IN, nullptr, nullptr, d("trough"), 0, 0, -1, -1); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_box(s, t.trough, N, GTK_SHADOW_OUT, nullptr, nullptr, d("slider"), 2, 20, 11, 30); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_box(s, t.dialog, N, GTK_SHADOW_OUT, const_cast<GdkRectangle *>(&t.expose), nullptr, d("menubar"), 0, 0, 320, 25); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_box(s, t.dialog, N, GTK_SHADOW_OUT, const_cast<GdkRectangle *>(&t.expose), nullptr, d("paned"), 150, 120, 10, 10); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_box(s, t.dialog, N, GTK_SHADOW_OUT, const_cast<GdkRectangle *>(&t.expose), nullptr, d("paned"), 150, 60, 10, 10); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_box(s, t.dialog, N, GTK_SHADOW_OUT, const_cast<GdkRectangle *>(&t.expose), nullptr, d("optionmenu"), 10, 120, 120, 20); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_box(s, t.pixmap, P, GTK_SHADOW_OUT, nullptr, nullptr, d("menuitem"), 2, 2, 116, 19); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_box(s, t.pixmap, P, GTK_SHADOW_OUT, nullptr, nullptr, d("menuitem"), 2, 2, 40, 21); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_box(s, t.pixmap, N, GTK_SHADOW_OUT, nullptr, nullptr, d("menu"), 0, 0, 120, 150); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_box(s, t.pixmap, N, GTK_SHADOW_IN, nullptr, t.progress_bar, d("trough"), 0, 0, 150, 20); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_box(s, t.pixmap, P, GTK_SHADOW_OUT, nullptr, t.progress_bar, d("bar"), 2, 2, 60, 16); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_box(s, t.pixmap, N, GTK_SHADOW_IN, nullptr, nullptr, d("spinbutton"), 0, 0, 60, 22); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_box(s, t.pixmap, N, GTK_SHADOW_OUT, nullptr, nullptr, d("handlebox_bin"), 0, 0, 200, 30); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_box(s, t.pixmap, A, GTK_SHADOW_IN, nullptr, nullptr, d("togglebutton"), 0, 40, 80, 27); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_box(s, t.pixmap, N, GTK_SHADOW_OUT, nullptr, nullptr, d("togglebutton"), 90, 40, 80, 27); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_box(s, t.pixmap, N, GTK_SHADOW_OUT, nullptr, nullptr, d("toolbar"), 0, 80, 200, 28); },
  // shadow (10): 5 and 5
  [](GtkStyle *s, const Targets &t) { gtk_paint_shadow(s, t.dialog, N, GTK_SHADOW_IN, const_cast<GdkRectangle *>(&t.expose), nullptr, d("entry"), 10, 40, 150, 22); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_shadow(s, t.dialog, N, GTK_SHADOW_IN, const_cast<GdkRectangle *>(&t.expose), nullptr, d("entry"), 170, 40, 140, 22); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_shadow(s, t.dialog, N, GTK_SHADOW_IN, const_cast<GdkRectangle *>(&t.expose), nullptr, d("entry"), 10, 70, 150, 22); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_shadow(s, t.dialog, N, GTK_SHADOW_IN, const_cast<GdkRectangle *>(&t.expose), nullptr, d("scrolled_window"), 170, 70, 140, 80); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_shadow(s, t.dialog, N, GTK_SHADOW_ETCHED_IN, const_cast<GdkRectangle *>(&t.expose), nullptr, d("frame"), 5, 100, 310, 90); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_shadow(s, t.pixmap, N, GTK_SHADOW_ETCHED_IN, nullptr, nullptr, d("frame"), 0, 0, 200, 100); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_shadow(s, t.pixmap, N, GTK_SHADOW_ETCHED_IN, nullptr, nullptr, d("frame"), 10, 110, 200, 60); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_shadow(s, t.pixmap, N, GTK_SHADOW_IN, nullptr, nullptr, d("viewport"), 0, 0, 150, 100); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_shadow(s, t.pixmap, N, GTK_SHADOW_OUT, nullptr, nullptr, nullptr, 0, 0, 200, 120); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_shadow(s, t.pixmap, N, GTK_SHADOW_OUT, nullptr, nullptr, d("handlebox"), 0, 0, 200, 30); },
  // check (6): 4 and 2
  [](GtkStyle *s, const Targets &t) { gtk_paint_check(s, t.dialog, A, GTK_SHADOW_IN, const_cast<GdkRectangle *>(&t.expose), nullptr, d("checkbutton"), 14, 104, 10, 10); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_check(s, t.dialog, N, GTK_SHADOW_OUT, const_cast<GdkRectangle *>(&t.expose), nullptr, d("checkbutton"), 14, 120, 10, 10); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_check(s, t.dialog, P, GTK_SHADOW_OUT, const_cast<GdkRectangle *>(&t.expose), nullptr, d("checkbutton"), 14, 136, 10, 10); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_check(s, t.dialog, A, GTK_SHADOW_IN, const_cast<GdkRectangle *>(&t.expose), nullptr, d("checkbutton"), 14, 152, 10, 10); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_check(s, t.pixmap, P, GTK_SHADOW_IN, nullptr, nullptr, d("check"), 4, 30, 8, 8); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_check(s, t.pixmap, N, GTK_SHADOW_OUT, nullptr, nullptr, d("check"), 4, 50, 8, 8); },
  // option (6): 2 and 4
  [](GtkStyle *s, const Targets &t) { gtk_paint_option(s, t.dialog, A, GTK_SHADOW_IN, const_cast<GdkRectangle *>(&t.expose), nullptr, d("radiobutton"), 184, 104, 10, 10); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_option(s, t.dialog, N, GTK_SHADOW_OUT, const_cast<GdkRectangle *>(&t.expose), nullptr, d("radiobutton"), 184, 120, 10, 10); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_option(s, t.pixmap, N, GTK_SHADOW_OUT, nullptr, nullptr, d("radiobutton"), 4, 4, 10, 10); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_option(s, t.pixmap, P, GTK_SHADOW_OUT, nullptr, nullptr, d("radiobutton"), 4, 20, 10, 10); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_option(s, t.pixmap, P, GTK_SHADOW_IN, nullptr, nullptr, d("option"), 4, 70, 8, 8); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_option(s, t.pixmap, N, GTK_SHADOW_OUT, nullptr, nullptr, d("option"), 4, 90, 8, 8); },
  // arrow (8): 4 and 4
  [](GtkStyle *s, const Targets &t) { gtk_paint_arrow(s, t.stepper, N, GTK_SHADOW_OUT, nullptr, nullptr, d("vscrollbar"), GTK_ARROW_UP, TRUE, 0, 0, -1, -1); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_arrow(s, t.stepper, A, GTK_SHADOW_IN, nullptr, nullptr, d("vscrollbar"), GTK_ARROW_DOWN, TRUE, 0, 0, -1, -1); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_arrow(s, t.dialog, N, GTK_SHADOW_OUT, const_cast<GdkRectangle *>(&t.expose), nullptr, d("arrow"), GTK_ARROW_RIGHT, FALSE, 290, 10, 15, 15); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_arrow(s, t.dialog, N, GTK_SHADOW_OUT, const_cast<GdkRectangle *>(&t.expose), nullptr, d("optionmenu"), GTK_ARROW_DOWN, FALSE, 110, 124, 12, 8); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_arrow(s, t.pixmap, N, GTK_SHADOW_OUT, nullptr, nullptr, d("spinbutton"), GTK_ARROW_UP, TRUE, 48, 0, 11, 12); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_arrow(s, t.pixmap, N, GTK_SHADOW_OUT, nullptr, nullptr, d("spinbutton"), GTK_ARROW_DOWN, TRUE, 48, 12, 11, 12); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_arrow(s, t.pixmap, P, GTK_SHADOW_OUT, nullptr, nullptr, d("menuitem"), GTK_ARROW_RIGHT, TRUE, 100, 4, 10, 10); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_arrow(s, t.pixmap, N, GTK_SHADOW_OUT, nullptr, nullptr, d("menuitem"), GTK_ARROW_RIGHT, TRUE, 100, 24, 10, 10); },
  // hline (4): 1 and 3
  [](GtkStyle *s, const Targets &t) { gtk_paint_hline(s, t.dialog, N, const_cast<GdkRectangle *>(&t.expose), nullptr, d("hseparator"), 10, 310, 195); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_hline(s, t.pixmap, N, nullptr, nullptr, d("menuitem"), 0, 86, 60); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_hline(s, t.pixmap, N, nullptr, nullptr, d("menuitem"), 0, 86, 110); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_hline(s, t.pixmap, P, nullptr, nullptr, d("label"), 20, 26, 16); },
  // vline (4): 3 and 1
  [](GtkStyle *s, const Targets &t) { gtk_paint_vline(s, t.dialog, N, const_cast<GdkRectangle *>(&t.expose), nullptr, d("vseparator"), 30, 90, 165); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_vline(s, t.dialog, N, const_cast<GdkRectangle *>(&t.expose), nullptr, d("vseparator"), 100, 190, 165); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_vline(s, t.dialog, N, const_cast<GdkRectangle *>(&t.expose), nullptr, d("hpaned"), 25, 195, 154); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_vline(s, t.pixmap, N, nullptr, nullptr, d("toolbar"), 82, 106, 60); },
  // flat_box (5): 1 and 4
  [](GtkStyle *s, const Targets &t) { gtk_paint_flat_box(s, t.dialog, N, GTK_SHADOW_OUT, const_cast<GdkRectangle *>(&t.expose), nullptr, d("tooltip"), 200, 0, 110, 20); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_flat_box(s, t.pixmap, S, GTK_SHADOW_NONE, nullptr, nullptr, d("text"), 4, 4, 60, 14); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_flat_box(s, t.pixmap, S, GTK_SHADOW_NONE, nullptr, nullptr, d("text"), 4, 18, 90, 14); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_flat_box(s, t.pixmap, N, GTK_SHADOW_NONE, nullptr, nullptr, d("viewportbin"), 0, 0, 150, 100); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_flat_box(s, t.pixmap, N, GTK_SHADOW_NONE, nullptr, nullptr, d("base"), 0, 0, 120, 150); },
  // string (10): 5 and 5
  [](GtkStyle *s, const Targets &t) { gtk_paint_string(s, t.dialog, N, const_cast<GdkRectangle *>(&t.expose), nullptr, d("label"), 30, 218, "OK"); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_string(s, t.dialog, P, const_cast<GdkRectangle *>(&t.expose), nullptr, d("label"), 120, 218, "Apply"); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_string(s, t.dialog, I, const_cast<GdkRectangle *>(&t.expose), nullptr, d("label"), 210, 178, "Help"); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_string(s, t.dialog, N, const_cast<GdkRectangle *>(&t.expose), nullptr, d("label"), 30, 113, "Show hidden files"); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_string(s, t.pixmap, N, nullptr, nullptr, d("label"), 20, 94, "Large icons"); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_string(s, t.dialog, N, const_cast<GdkRectangle *>(&t.expose), nullptr, d("frame"), 12, 104, "Options"); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_string(s, t.pixmap, P, nullptr, nullptr, d("label"), 20, 14, "Open..."); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_string(s, t.pixmap, N, nullptr, nullptr, d("label"), 20, 34, "Save"); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_string(s, t.pixmap, I, nullptr, nullptr, d("label"), 20, 54, "Save as..."); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_string(s, t.pixmap, N, nullptr, nullptr, d("label"), 20, 74, "Quit"); },
  // focus (2), box_gap (2), extension (3), slider (1), handle (1), polygon (2), diamond (1)
  [](GtkStyle *s, const Targets &t) { gtk_paint_focus(s, t.dialog, const_cast<GdkRectangle *>(&t.expose), nullptr, d("button"), 9, 199, 81, 28); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_focus(s, t.dialog, const_cast<GdkRectangle *>(&t.expose), nullptr, d("checkbutton"), 10, 100, 150, 18); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_box_gap(s, t.dialog, N, GTK_SHADOW_OUT, const_cast<GdkRectangle *>(&t.expose), nullptr, d("notebook"), 5, 30, 310, 160, GTK_POS_TOP, 2, 60); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_box_gap(s, t.pixmap, N, GTK_SHADOW_OUT, nullptr, nullptr, d("notebook"), 0, 20, 200, 100, GTK_POS_TOP, 2, 60); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_extension(s, t.dialog, N, GTK_SHADOW_OUT, const_cast<GdkRectangle *>(&t.expose), nullptr, d("tab"), 7, 10, 60, 22, GTK_POS_BOTTOM); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_extension(s, t.pixmap, A, GTK_SHADOW_OUT, nullptr, nullptr, d("tab"), 67, 12, 60, 20, GTK_POS_BOTTOM); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_extension(s, t.pixmap, A, GTK_SHADOW_OUT, nullptr, nullptr, d("tab"), 127, 12, 60, 20, GTK_POS_BOTTOM); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_slider(s, t.dialog, N, GTK_SHADOW_OUT, const_cast<GdkRectangle *>(&t.expose), nullptr, d("hscale"), 60, 150, 31, 11, GTK_ORIENTATION_HORIZONTAL); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_handle(s, t.pixmap, N, GTK_SHADOW_OUT, nullptr, nullptr, d("handle"), 0, 0, 10, 30, GTK_ORIENTATION_HORIZONTAL); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_polygon(s, t.dialog, N, GTK_SHADOW_OUT, const_cast<GdkRectangle *>(&t.expose), nullptr, d("arrow"), up_triangle, 4, TRUE); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_polygon(s, t.pixmap, N, GTK_SHADOW_IN, nullptr, nullptr, nullptr, tree_corner, 3, FALSE); },
  [](GtkStyle *s, const Targets &t) { gtk_paint_diamond(s, t.pixmap, P, GTK_SHADOW_IN, nullptr, nullptr, d("radiomenuitem"), 4, 110, 8, 8); },
};
// clang-format on
static_assert(std::size(requests) == 88);

// At file scope because brindle_bench_frames takes nothing but a frame count. The pointers are
// good only between the set-up and the freeing in run_frame_benchmark, so nothing may draw outside
// that span.
Targets targets;
// Borrowed from the caller of run_frame_benchmark, which keeps its reference and drops it
// afterwards.
GtkStyle *frame_style = nullptr;

// Runs the whole table once per frame, so 100 frames make 8800 paint calls. Both the traced redraw
// and the counted ones come through here, which keeps the two figures about the same work. It
// neither flushes nor syncs; that is left to the caller, so that no extra round trip gets into the
// count.
[[gnu::noinline]] void draw_frames(int frames) {
  // Requests run in table order, grouped by kind and not by how widgets stack: the "buttondefault"
  // box at (7, 197), for one, comes after the button it surrounds. Nothing is cleared between
  // frames, so each draws over the last.
  for (int i = 0; i < frames; ++i)
    for (const Request request : requests) request(frame_style, targets);
}

}  // namespace
}  // namespace brindle_bench

// The counted redraws: callgrind collects inside this function only.
extern "C" [[gnu::noinline]] void brindle_bench_frames(int frames) {
  // The traced redraw calls draw_frames directly and so stays out of the profile. C linkage keeps
  // the symbol unmangled, so callgrind can be given the name as it is written here.
  brindle_bench::draw_frames(frames);
}

namespace brindle_bench {

// Sets up the targets, traces one redraw, counts the given number of them, then prints the
// averages and frees the targets. frames must be above zero, since the totals are divided by it;
// main puts 100 in place of anything lower. Returns 0, or 1 if X reported an error or the engine
// left a pixmap alive.
int run_frame_benchmark(GtkStyle *style, int frames) {
  frame_style = style;
  targets.dialog = host::window_new(320, 240, "dialog");
  // The scrollbar's parts line up in the dialog: the stepper covers x 302 to 313 and y 87 to 98,
  // centred over the trough, which starts at x 300 and y 100.
  targets.trough = host::window_new_child(targets.dialog, 300, 100, 15, 90, "trough");
  targets.stepper = host::window_new_child(targets.dialog, 302, 87, 11, 11, "stepper");
  targets.pixmap = host::pixmap_new(320, 240, "pixmap");
  targets.progress_bar = host::widget_new(host::type_from_name("GtkProgressBar"));
  // The whole dialog, so the clip area is set on every dialog request but cuts nothing off that
  // lies inside the window.
  targets.expose = GdkRectangle{0, 0, 320, 240};

  // One redraw traced, outside the count: what the engine asks of GTK and GDK.
  host::trace_start();
  // Whatever is done only on a first draw also happens here, and so does not weigh on the averages
  // below.
  draw_frames(1);
  // Taken from a single redraw, so this is already a figure per frame.
  const std::size_t platform_calls = host::trace_stop().size();
  // Finishes the traced redraw before the baselines are read, so that neither its requests nor
  // this sync fall into the differences.
  host::x_sync();

  // The host's two counters keep running, so each figure is the difference from a value read just
  // before the run.
  const std::uint64_t r0 = host::x_requests();
  const std::uint64_t t0 = host::x_round_trips();
  // Resets its own count to zero, so it needs no baseline. It comes last before the run because it
  // counts allocations of the whole process, not of the engine alone.
  start_counting();
  brindle_bench_frames(frames);
  // Stopped first, so that nothing after the run is counted.
  const std::uint64_t allocations = stop_counting();
  // Read before the sync below, whose own traffic could otherwise show: one extra round trip over
  // 100 frames would print as 0.01.
  const std::uint64_t round_trips = host::x_round_trips() - t0;
  const std::uint64_t x_requests = host::x_requests() - r0;
  // X errors arrive asynchronously. Without waiting for the server, an error from the last
  // requests could come in after the check.
  host::x_sync();

  int status = 0;
  // Nothing here resets the count, so an error from the set-up or the traced redraw fails the run
  // too. Only the last message is printed.
  if (host::x_error_count() != 0) {
    std::fprintf(stderr, "brindle-bench: X error: %s\n", host::last_x_error().c_str());
    status = 1;
  }
  // Checked while targets.pixmap still exists, so the count has to cover the engine's own pixmaps
  // alone. Both checks run whatever the first one finds.
  if (host::live_engine_pixmaps() != 0) {
    std::fprintf(stderr, "brindle-bench: a pixmap of the engine is alive\n");
    status = 1;
  }
  // A double, so that the divisions keep their fractions: 150 requests in 100 frames print as
  // 1.50, where integers would give 1.
  const double n = frames;
  // The figures are printed even when a check has failed; the status alone tells the caller.
  std::printf("frame: %zu paint requests, %d frames\n", std::size(requests), frames);
  std::printf("per frame: %zu platform calls, %.2f X requests, %.2f round trips, "
              "%.2f heap allocations\n",
              platform_calls, x_requests / n, round_trips / n, allocations / n);

  // Children go before their parent: destroying an X window destroys its subwindows, and freeing
  // the dialog first would leave the trough and stepper naming windows that are gone.
  host::widget_free(targets.progress_bar);
  host::drawable_free(targets.pixmap);
  host::drawable_free(targets.stepper);
  host::drawable_free(targets.trough);
  host::drawable_free(targets.dialog);
  // main returns this as the exit code of the process.
  return status;
}

}  // namespace brindle_bench
