// Host services: the display, styles built as GTK builds them, drawables for tests and
// tools, pixels read back, the type registry, GTK's engine loader, the trace and log
// capture.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>

#include "state.h"

namespace host::detail {

// The state is built on first use, so code that runs during static initialisation can call this
// too. Every caller shares the one object.
Host &state() {
  static Host the_host;
  return the_host;
}

// ---- Trace -----------------------------------------------------------------------------

void trace_call(const char *call, std::initializer_list<TraceArg> args) {
  Host &h = state();
  // With tracing off nothing is recorded, though the caller has already built its arguments by
  // then.
  if (!h.tracing) return;
  TraceCall record;
  record.depth = h.trace_depth;
  record.call = call;
  for (const TraceArg &arg : args) {
    // The index is taken before the push, so the size so far is this argument's position: a GC
    // passed third gives 2. With two GCs in one call the later one would win.
    if (arg.is_gc) record.gc_arg = static_cast<int>(record.args.size());
    record.args.push_back(arg.value);
  }
  h.trace.push_back(std::move(record));
}

std::string name_of(GdkWindow *d) { return d != nullptr ? drawable(d)->name : "NULL"; }
std::string name_of(GdkGC *g) { return g != nullptr ? gc(g)->role : "NULL"; }

std::string name_of(const GdkRectangle *area) {
  if (area == nullptr) return "NULL";
  return "{" + std::to_string(area->x) + ", " + std::to_string(area->y) + ", " +
         std::to_string(area->width) + ", " + std::to_string(area->height) + "}";
}

// The quotes keep a detail spelled NULL apart from a null pointer, which prints without them.
std::string name_of_detail(const char *detail) {
  return detail != nullptr ? "\"" + std::string(detail) + "\"" : "NULL";
}

// A widget made without a class has no type to look up, so it prints as plain "widget".
std::string name_of_widget(GtkWidget *widget) {
  if (widget == nullptr) return "NULL";
  if (widget->object.klass == nullptr) return "widget";
  return type_name(widget->object.klass->type);
}

// A flag other than 0 or 1 keeps its number, so a 2 passed as a boolean shows up as "2" in the
// trace.
std::string name_of_bool(int value) {
  return value == 1 ? "TRUE" : value == 0 ? "FALSE" : std::to_string(value);
}

// ---- GCs and fonts ---------------------------------------------------------------------

GdkGC *gc_new(std::uint32_t pixel, const std::string &role) {
  auto *g = new HostGC;
  g->pub.dummy_var = 0;
  g->pixel = pixel;
  g->role = role;
  XGCValues values;
  values.foreground = pixel;
  // With graphics exposures on, each copy made through this GC could queue exposure events that
  // the caller never asked for.
  values.graphics_exposures = False;
  // A GC made on the root window fits drawables of that screen with the root's depth.
  g->xgc = XCreateGC(state().display, state().root, GCForeground | GCGraphicsExposures, &values);
  return &g->pub;
}

void gc_unref(GdkGC *g) {
  if (g == nullptr) return;
  HostGC *hg = gc(g);
  // Only the last reference frees the GC. A style holds one reference per slot, so a GC shared by
  // several slots comes through here once for each.
  if (--hg->refs > 0) return;
  // After close_display there is no connection to free the GC on, so only the host's record is
  // deleted.
  if (state().display != nullptr) XFreeGC(state().display, hg->xgc);
  delete hg;
}

GdkFont *font_load(const std::string &name) {
  XFontStruct *xfont = XLoadQueryFont(state().display, name.c_str());
  // An unknown font name falls back to "fixed". If that is missing too the result is null, which
  // style_new stores as it is and font_unref accepts.
  if (xfont == nullptr) xfont = XLoadQueryFont(state().display, "fixed");
  if (xfont == nullptr) return nullptr;
  auto *f = new HostFont;
  f->pub.type = GDK_FONT_FONT;
  f->pub.ascent = xfont->ascent;
  f->pub.descent = xfont->descent;
  f->xfont = xfont;
  return &f->pub;
}

void font_unref(GdkFont *f) {
  if (f == nullptr) return;
  HostFont *hf = font(f);
  if (--hf->refs > 0) return;
  if (state().display != nullptr) XFreeFont(state().display, hf->xfont);
  delete hf;
}

// Compares by pointer through the 35 state GCs and then black and white. A different GC with the
// same colour does not count as owned.
bool style_owns(const GtkStyle *style, GdkGC *g) {
  for (int i = 0; i < 5; ++i)
    for (GdkGC *const *set : {style->fg_gc, style->bg_gc, style->light_gc, style->dark_gc,
                              style->mid_gc, style->text_gc, style->base_gc})
      if (set[i] == g) return true;
  return style->black_gc == g || style->white_gc == g;
}

}  // namespace host::detail

namespace host {

using detail::drawable;
using detail::state;

// ---- Display ---------------------------------------------------------------------------

namespace {

// Replaces Xlib's default handler, which ends the program. Errors arrive asynchronously, so the
// request named here may have been sent well before the call now running. Xlib ignores the return
// value.
int on_x_error(::Display *display, XErrorEvent *event) {
  char text[256];
  XGetErrorText(display, event->error_code, text, sizeof text);
  ++state().x_errors;
  state().last_x_error = std::string(text) + " (request " + std::to_string(event->request_code) + ")";
  return 0;
}

void register_builtin_types() {
  auto &types = state().types;
  // The registry outlives the display, so opening a display again must not register the types
  // twice. Parents come first below because each child needs its parent's number.
  if (!types.empty()) return;
  const GtkType object = type_register("GtkObject", 0);
  const GtkType widget = type_register("GtkWidget", object);
  const GtkType progress = type_register("GtkProgress", widget);
  type_register("GtkProgressBar", progress);
  const GtkType container = type_register("GtkContainer", widget);
  const GtkType bin = type_register("GtkBin", container);
  type_register("GtkButton", bin);
  type_register("GtkRange", widget);
}

}  // namespace

bool open_display(const char *name, std::string *error) {
  // An open display is kept and the name is not looked at, so switching displays takes a
  // close_display first.
  if (state().display != nullptr) return true;
  ::Display *display = XOpenDisplay(name);
  if (display == nullptr) {
    if (error) *error = std::string("cannot open display ") + (name ? name : "$DISPLAY");
    return false;
  }
  const int screen = DefaultScreen(display);
  Visual *visual = DefaultVisual(display, screen);
  // The host uses 0xRRGGBB values directly as X pixels, in rgb_of, drawable_fill and read_pixels
  // alike. On a visual with other masks or another depth those numbers would mean other colours.
  if (DefaultDepth(display, screen) != 24 || visual->c_class != TrueColor ||
      visual->red_mask != 0xff0000 || visual->green_mask != 0xff00 || visual->blue_mask != 0xff) {
    if (error) *error = "the display's default visual is not 24-bit TrueColor";
    XCloseDisplay(display);
    return false;
  }
  // The handler belongs to the whole process, not to this display, so it is set only once the
  // display has been accepted.
  XSetErrorHandler(on_x_error);
  state().display = display;
  state().screen = screen;
  state().root = RootWindow(display, screen);
  state().depth = 24;
  register_builtin_types();
  return true;
}

void close_display() {
  if (state().display == nullptr) return;
  XCloseDisplay(state().display);
  // The null pointer is what the unref functions, x_sync and the counters test before they touch
  // the connection.
  state().display = nullptr;
}

::Display *x_display() { return state().display; }
int x_error_count() {
  // Requests are buffered and their errors come back later. The sync makes the server work through
  // everything sent so far, so the count includes the latest calls.
  if (state().display != nullptr) XSync(state().display, False);
  return state().x_errors;
}
// Does not sync, so call x_error_count first to have the text of an error still on its way.
std::string last_x_error() { return state().last_x_error; }
std::uint64_t x_requests() {
  // This is the serial number of the next request, kept by Xlib on the client, so reading it sends
  // nothing. Subtract two readings to count the requests made between them.
  return state().display != nullptr ? XNextRequest(state().display) : 0;
}
// read_pixels adds to this count; the syncs in x_sync and x_error_count do not.
std::uint64_t x_round_trips() { return state().round_trips; }
void x_sync() {
  if (state().display != nullptr) XSync(state().display, False);
}

// ---- Colours ---------------------------------------------------------------------------

std::uint32_t rgb_of(const GdkColor &c) {
  // Keeps the high byte of each 16-bit channel, so 0x7530 becomes 0x75. The colour's own pixel
  // field is not read.
  return (static_cast<std::uint32_t>(c.red >> 8) << 16) |
         (static_cast<std::uint32_t>(c.green >> 8) << 8) | (c.blue >> 8);
}

GdkColor color_rgb(std::uint16_t red, std::uint16_t green, std::uint16_t blue) {
  GdkColor c{0, red, green, blue};
  c.pixel = rgb_of(c);
  return c;
}

GdkColor color_hex(std::uint32_t rgb) {
  // Multiplying by 257 repeats the byte: 0xd6 becomes 0xd6d6 and 0xff becomes 0xffff. rgb_of then
  // gives back exactly the value passed in.
  const auto channel = [](std::uint32_t v) { return static_cast<std::uint16_t>(v * 257); };
  return color_rgb(channel((rgb >> 16) & 0xff), channel((rgb >> 8) & 0xff), channel(rgb & 0xff));
}

namespace {

// Converts in place: r leaves as the hue in degrees, g as lightness and b as saturation. The
// channels are copied first because all three references are overwritten.
void rgb_to_hls(double &r, double &g, double &b) {
  const double red = r, green = g, blue = b;
  const double max = std::max({red, green, blue});
  const double min = std::min({red, green, blue});
  const double l = (max + min) / 2;
  double s = 0, h = 0;
  // A grey has no hue, and the divisions below would divide by zero, so hue and saturation stay 0.
  if (max != min) {
    const double delta = max - min;
    s = l <= 0.5 ? delta / (max + min) : delta / (2 - max - min);
    if (red == max)
      h = (green - blue) / delta;
    else if (green == max)
      h = 2 + (blue - red) / delta;
    else
      h = 4 + (red - green) / delta;
    // The hue so far counts sixths of the circle and is negative when red leads and blue exceeds
    // green. Magenta (1, 0, 1) gives -1, then -60, then 300 degrees.
    h *= 60;
    if (h < 0) h += 360;
  }
  r = h;
  g = l;
  b = s;
}

double hls_value(double n1, double n2, double hue) {
  while (hue >= 360) hue -= 360;
  while (hue < 0) hue += 360;
  // One channel's curve around the colour circle: it climbs from n1 to n2 over the first 60
  // degrees, holds to 180, falls back by 240 and stays at n1. The wrap above is needed because
  // callers pass the hue plus or minus 120.
  if (hue < 60) return n1 + (n2 - n1) * hue / 60;
  if (hue < 180) return n2;
  if (hue < 240) return n1 + (n2 - n1) * (240 - hue) / 60;
  return n1;
}

// The reverse conversion, also in place: h leaves as red, l as green and s as blue.
void hls_to_rgb(double &h, double &l, double &s) {
  const double hue = h, lightness = l, saturation = s;
  if (saturation == 0) {
    h = l = s = lightness;
    return;
  }
  // m2 is the strongest channel and m1 the weakest, with the lightness halfway between. Lightness
  // 0.5 and saturation 1 give 1 and 0; at hue 0 red then reads the curve at 120 and gets 1, while
  // green and blue get 0.
  const double m2 = lightness <= 0.5 ? lightness * (1 + saturation)
                                     : lightness + saturation - lightness * saturation;
  const double m1 = 2 * lightness - m2;
  h = hls_value(m1, m2, hue + 120);
  l = hls_value(m1, m2, hue);
  s = hls_value(m1, m2, hue - 120);
}

}  // namespace

GdkColor shade(const GdkColor &color, double k) {
  double r = color.red / 65535.0, g = color.green / 65535.0, b = color.blue / 65535.0;
  rgb_to_hls(r, g, b);
  // Without the clamp a bright colour would leave the 16-bit range below. Grey 0xd6d6 has
  // lightness 0.839; times 1.3 it is cut to 1 and comes out white, times 0.7 it comes out as
  // 0x9662.
  g = std::clamp(g * k, 0.0, 1.0);
  b = std::clamp(b * k, 0.0, 1.0);
  hls_to_rgb(r, g, b);
  return color_rgb(static_cast<std::uint16_t>(r * 65535.0), static_cast<std::uint16_t>(g * 65535.0),
                   static_cast<std::uint16_t>(b * 65535.0));
}

// ---- Styles ----------------------------------------------------------------------------

GtkStyleClass *default_style_class() {
  // One class is shared by all styles made here. Members other than the two thicknesses are zero,
  // so its function pointers are null.
  static GtkStyleClass klass = [] {
    GtkStyleClass k{};
    k.xthickness = 2;
    k.ythickness = 2;
    return k;
  }();
  return &klass;
}

namespace {

// Must keep the order of the colors and sets arrays in style_new, since one index picks from all
// three. Reordering one alone would give GCs the wrong names or colours.
const char *const kStateRole[] = {"fg_gc", "bg_gc", "light_gc", "dark_gc",
                                  "mid_gc", "text_gc", "base_gc"};

// Hands out the GCs for one style. The map lives only while style_new runs, so sharing never
// reaches across two styles, and it holds no reference of its own.
struct StyleGCs {
  std::map<std::uint32_t, GdkGC *> shared;
  bool share;
  GdkGC *make(std::uint32_t pixel, const std::string &role) {
    if (share) {
      auto it = shared.find(pixel);
      if (it != shared.end()) {
        // Each slot needs its own reference because style_unref releases slot by slot. With the
        // default colours black fills fg_gc and text_gc for the first three states plus black_gc:
        // seven uses of one GC.
        ++detail::gc(it->second)->refs;
        return it->second;
      }
      // A shared GC keeps the role of the first slot that asked for it, so in a trace black text
      // may appear as fg_gc[0].
      GdkGC *g = detail::gc_new(pixel, role);
      shared[pixel] = g;
      return g;
    }
    return detail::gc_new(pixel, role);
  }
};

}  // namespace

GtkStyle *style_new(const StyleRecipe &recipe) {
  // Zeroed memory matters: engine and rc_style stay null until style_from_rc sets them, and
  // style_unref tests engine.
  auto *style = static_cast<GtkStyle *>(g_malloc0(sizeof(GtkStyle)));
  style->klass = default_style_class();
  const GdkColor grey = color_rgb(0xd6d6, 0xd6d6, 0xd6d6);
  const GdkColor default_fg[5] = {color_rgb(0, 0, 0), color_rgb(0, 0, 0), color_rgb(0, 0, 0),
                                  color_rgb(0xffff, 0xffff, 0xffff),
                                  color_rgb(0x7530, 0x7530, 0x7530)};
  const GdkColor default_bg[5] = {grey, color_rgb(0xc350, 0xc350, 0xc350),
                                  color_rgb(0xea60, 0xea60, 0xea60), color_rgb(0, 0, 0x9c40),
                                  grey};
  const GdkColor white = color_rgb(0xffff, 0xffff, 0xffff);
  const GdkColor default_base[5] = {white, grey, white, color_rgb(0, 0, 0x9c40), grey};
  for (int i = 0; i < 5; ++i) {
    style->fg[i] = recipe.fg[i].value_or(default_fg[i]);
    style->bg[i] = recipe.bg[i].value_or(default_bg[i]);
    // Unset text follows the foreground just chosen, not the default one, so a recipe that sets
    // only fg changes both.
    style->text[i] = recipe.text[i].value_or(style->fg[i]);
    style->base[i] = recipe.base[i].value_or(default_base[i]);
    // Light and dark derive from the final background and mid from those two, so this order has to
    // hold.
    style->light[i] = shade(style->bg[i], 1.3);
    style->dark[i] = shade(style->bg[i], 0.7);
    // The sum is made in int and cannot overflow 16 bits: for the default grey, 65535 + 38498
    // halves to 52016.
    style->mid[i] = color_rgb(
        static_cast<std::uint16_t>((style->light[i].red + style->dark[i].red) / 2),
        static_cast<std::uint16_t>((style->light[i].green + style->dark[i].green) / 2),
        static_cast<std::uint16_t>((style->light[i].blue + style->dark[i].blue) / 2));
    // A recipe's colour may carry any pixel value, so it is recomputed from the channels. The
    // shaded colours already have theirs from color_rgb.
    for (GdkColor *c : {&style->fg[i], &style->bg[i], &style->text[i], &style->base[i]})
      c->pixel = rgb_of(*c);
    style->bg_pixmap[i] = recipe.bg_pixmap[i];
    // The parent-relative value is a marker, not a pixmap, and must not be referenced. style_unref
    // makes the same test, which keeps the counts balanced.
    if (recipe.bg_pixmap[i] != nullptr && recipe.bg_pixmap[i] != parent_relative())
      gdk_pixmap_ref(recipe.bg_pixmap[i]);
  }
  style->black = color_rgb(0, 0, 0);
  style->white = white;
  style->font = detail::font_load(recipe.font);
  // This one reference belongs to the caller, who gives it back with style_unref.
  style->ref_count = 1;
  style->attach_count = 1;
  style->depth = state().depth;

  StyleGCs gcs{{}, recipe.share_gcs};
  GdkColor *colors[] = {style->fg, style->bg, style->light, style->dark,
                        style->mid, style->text, style->base};
  GdkGC **sets[] = {style->fg_gc, style->bg_gc, style->light_gc, style->dark_gc,
                    style->mid_gc, style->text_gc, style->base_gc};
  for (int role = 0; role < 7; ++role)
    for (int i = 0; i < 5; ++i)
      sets[role][i] = gcs.make(rgb_of(colors[role][i]),
                               std::string(kStateRole[role]) + "[" + std::to_string(i) + "]");
  // Black and white come last, so with sharing they usually join a GC already named after a state
  // slot.
  style->black_gc = gcs.make(rgb_of(style->black), "black_gc");
  style->white_gc = gcs.make(rgb_of(style->white), "white_gc");
  return style;
}

void style_unref(GtkStyle *style) {
  if (style == nullptr) return;
  if (--style->ref_count > 0) return;
  // The engine's hook runs before anything is released, so it still sees a complete style. The
  // resource style is not freed here; it stays with the caller.
  if (style->engine != nullptr && style->engine->destroy_style != nullptr)
    style->engine->destroy_style(style);
  GdkGC **sets[] = {style->fg_gc, style->bg_gc, style->light_gc, style->dark_gc,
                    style->mid_gc, style->text_gc, style->base_gc};
  for (GdkGC **set : sets)
    for (int i = 0; i < 5; ++i) detail::gc_unref(set[i]);
  detail::gc_unref(style->black_gc);
  detail::gc_unref(style->white_gc);
  for (GdkPixmap *p : style->bg_pixmap)
    if (p != nullptr && p != parent_relative()) gdk_pixmap_unref(p);
  detail::font_unref(style->font);
  g_free(style);
}

// Stops at the first clipped GC and reports its role. Each slot is read without a null test, so
// the style must have all its GCs, as style_new gives it.
bool style_gcs_unclipped(const GtkStyle *style, std::string *clipped_role) {
  GdkGC *const *sets[] = {style->fg_gc, style->bg_gc, style->light_gc, style->dark_gc,
                          style->mid_gc, style->text_gc, style->base_gc};
  for (GdkGC *const *set : sets)
    for (int i = 0; i < 5; ++i)
      if (detail::gc(set[i])->clipped) {
        if (clipped_role) *clipped_role = detail::gc(set[i])->role;
        return false;
      }
  for (GdkGC *g : {style->black_gc, style->white_gc})
    if (detail::gc(g)->clipped) {
      if (clipped_role) *clipped_role = detail::gc(g)->role;
      return false;
    }
  return true;
}

// ---- Drawables -------------------------------------------------------------------------

GdkWindow *window_new(int width, int height, const char *name) {
  ::Display *dpy = state().display;
  XSetWindowAttributes attributes;
  attributes.background_pixel = kPaper;
  attributes.backing_store = Always;
  // Keeps a window manager from intercepting the map request, so the window appears at once and at
  // the size asked for.
  attributes.override_redirect = True;
  attributes.event_mask = StructureNotifyMask;
  const ::Window xid = XCreateWindow(
      dpy, state().root, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height), 0,
      CopyFromParent, InputOutput, CopyFromParent,
      CWBackPixel | CWBackingStore | CWOverrideRedirect | CWEventMask, &attributes);
  XMapWindow(dpy, xid);
  XEvent event;
  // Drawing into a window that is not yet mapped can be lost, so this blocks until the server
  // reports the map. Other structure events for the window are dropped on the way.
  do XWindowEvent(dpy, xid, StructureNotifyMask, &event);
  while (event.type != MapNotify);
  XClearWindow(dpy, xid);
  XSync(dpy, False);
  return &detail::new_drawable(xid, false, width, height, state().depth, name)->pub;
}

// The position is relative to the parent. Destroying a parent destroys its children on the server
// too, so a child freed afterwards would name a window that is gone and cause an X error.
GdkWindow *window_new_child(GdkWindow *parent, int x, int y, int width, int height,
                            const char *name) {
  ::Display *dpy = state().display;
  XSetWindowAttributes attributes;
  attributes.background_pixel = kPaper;
  attributes.backing_store = Always;
  const ::Window xid = XCreateWindow(
      dpy, drawable(parent)->xid, x, y, static_cast<unsigned>(width),
      static_cast<unsigned>(height), 0, CopyFromParent, InputOutput, CopyFromParent,
      CWBackPixel | CWBackingStore, &attributes);
  // No wait for MapNotify here, as no events are selected on the child. It becomes viewable at
  // once only if its parent already is.
  XMapWindow(dpy, xid);
  XClearWindow(dpy, xid);
  XSync(dpy, False);
  auto *child = detail::new_drawable(xid, false, width, height, state().depth, name);
  child->is_child = true;
  return &child->pub;
}

GdkPixmap *pixmap_new(int width, int height, const char *name) {
  const ::Pixmap xid = XCreatePixmap(state().display, state().root, static_cast<unsigned>(width),
                                     static_cast<unsigned>(height),
                                     static_cast<unsigned>(state().depth));
  GdkPixmap *pixmap = &detail::new_drawable(xid, true, width, height, state().depth, name)->pub;
  // A new X pixmap has undefined contents, so it is filled before anyone can read it.
  drawable_fill(pixmap, kPaper);
  return pixmap;
}

void window_destroy(GdkWindow *window) {
  auto *d = drawable(window);
  // A second call does nothing, and a pixmap is left alone because XDestroyWindow takes windows
  // only.
  if (d->destroyed || d->is_pixmap) return;
  XDestroyWindow(state().display, d->xid);
  XSync(state().display, False);
  // From here on drawable_fill and read_pixels return early for this handle and no longer send its
  // dead id to the server.
  d->destroyed = true;
}

void drawable_free(GdkWindow *window) {
  if (window == nullptr) return;
  auto *d = drawable(window);
  if (d->is_pixmap) {
    // A pixmap only gives up the caller's reference, so a style using it as a background keeps its
    // own.
    gdk_pixmap_unref(window);
    return;
  }
  window_destroy(window);
  delete d;
}

void drawable_fill(GdkWindow *window, std::uint32_t rgb) {
  auto *d = drawable(window);
  if (d->destroyed) return;
  // A window also takes the colour as its background, so a later clear or exposure repaints it in
  // the same colour.
  if (!d->is_pixmap) XSetWindowBackground(state().display, d->xid, rgb);
  XGCValues values;
  values.foreground = rgb;
  ::GC g = XCreateGC(state().display, d->xid, GCForeground, &values);
  XFillRectangle(state().display, d->xid, g, 0, 0, static_cast<unsigned>(d->width),
                 static_cast<unsigned>(d->height));
  XFreeGC(state().display, g);
}

unsigned long drawable_xid(GdkWindow *window) { return drawable(window)->xid; }

std::vector<std::uint32_t> read_pixels(GdkWindow *window, int x, int y, int width, int height) {
  std::vector<std::uint32_t> pixels;
  auto *d = drawable(window);
  // Nothing to read gives an empty vector, so callers should check the size before indexing.
  // Otherwise pixel (x, y) of the area is at y * width + x: in an area 4 wide, (1, 2) is entry 9.
  if (d->destroyed || width <= 0 || height <= 0) return pixels;
  ++state().round_trips;
  XImage *image = XGetImage(state().display, d->xid, x, y, static_cast<unsigned>(width),
                            static_cast<unsigned>(height), AllPlanes, ZPixmap);
  // An area reaching outside the drawable makes the server refuse the request. on_x_error counts
  // that and the result is empty.
  if (image == nullptr) return pixels;
  pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int row = 0; row < height; ++row)
    for (int col = 0; col < width; ++col)
      pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, col, row)) & 0xffffff);
  XDestroyImage(image);
  return pixels;
}

int live_engine_pixmaps() { return state().live_engine_pixmaps; }

// ---- Types and widgets -----------------------------------------------------------------

GtkType type_register(const char *name, GtkType parent) {
  // Registering a known name returns its number and ignores the parent given this time.
  if (GtkType existing = type_from_name(name)) return existing;
  auto &types = state().types;
  types.push_back(detail::TypeRecord{name, parent, GtkObjectClass{}});
  // A type's number is its position plus one, which leaves 0 to mean unknown. GtkObject, the first
  // built-in registered, is 1 and GtkWidget is 2.
  const auto type = static_cast<GtkType>(types.size());
  types.back().klass.type = type;
  return type;
}

GtkType type_from_name(const char *name) {
  const auto &types = state().types;
  for (std::size_t i = 0; i < types.size(); ++i)
    if (types[i].name == name) return static_cast<GtkType>(i + 1);
  return 0;
}

std::string type_name(GtkType type) {
  const auto &types = state().types;
  if (type == 0 || type > types.size()) return "type" + std::to_string(type);
  return types[type - 1].name;
}

GtkWidget *widget_new(GtkType type) {
  auto *widget = static_cast<GtkWidget *>(g_malloc0(sizeof(GtkWidget)));
  // The class pointer leads into the registry's own record, so widgets of one type share it. Type
  // 0 or an unregistered number leaves it null.
  if (type != 0 && type <= state().types.size()) widget->object.klass = &state().types[type - 1].klass;
  widget->object.ref_count = 1;
  return widget;
}

GtkWidget *widget_new_classless() { return widget_new(0); }

// Frees at once, whatever the reference count says.
void widget_free(GtkWidget *widget) { g_free(widget); }

// ---- Engines ---------------------------------------------------------------------------

Engine *engine_load(const char *name, const std::vector<std::string> &module_path,
                    std::string *error) {
  const std::string file = std::string("lib") + name + ".so";
  for (const std::string &dir : module_path) {
    // The first file of the name is the engine: one that does not load is not passed over.
    const std::string path = dir + "/" + file;
    if (!g_file_test(path.c_str(), G_FILE_TEST_EXISTS)) continue;
    // Resolving every symbol now makes a missing one fail here with a message, not later in the
    // middle of a drawing call.
    void *handle = dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL);
    if (handle == nullptr) {
      if (error) *error = dlerror();
      return nullptr;
    }
    auto init = reinterpret_cast<void (*)(GtkThemeEngine *)>(dlsym(handle, "theme_init"));
    auto exit = reinterpret_cast<void (*)()>(dlsym(handle, "theme_exit"));
    // Both entry points are required, since engine_unload calls theme_exit without a test.
    if (init == nullptr || exit == nullptr) {
      if (error) *error = path + ": no theme_init or theme_exit";
      dlclose(handle);
      return nullptr;
    }
    auto *engine = new Engine;
    engine->handle = handle;
    engine->name = name;
    engine->path = path;
    engine->exit = exit;
    // The hooks live inside the Engine record, and resource styles and styles keep pointers to
    // them, so the record must stay in place while any of those exist.
    init(&engine->hooks);
    return engine;
  }
  if (error) *error = "unable to locate loadable module " + file + " in module_path";
  return nullptr;
}

// Free styles and resource styles first: their engine pointers lead into this record, and its
// hooks into the module's code. theme_exit has to run before dlclose unmaps it.
void engine_unload(Engine *engine) {
  if (engine == nullptr) return;
  engine->exit();
  dlclose(engine->handle);
  delete engine;
}

GtkRcStyle *rc_style_new(const char *name) {
  auto *rc = static_cast<GtkRcStyle *>(g_malloc0(sizeof(GtkRcStyle)));
  rc->name = g_strdup(name);
  return rc;
}

void rc_style_free(GtkRcStyle *rc) {
  if (rc == nullptr) return;
  // The engine's hook comes first, while the names and the record are still there for it to read.
  if (rc->engine != nullptr && rc->engine->destroy_rc_style != nullptr)
    rc->engine->destroy_rc_style(rc);
  g_free(rc->name);
  g_free(rc->font_name);
  g_free(rc->fontset_name);
  for (gchar *p : rc->bg_pixmap_name) g_free(p);
  g_free(rc);
}

ParseResult engine_parse(Engine *engine, GtkRcStyle *rc_style, const char *text) {
  // The scanner GTK reads resource files with, as the hook meets it there.
  GScanner *scanner = detail::rc_scanner_new();
  g_scanner_input_text(scanner, text, static_cast<guint>(std::strlen(text)));
  // Set before the parse, so rc_style_free calls the engine's cleanup hook even when the block is
  // refused.
  rc_style->engine = &engine->hooks;
  const guint token = engine->hooks.parse_rc_style(scanner, rc_style);
  // Peeking leaves the token unread and shows where the hook stopped. It must happen before the
  // scanner is destroyed.
  const guint next = g_scanner_peek_next_token(scanner);
  g_scanner_destroy(scanner);
  return ParseResult{token, next};
}

GtkStyle *style_from_rc(GtkRcStyle *rc_style, const StyleRecipe &recipe) {
  GtkStyle *style = style_new(recipe);
  style->rc_style = rc_style;
  style->engine = rc_style->engine;
  // The hook runs on a style whose colours, GCs and font are already filled in, so it can read or
  // replace them.
  if (style->engine != nullptr && style->engine->rc_style_to_style != nullptr)
    style->engine->rc_style_to_style(style, rc_style);
  return style;
}

GtkStyle *engine_style(Engine *engine, const StyleRecipe &recipe, GtkRcStyle **rc_style,
                       const char *rc_name) {
  GtkRcStyle *rc = rc_style_new(rc_name);
  // The opening brace counts as already read, so a lone closing brace is an empty block.
  // G_TOKEN_NONE is the parser's answer for success; any other token names what it expected.
  if (engine_parse(engine, rc, "}").token != G_TOKEN_NONE) {
    rc_style_free(rc);
    *rc_style = nullptr;
    return nullptr;
  }
  *rc_style = rc;
  return style_from_rc(rc, recipe);
}

// ---- Trace -----------------------------------------------------------------------------

void trace_start() {
  // Calls left from an earlier trace are dropped, and the depth restarts at 0 so the first lines
  // are not indented.
  state().trace.clear();
  state().trace_depth = 0;
  state().tracing = true;
}

std::vector<TraceCall> trace_stop_calls() {
  state().tracing = false;
  std::vector<TraceCall> calls;
  // The swap hands over the records and leaves the stored trace empty, so a second stop without a
  // new start returns nothing.
  calls.swap(state().trace);
  return calls;
}

std::vector<std::string> trace_stop() {
  std::vector<std::string> lines;
  for (const TraceCall &call : trace_stop_calls()) lines.push_back(call.text());
  return lines;
}

std::string TraceCall::gc() const {
  if (gc_arg < 0) return {};
  // Throws if the marked argument is a number or the index is out of range, so a badly formed
  // record does not pass unnoticed.
  return std::get<std::string>(args.at(static_cast<std::size_t>(gc_arg)));
}

std::string TraceCall::text() const {
  // At depth 1, a call named f with arguments win and 3 prints as two spaces and then "f(win, 3)".
  std::string line(static_cast<std::size_t>(2 * depth), ' ');
  line += call + "(";
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i > 0) line += ", ";
    if (const long long *n = std::get_if<long long>(&args[i]))
      line += std::to_string(*n);
    else
      line += std::get<std::string>(args[i]);
  }
  return line + ")";
}

bool tracing() { return state().tracing; }

// ---- Messages --------------------------------------------------------------------------

LogCapture::LogCapture() {
  // GLib picks a handler only if its mask covers all the bits of a message, so the fatal and
  // recursion flags must be included or messages carrying them would go elsewhere.
  const auto levels = static_cast<GLogLevelFlags>(G_LOG_LEVEL_MASK | G_LOG_FLAG_FATAL |
                                                  G_LOG_FLAG_RECURSION);
  // GLib keeps the pointer to this object until the handler is removed, so the object must not
  // move; copying is disabled for that reason.
  ids_[0] = g_log_set_handler(nullptr, levels, handler, this);
  ids_[1] = g_log_set_handler("Gtk", levels, handler, this);
  ids_[2] = g_log_set_handler("Gdk", levels, handler, this);
}

LogCapture::~LogCapture() {
  // Each id must be removed under the domain it was registered with, so the order here follows the
  // constructor.
  g_log_remove_handler(nullptr, ids_[0]);
  g_log_remove_handler("Gtk", ids_[1]);
  g_log_remove_handler("Gdk", ids_[2]);
}

void LogCapture::handler(const gchar *domain, GLogLevelFlags level, const gchar *message,
                         gpointer self) {
  // The flag bits are masked off so that a level compares equal to a plain one such as
  // G_LOG_LEVEL_WARNING. The strings are copied, as GLib's are only good during the call, and a
  // null domain becomes an empty one.
  static_cast<LogCapture *>(self)->messages_.push_back(
      Message{domain ? domain : "", static_cast<GLogLevelFlags>(level & G_LOG_LEVEL_MASK),
              message ? message : ""});
}

}  // namespace host
