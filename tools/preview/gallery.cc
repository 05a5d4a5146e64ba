// The figures of the preview sheet, each drawn as the GTK+ 1.2 widget that shows it asks
// its style: the same gtk_paint_* call, detail, shadow, size and kind of window.

#include "gallery.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "brindle/host.h"
#include "brindle/rc.h"

namespace preview {

// ---- Styles and widgets ----------------------------------------------------------------

Styles::~Styles() {
  for (Entry &entry : styles_) host::style_unref(entry.style);
  for (Widget &entry : widgets_) host::widget_free(entry.widget);
}

GtkStyle *Styles::get(const char *class_path, const char *widget_path) {
  std::string key = std::string(class_path) + "|" + (widget_path ? widget_path : "");
  for (const Entry &entry : styles_)
    if (entry.key == key) return entry.style;
  GtkStyle *style = rc_.style_for(class_path, widget_path ? widget_path : "");
  if (style == nullptr) style = host::style_new();
  styles_.push_back(Entry{std::move(key), style});
  return style;
}

GtkWidget *Styles::widget(const char *class_path) {
  for (const Widget &entry : widgets_)
    if (entry.class_path == class_path) return entry.widget;
  const char *dot = std::strrchr(class_path, '.');
  const char *name = dot != nullptr ? dot + 1 : class_path;
  GtkType type = host::type_from_name(name);
  if (type == 0) type = host::type_register(name, host::type_from_name("GtkWidget"));
  GtkWidget *widget = host::widget_new(type);
  widgets_.push_back(Widget{class_path, widget});
  return widget;
}

// ---- Windows of a figure's own ---------------------------------------------------------

Windows::~Windows() {
  free_windows(current_);
  for (auto it = kept_.rbegin(); it != kept_.rend(); ++it) free_windows(*it);
}

void Windows::free_windows(std::vector<Made> &windows) {
  // Children were made after their parents: free them first.
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) host::drawable_free(it->window);
  windows.clear();
}

void Windows::begin_cell(int index, int x, int y) {
  cell_ = index;
  cell_x_ = x;
  cell_y_ = y;
  next_ = 0;
  if (mode_ == Mode::kChildren && kept_.size() <= static_cast<std::size_t>(index))
    kept_.resize(static_cast<std::size_t>(index) + 1);
}

GdkWindow *Windows::make(int x, int y, int width, int height, GdkWindow *parent) {
  if (mode_ == Mode::kChildren) {
    std::vector<Made> &cell = kept_[static_cast<std::size_t>(cell_)];
    if (next_ < cell.size()) return cell[next_++].window;
    GdkWindow *window = parent != nullptr
                            ? host::window_new_child(parent, x, y, width, height, "own")
                            : host::window_new_child(sheet_, cell_x_ + x, cell_y_ + y, width,
                                                     height, "own");
    cell.push_back(Made{window, parent == nullptr, cell_x_ + x, cell_y_ + y, width, height});
    ++next_;
    return window;
  }
  GdkWindow *window = parent != nullptr
                          ? host::window_new_child(parent, x, y, width, height, "own")
                          : host::window_new(width, height, "own");
  current_.push_back(Made{window, parent == nullptr, cell_x_ + x, cell_y_ + y, width, height});
  return window;
}

bool Windows::end_cell(std::string *error) {
  if (mode_ != Mode::kDetached) return true;
  bool ok = true;
  ::Display *dpy = host::x_display();
  for (const Made &made : current_) {
    if (!made.top) continue;
    const std::vector<std::uint32_t> pixels =
        host::read_pixels(made.window, 0, 0, made.width, made.height);
    if (pixels.size() != static_cast<std::size_t>(made.width) * static_cast<std::size_t>(made.height)) {
      *error = "could not read back a figure's window";
      ok = false;
      break;
    }
    XImage *image = XCreateImage(dpy, DefaultVisual(dpy, DefaultScreen(dpy)), 24, ZPixmap, 0,
                                 nullptr, static_cast<unsigned>(made.width),
                                 static_cast<unsigned>(made.height), 32, 0);
    image->data = static_cast<char *>(std::malloc(static_cast<std::size_t>(image->bytes_per_line) *
                                                  static_cast<std::size_t>(made.height)));
    for (int row = 0; row < made.height; ++row)
      for (int col = 0; col < made.width; ++col)
        XPutPixel(image, col, row, pixels[static_cast<std::size_t>(row * made.width + col)]);
    const ::Drawable target = host::drawable_xid(sheet_);
    ::GC gc = XCreateGC(dpy, target, 0, nullptr);
    XPutImage(dpy, target, gc, image, 0, 0, made.sheet_x, made.sheet_y,
              static_cast<unsigned>(made.width), static_cast<unsigned>(made.height));
    XFreeGC(dpy, gc);
    XDestroyImage(image);
  }
  free_windows(current_);
  return ok;
}

std::vector<GdkWindow *> Windows::all() const {
  std::vector<GdkWindow *> windows;
  for (const auto &cell : kept_)
    for (const Made &made : cell) windows.push_back(made.window);
  return windows;
}

namespace {

// ---- Helpers ---------------------------------------------------------------------------

// Text as GtkLabel draws it: through the style, (x, top) the top left of the line.
void label(const Cell &c, GtkStyle *style, GtkWidget *widget, GtkStateType state, int x,
           int top, const char *text, const char *detail = "label") {
  gtk_paint_string(style, c.window, state, nullptr, widget, const_cast<gchar *>(detail), x,
                   top + style->font->ascent, text);
}

// A line of text centred in the rectangle.
void centred_label(const Cell &c, GtkStyle *style, GtkWidget *widget, GtkStateType state,
                   int x, int y, int width, int height, const char *text) {
  const int text_width = gdk_string_width(style->font, text);
  const int line = style->font->ascent + style->font->descent;
  label(c, style, widget, state, x + (width - text_width) / 2, y + (height - line) / 2, text);
}

gchar *detail(const char *text) { return const_cast<gchar *>(text); }

// ---- Buttons and frames ----------------------------------------------------------------

// GtkButton: the box one pixel inside the allocation, which keeps a ring for the focus.
void button(const Cell &c, GtkShadowType shadow, bool focus) {
  gtk_paint_box(c.style, c.window, c.state, shadow, nullptr, c.widget, detail("button"),
                c.x + 1, c.y + 1, c.width - 2, c.height - 2);
  const int shift = shadow == GTK_SHADOW_IN ? 1 : 0;  // a pressed button's child moves
  centred_label(c, c.style, c.widget, c.state, c.x + shift, c.y + shift, c.width, c.height,
                "Button");
  if (focus)
    gtk_paint_focus(c.style, c.window, nullptr, c.widget, detail("button"), c.x, c.y,
                    c.width - 1, c.height - 1);
}

void draw_button_raised(const Cell &c) { button(c, GTK_SHADOW_OUT, false); }
void draw_button_pressed(const Cell &c) { button(c, GTK_SHADOW_IN, false); }
void draw_button_focus(const Cell &c) { button(c, GTK_SHADOW_OUT, true); }

// GtkFrame without a label, one of each shadow type.
void draw_frames(const Cell &c) {
  constexpr GtkShadowType kShadows[] = {GTK_SHADOW_NONE, GTK_SHADOW_IN, GTK_SHADOW_OUT,
                                        GTK_SHADOW_ETCHED_IN, GTK_SHADOW_ETCHED_OUT};
  for (int i = 0; i < 5; ++i)
    gtk_paint_shadow(c.style, c.window, c.state, kShadows[i], nullptr, c.widget,
                     detail("frame"), c.x + 20 * i, c.y, 16, 16);
}

// GtkEntry: GTK lays the text area in the base colour and draws the text itself; the
// style draws the sunken frame, in the normal state.
void draw_entry(const Cell &c) {
  gdk_draw_rectangle(c.window, c.style->base_gc[c.state], TRUE, c.x + 2, c.y + 2,
                     c.width - 4, c.height - 4);
  gtk_paint_shadow(c.style, c.window, GTK_STATE_NORMAL, GTK_SHADOW_IN, nullptr, c.widget,
                   detail("entry"), c.x, c.y, c.width, c.height);
  const int line = c.style->font->ascent + c.style->font->descent;
  gdk_draw_string(c.window, c.style->font, c.style->text_gc[c.state], c.x + 4,
                  c.y + (c.height - line) / 2 + c.style->font->ascent, "Entry");
}

// ---- Indicators and glyphs -------------------------------------------------------------

// GtkCheckButton and GtkRadioButton: a 10 x 10 indicator, sunken when on.
void draw_checks(const Cell &c) {
  gtk_paint_check(c.style, c.window, c.state, GTK_SHADOW_OUT, nullptr, c.widget,
                  detail("checkbutton"), c.x + 2, c.y + 2, 10, 10);
  gtk_paint_check(c.style, c.window, c.state, GTK_SHADOW_IN, nullptr, c.widget,
                  detail("checkbutton"), c.x + 26, c.y + 2, 10, 10);
}

void draw_radios(const Cell &c) {
  gtk_paint_option(c.style, c.window, c.state, GTK_SHADOW_OUT, nullptr, c.widget,
                   detail("radiobutton"), c.x + 2, c.y + 2, 10, 10);
  gtk_paint_option(c.style, c.window, c.state, GTK_SHADOW_IN, nullptr, c.widget,
                   detail("radiobutton"), c.x + 26, c.y + 2, 10, 10);
}

// GtkArrow: 15 x 15, filled, shadow out.
void draw_arrows(const Cell &c) {
  constexpr GtkArrowType kArrows[] = {GTK_ARROW_UP, GTK_ARROW_DOWN, GTK_ARROW_LEFT,
                                      GTK_ARROW_RIGHT};
  for (int i = 0; i < 4; ++i)
    gtk_paint_arrow(c.style, c.window, c.state, GTK_SHADOW_OUT, nullptr, c.widget,
                    detail("arrow"), kArrows[i], TRUE, c.x + 19 * i, c.y, 15, 15);
}

void draw_diamonds(const Cell &c) {
  gtk_paint_diamond(c.style, c.window, c.state, GTK_SHADOW_OUT, nullptr, c.widget, nullptr,
                    c.x, c.y, 14, 14);
  gtk_paint_diamond(c.style, c.window, c.state, GTK_SHADOW_IN, nullptr, c.widget, nullptr,
                    c.x + 24, c.y, 14, 14);
}

// A closed triangle, traced so that its offset lines lie inside, raised and sunken.
void draw_polygons(const Cell &c) {
  for (int i = 0; i < 2; ++i) {
    const gint16 x = static_cast<gint16>(c.x + 30 * i);
    const gint16 y = static_cast<gint16>(c.y);
    GdkPoint points[] = {{static_cast<gint16>(x + 12), static_cast<gint16>(y + 1)},
                         {static_cast<gint16>(x + 1), static_cast<gint16>(y + 17)},
                         {static_cast<gint16>(x + 23), static_cast<gint16>(y + 17)},
                         {static_cast<gint16>(x + 12), static_cast<gint16>(y + 1)}};
    gtk_paint_polygon(c.style, c.window, c.state, i == 0 ? GTK_SHADOW_OUT : GTK_SHADOW_IN,
                      nullptr, c.widget, nullptr, points, 4, TRUE);
  }
}

// A label on the background its parent's window has in the same state.
void draw_text(const Cell &c) {
  gdk_draw_rectangle(c.window, c.style->bg_gc[c.state], TRUE, c.x, c.y, c.width, c.height);
  label(c, c.style, c.widget, c.state, c.x + 4, c.y, "Label text");
}

// ---- Ranges: troughs in windows of their own -------------------------------------------

// GtkHScrollbar: the whole scrollbar is the trough's window; the steppers (11 x 11, two
// pixels in) and the slider are windows inside it, each drawn over its whole window.
void draw_scrollbar(const Cell &c) {
  GdkWindow *trough = c.windows->make(0, 0, c.width, c.height);
  gtk_paint_box(c.style, trough, GTK_STATE_ACTIVE, GTK_SHADOW_IN, nullptr, c.widget,
                detail("trough"), 0, 0, -1, -1);
  GdkWindow *back = c.windows->make(2, 2, 11, 11, trough);
  GdkWindow *forward = c.windows->make(c.width - 13, 2, 11, 11, trough);
  GdkWindow *slider = c.windows->make(26, 2, 30, 11, trough);
  gtk_paint_arrow(c.style, back, c.state, GTK_SHADOW_OUT, nullptr, c.widget,
                  detail("hscrollbar"), GTK_ARROW_LEFT, TRUE, 0, 0, -1, -1);
  gtk_paint_arrow(c.style, forward, c.state, GTK_SHADOW_OUT, nullptr, c.widget,
                  detail("hscrollbar"), GTK_ARROW_RIGHT, TRUE, 0, 0, -1, -1);
  gtk_paint_box(c.style, slider, c.state, GTK_SHADOW_OUT, nullptr, c.widget, detail("slider"),
                0, 0, -1, -1);
}

// GtkHScale: the trough's window, and a 31 x 11 slider window two pixels down.
void draw_scale(const Cell &c) {
  GdkWindow *trough = c.windows->make(0, 0, c.width, c.height);
  gtk_paint_box(c.style, trough, GTK_STATE_ACTIVE, GTK_SHADOW_IN, nullptr, c.widget,
                detail("trough"), 0, 0, -1, -1);
  GdkWindow *slider = c.windows->make(30, 2, 31, 11, trough);
  gtk_paint_slider(c.style, slider, c.state, GTK_SHADOW_OUT, nullptr, c.widget,
                   detail("hscale"), 0, 0, -1, -1, GTK_ORIENTATION_HORIZONTAL);
}

// GtkProgressBar: trough and bar, the bar inside the frame and 60 % along.
void draw_progress(const Cell &c) {
  gtk_paint_box(c.style, c.window, c.state, GTK_SHADOW_IN, nullptr, c.widget, detail("trough"),
                c.x, c.y, c.width, c.height);
  const int inner = c.width - 2 * c.style->klass->xthickness;
  gtk_paint_box(c.style, c.window, c.state, GTK_SHADOW_OUT, nullptr, c.widget, detail("bar"),
                c.x + c.style->klass->xthickness, c.y + c.style->klass->ythickness,
                inner * 6 / 10, c.height - 2 * c.style->klass->ythickness);
}

// ---- Notebooks, menus and the rest -----------------------------------------------------

// GtkNotebook with its tabs on top: the page open where the current tab joins it, the
// other tab lower and in the active state, the current tab drawn last.
void draw_notebook(const Cell &c) {
  constexpr int kTabTop = 16;
  gtk_paint_box_gap(c.style, c.window, c.state, GTK_SHADOW_OUT, nullptr, c.widget,
                    detail("notebook"), c.x, c.y + kTabTop, c.width, c.height - kTabTop,
                    GTK_POS_TOP, 4, 36);
  gtk_paint_extension(c.style, c.window, GTK_STATE_ACTIVE, GTK_SHADOW_OUT, nullptr, c.widget,
                      detail("tab"), c.x + 42, c.y + 3, 36, kTabTop - 3, GTK_POS_BOTTOM);
  centred_label(c, c.style, c.widget, GTK_STATE_ACTIVE, c.x + 42, c.y + 3, 36, kTabTop - 3,
                "Two");
  gtk_paint_extension(c.style, c.window, c.state, GTK_SHADOW_OUT, nullptr, c.widget,
                      detail("tab"), c.x + 4, c.y, 36, kTabTop + 2, GTK_POS_BOTTOM);
  centred_label(c, c.style, c.widget, c.state, c.x + 4, c.y + 1, 36, kTabTop, "One");
}

// GtkMenuBar in the normal state, its second item in the column's state.
void draw_menu_bar(const Cell &c) {
  gtk_paint_box(c.style, c.window, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, c.widget,
                detail("menubar"), c.x, c.y, c.width, c.height);
  GtkStyle *item = c.styles->get("GtkWindow.GtkMenuBar.GtkMenuItem");
  GtkWidget *item_widget = c.styles->widget("GtkWindow.GtkMenuBar.GtkMenuItem");
  label(c, item, item_widget, GTK_STATE_NORMAL, c.x + 8, c.y + 4, "File");
  gtk_paint_box(item, c.window, c.state, GTK_SHADOW_OUT, nullptr, item_widget,
                detail("menuitem"), c.x + 40, c.y + 2, 40, c.height - 4);
  centred_label(c, item, item_widget, c.state, c.x + 40, c.y + 2, 40, c.height - 4, "Edit");
}

// GtkMenu: its frame, an item in the column's state with its submenu arrow, a separator
// and an item in the normal state.
void draw_menu(const Cell &c) {
  gtk_paint_box(c.style, c.window, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, c.widget,
                detail("menu"), c.x, c.y, c.width, c.height);
  GtkStyle *item = c.styles->get("GtkWindow.GtkMenu.GtkMenuItem");
  GtkWidget *item_widget = c.styles->widget("GtkWindow.GtkMenu.GtkMenuItem");
  const int width = c.width - 4;
  gtk_paint_box(item, c.window, c.state, GTK_SHADOW_OUT, nullptr, item_widget,
                detail("menuitem"), c.x + 2, c.y + 2, width, 18);
  label(c, item, item_widget, c.state, c.x + 8, c.y + 5, "Open");
  gtk_paint_arrow(item, c.window, c.state,
                  c.state == GTK_STATE_PRELIGHT ? GTK_SHADOW_IN : GTK_SHADOW_OUT, nullptr,
                  item_widget, detail("menuitem"), GTK_ARROW_RIGHT, TRUE,
                  c.x + 2 + width - 14, c.y + 6, 10, 10);
  gtk_paint_hline(item, c.window, GTK_STATE_NORMAL, nullptr, item_widget, detail("menuitem"),
                  c.x + 2, c.x + 2 + width - 1, c.y + 22);
  label(c, item, item_widget, GTK_STATE_NORMAL, c.x + 8, c.y + 27, "Quit");
}

// GtkOptionMenu: the box one pixel in, the 12 x 8 tab on its right.
void draw_option_menu(const Cell &c) {
  gtk_paint_box(c.style, c.window, c.state, GTK_SHADOW_OUT, nullptr, c.widget,
                detail("optionmenu"), c.x + 1, c.y + 1, c.width - 2, c.height - 2);
  label(c, c.style, c.widget, c.state, c.x + 6, c.y + (c.height - 13) / 2, "Choice");
  gtk_paint_tab(c.style, c.window, c.state, GTK_SHADOW_OUT, nullptr, c.widget,
                detail("optionmenutab"), c.x + c.width - 20, c.y + (c.height - 8) / 2, 12, 8);
}

// GtkHandleBox: the bin's box, and the 10-pixel grip along its left side.
void draw_handle_box(const Cell &c) {
  gtk_paint_box(c.style, c.window, c.state, GTK_SHADOW_OUT, nullptr, c.widget,
                detail("handlebox_bin"), c.x, c.y, c.width, c.height);
  gtk_paint_handle(c.style, c.window, c.state, GTK_SHADOW_OUT, nullptr, c.widget,
                   detail("handlebox"), c.x, c.y, 10, c.height, GTK_ORIENTATION_VERTICAL);
}

void draw_separators(const Cell &c) {
  gtk_paint_hline(c.style, c.window, c.state, nullptr, c.widget, detail("hseparator"), c.x,
                  c.x + 63, c.y + c.height / 2 - 1);
  gtk_paint_vline(c.style, c.window, c.state, nullptr, c.widget, detail("vseparator"), c.y,
                  c.y + c.height - 1, c.x + 80);
}

// The tooltips window: a flat box with the engine's outline, and its text.
void draw_tooltip(const Cell &c) {
  gtk_paint_flat_box(c.style, c.window, c.state, GTK_SHADOW_OUT, nullptr, c.widget,
                     detail("tooltip"), c.x, c.y, c.width, c.height);
  centred_label(c, c.style, c.widget, c.state, c.x, c.y, c.width, c.height, "Tooltip");
}

// Label, size, class path, widget path, figure; one row each, top to bottom.
constexpr Figure kGallery[] = {
    {"button raised", 72, 26, "GtkWindow.GtkButton", nullptr, draw_button_raised},
    {"button pressed", 72, 26, "GtkWindow.GtkButton", nullptr, draw_button_pressed},
    {"focus", 72, 26, "GtkWindow.GtkButton", nullptr, draw_button_focus},
    {"frame shadows", 96, 17, "GtkWindow.GtkFrame", nullptr, draw_frames},
    {"entry", 88, 22, "GtkWindow.GtkEntry", nullptr, draw_entry},
    {"check off, on", 38, 14, "GtkWindow.GtkCheckButton", nullptr, draw_checks},
    {"radio off, on", 38, 14, "GtkWindow.GtkRadioButton", nullptr, draw_radios},
    {"arrows", 72, 15, "GtkWindow.GtkArrow", nullptr, draw_arrows},
    {"scrollbar", 96, 15, "GtkWindow.GtkHScrollbar", nullptr, draw_scrollbar},
    {"scale", 96, 15, "GtkWindow.GtkHScale", nullptr, draw_scale},
    {"progress bar", 96, 14, "GtkWindow.GtkProgressBar", nullptr, draw_progress},
    {"notebook", 96, 44, "GtkWindow.GtkNotebook", nullptr, draw_notebook},
    {"menu bar", 96, 22, "GtkWindow.GtkMenuBar", nullptr, draw_menu_bar},
    {"menu", 96, 44, "GtkWindow.GtkMenu", nullptr, draw_menu},
    {"option menu", 88, 22, "GtkWindow.GtkOptionMenu", nullptr, draw_option_menu},
    {"handle box", 96, 24, "GtkWindow.GtkHandleBox", nullptr, draw_handle_box},
    {"separators", 96, 20, "GtkWindow.GtkHSeparator", nullptr, draw_separators},
    {"tooltip", 80, 20, "GtkWindow", "gtk-tooltips", draw_tooltip},
    {"diamonds", 40, 16, "GtkWindow.GtkDrawingArea", nullptr, draw_diamonds},
    {"polygons", 56, 19, "GtkWindow.GtkDrawingArea", nullptr, draw_polygons},
    {"text", 88, 14, "GtkWindow.GtkLabel", nullptr, draw_text},
};

}  // namespace

std::span<const Figure> gallery() { return kGallery; }

}  // namespace preview
