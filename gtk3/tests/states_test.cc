// Real GTK 3 widgets with the theme in the states programs show them, reached as a user
// reaches them: menus opened from a menu bar, a context menu, a combo box's pop-up and a
// popover menu opened by clicks and highlighted under the pointer (XTest), a colour swatch
// clicked, windows focused as a window manager focuses them. Pixels are read back from the
// X server; text must stand at a WCAG contrast of 4.5:1 or more on its fill.

// GoogleTest before Xlib, whose None is a macro.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <gdk/gdkx.h>
#include <X11/Xatom.h>
#include <X11/extensions/XTest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <map>
#include <tuple>
#include <string>
#include <vector>

#include "xvfb.h"

namespace {

// ---- Colours and pictures ----------------------------------------------------------------

constexpr guint32 kGrey = 0xc6c6c6, kSelection = 0x00287c, kInsensitive = 0x808080,
                  kWhite = 0xffffff, kBlack = 0x000000, kVisited = 0x800080;

double luminance(guint32 rgb) {
  const auto channel = [](guint32 c) {
    const double v = c / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(rgb >> 16 & 0xff) + 0.7152 * channel(rgb >> 8 & 0xff) +
         0.0722 * channel(rgb & 0xff);
}

double contrast(guint32 a, guint32 b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::string hex(guint32 rgb) {
  char s[8];
  std::snprintf(s, sizeof s, "#%06x", rgb);
  return s;
}

// A rectangle of what the X server shows in a widget's window, as 0xRRGGBB.
struct Picture {
  int width = 0, height = 0;
  std::vector<guint32> pixels;
  guint32 at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// The widget's allocation, or the part of it from `from` to `to` (fractions of its width).
Picture picture_of(GtkWidget *widget, double from = 0, double to = 1) {
  GtkWidget *top = gtk_widget_get_toplevel(widget);
  int x = 0, y = 0;
  gtk_widget_translate_coordinates(widget, top, 0, 0, &x, &y);
  const int w = gtk_widget_get_allocated_width(widget);
  const int h = gtk_widget_get_allocated_height(widget);
  const int x0 = x + static_cast<int>(w * from), x1 = x + static_cast<int>(w * to);
  Picture p{x1 - x0, h, {}};
  GdkPixbuf *pixbuf = gdk_pixbuf_get_from_window(gtk_widget_get_window(top), x0, y, p.width, h);
  if (pixbuf == nullptr) return {};
  const guchar *data = gdk_pixbuf_get_pixels(pixbuf);
  const int stride = gdk_pixbuf_get_rowstride(pixbuf), n = gdk_pixbuf_get_n_channels(pixbuf);
  for (int row = 0; row < h; ++row)
    for (int col = 0; col < p.width; ++col) {
      const guchar *px = data + row * stride + col * n;
      p.pixels.push_back(guint32(px[0]) << 16 | guint32(px[1]) << 8 | px[2]);
    }
  g_object_unref(pixbuf);
  return p;
}

// A picture's fill (its commonest colour) and its ink: the colour that differs most from
// the fill, the core of text and marks drawn on it.
struct Ink {
  guint32 fill = 0, ink = 0;
  double ratio = 1;
  std::map<guint32, int> colours;
};

Ink ink_of(const Picture &p) {
  Ink i;
  for (guint32 c : p.pixels) ++i.colours[c];
  int most = 0;
  for (const auto &[c, n] : i.colours)
    if (n > most) most = n, i.fill = c;
  i.ink = i.fill;
  for (const auto &[c, n] : i.colours)
    if (contrast(c, i.fill) > i.ratio) i.ratio = contrast(c, i.fill), i.ink = c;
  return i;
}

// ---- Driving GTK as a user does -------------------------------------------------------------

void run_for(int ms) {
  const gint64 end = g_get_monotonic_time() + ms * 1000;
  while (g_get_monotonic_time() < end) {
    while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
    g_usleep(5000);
  }
}

bool wait_for(const std::function<bool()> &done, int ms = 3000) {
  const gint64 end = g_get_monotonic_time() + ms * 1000;
  while (!done()) {
    if (g_get_monotonic_time() > end) return false;
    while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
    g_usleep(5000);
  }
  run_for(150);  // what the change asks GTK to draw
  return true;
}

Display *xdisplay() { return GDK_DISPLAY_XDISPLAY(gdk_display_get_default()); }

// The pointer moved onto the middle of the widget, through the X server.
void point_at(GtkWidget *widget) {
  GtkWidget *top = gtk_widget_get_toplevel(widget);
  int x = 0, y = 0, ox = 0, oy = 0;
  gtk_widget_translate_coordinates(widget, top, gtk_widget_get_allocated_width(widget) / 2,
                                   gtk_widget_get_allocated_height(widget) / 2, &x, &y);
  gdk_window_get_origin(gtk_widget_get_window(top), &ox, &oy);
  XTestFakeMotionEvent(xdisplay(), -1, ox + x, oy + y, CurrentTime);
  XSync(xdisplay(), False);
  run_for(150);
}

void click(GtkWidget *widget, unsigned button = 1) {
  point_at(widget);
  XTestFakeButtonEvent(xdisplay(), button, True, CurrentTime);
  XTestFakeButtonEvent(xdisplay(), button, False, CurrentTime);
  XSync(xdisplay(), False);
}

void press_escape() {
  const KeyCode escape = XKeysymToKeycode(xdisplay(), XK_Escape);
  XTestFakeKeyEvent(xdisplay(), escape, True, CurrentTime);
  XTestFakeKeyEvent(xdisplay(), escape, False, CurrentTime);
  XSync(xdisplay(), False);
  run_for(150);
}

// GTK tells a focused window from one in the background by the window manager's
// _NET_WM_STATE_FOCUSED; with no manager it takes every window as focused. The test plays
// the manager's part: it announces the hint on the root window (before GTK starts, from a
// connection of its own that keeps the check window), and moves the focus as a manager
// does, by the input focus and each window's state.
struct WindowManager {
  Display *dpy = nullptr;
  Window check = 0;
  WindowManager() = default;
  WindowManager(const WindowManager &) = delete;
  WindowManager &operator=(const WindowManager &) = delete;
  ~WindowManager() {
    if (dpy != nullptr) XCloseDisplay(dpy);  // the check window goes with it
  }
  bool announce() {
    dpy = XOpenDisplay(nullptr);
    if (dpy == nullptr) return false;
    const Window root = DefaultRootWindow(dpy);
    check = XCreateSimpleWindow(dpy, root, -10, -10, 1, 1, 0, 0, 0);
    const Atom check_atom = XInternAtom(dpy, "_NET_SUPPORTING_WM_CHECK", False);
    for (Window on : {root, check})
      XChangeProperty(dpy, on, check_atom, XA_WINDOW, 32, PropModeReplace,
                      reinterpret_cast<const unsigned char *>(&check), 1);
    const Atom supported[] = {XInternAtom(dpy, "_NET_WM_STATE", False),
                              XInternAtom(dpy, "_NET_WM_STATE_FOCUSED", False)};
    XChangeProperty(dpy, root, XInternAtom(dpy, "_NET_SUPPORTED", False), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char *>(supported), 2);
    XSync(dpy, False);
    return true;
  }
};

// The focus given to one window and taken from the others, as a window manager does.
void focus(GtkWidget *window, std::initializer_list<GtkWidget *> others) {
  Display *dpy = xdisplay();
  const Atom state = XInternAtom(dpy, "_NET_WM_STATE", False);
  const Atom focused = XInternAtom(dpy, "_NET_WM_STATE_FOCUSED", False);
  const auto set = [&](GtkWidget *w, bool on) {
    XChangeProperty(dpy, GDK_WINDOW_XID(gtk_widget_get_window(w)), state, XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char *>(&focused), on);
  };
  for (GtkWidget *other : others) set(other, false);
  set(window, true);
  XSetInputFocus(dpy, GDK_WINDOW_XID(gtk_widget_get_window(window)), RevertToParent,
                 CurrentTime);
  XSync(dpy, False);
}

// A container's children, its own inner ones too (a header bar's title).
std::vector<GtkWidget *> children(GtkWidget *root) {
  std::vector<GtkWidget *> all;
  if (GTK_IS_CONTAINER(root))
    gtk_container_forall(GTK_CONTAINER(root), [](GtkWidget *w, gpointer v) {
      static_cast<std::vector<GtkWidget *> *>(v)->push_back(w);
    }, &all);
  return all;
}

// The first widget under `root`, pop-ups of menus and combo boxes included, that shows
// `text`: a menu item's label, a model button's text, a combo box row's first column.
GtkWidget *find(GtkWidget *root, const std::string &text) {
  std::string shown;
  if (GTK_IS_LABEL(root)) shown = gtk_label_get_text(GTK_LABEL(root));
  if (GTK_IS_MENU_ITEM(root) && gtk_menu_item_get_label(GTK_MENU_ITEM(root)) != nullptr)
    shown = gtk_menu_item_get_label(GTK_MENU_ITEM(root));
  if (g_object_class_find_property(G_OBJECT_GET_CLASS(root), "text") != nullptr &&
      !GTK_IS_ENTRY(root)) {
    gchar *t = nullptr;
    g_object_get(root, "text", &t, nullptr);
    if (t != nullptr) shown = t;
    g_free(t);
  }
  if (GTK_IS_MENU_ITEM(root) && GTK_IS_CELL_VIEW(gtk_bin_get_child(GTK_BIN(root)))) {
    GtkCellView *view = GTK_CELL_VIEW(gtk_bin_get_child(GTK_BIN(root)));
    GtkTreePath *path = gtk_cell_view_get_displayed_row(view);
    GtkTreeModel *model = gtk_cell_view_get_model(view);
    GtkTreeIter iter;
    if (path != nullptr && model != nullptr && gtk_tree_model_get_iter(model, &iter, path)) {
      gchar *t = nullptr;
      gtk_tree_model_get(model, &iter, 0, &t, -1);
      if (t != nullptr) shown = t;
      g_free(t);
    }
    if (path != nullptr) gtk_tree_path_free(path);
  }
  if (shown == text && gtk_widget_get_mapped(root)) return root;
  GtkWidget *found = nullptr;
  if (GTK_IS_MENU_ITEM(root) && gtk_menu_item_get_submenu(GTK_MENU_ITEM(root)) != nullptr)
    found = find(gtk_menu_item_get_submenu(GTK_MENU_ITEM(root)), text);
  if (found == nullptr && GTK_IS_MENU_BUTTON(root) &&
      gtk_menu_button_get_popover(GTK_MENU_BUTTON(root)) != nullptr)
    found = find(GTK_WIDGET(gtk_menu_button_get_popover(GTK_MENU_BUTTON(root))), text);
  if (found == nullptr && GTK_IS_COMBO_BOX(root))
    for (GList *l = gtk_menu_get_for_attach_widget(root); l != nullptr && found == nullptr;
         l = l->next)
      found = find(GTK_WIDGET(l->data), text);
  for (GtkWidget *child : children(root))
    if (found == nullptr) found = find(child, text);
  return found;
}

// ---- The program's window -------------------------------------------------------------------

GtkWidget *add(GtkWidget *box, GtkWidget *child) {
  gtk_box_pack_start(GTK_BOX(box), child, FALSE, FALSE, 0);
  return child;
}

// A menu as programs make them: items with accelerators, a submenu, an insensitive item.
GtkWidget *menu_of_items(GtkAccelGroup *accels) {
  GtkWidget *menu = gtk_menu_new();
  gtk_menu_set_accel_group(GTK_MENU(menu), accels);
  const auto item = [&](const char *label, guint key) {
    GtkWidget *i = gtk_menu_item_new_with_label(label);
    if (key != 0) gtk_widget_add_accelerator(i, "activate", accels, key, GDK_CONTROL_MASK,
                                             GTK_ACCEL_VISIBLE);
    gtk_menu_shell_append(GTK_MENU_SHELL(menu), i);
    return i;
  };
  item("Open", GDK_KEY_o);
  GtkWidget *sub = gtk_menu_new();
  gtk_menu_shell_append(GTK_MENU_SHELL(sub), gtk_menu_item_new_with_label("Inside"));
  gtk_menu_item_set_submenu(GTK_MENU_ITEM(item("More", 0)), sub);
  gtk_widget_set_sensitive(item("Disabled", GDK_KEY_d), FALSE);
  item("Quit", GDK_KEY_q);
  gtk_widget_show_all(menu);
  return menu;
}

gboolean context_menu(GtkWidget *, GdkEventButton *event, gpointer menu) {
  if (event->button != 3) return FALSE;
  gtk_menu_popup_at_pointer(GTK_MENU(menu), reinterpret_cast<GdkEvent *>(event));
  return TRUE;
}

struct Window {
  GtkWidget *window, *menu_bar_item, *context_area, *combo, *menu_button, *link, *visited,
      *chooser;
};

Window program_window() {
  Window w{};
  w.window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_move(GTK_WINDOW(w.window), 20, 20);
  GtkAccelGroup *accels = gtk_accel_group_new();
  gtk_window_add_accel_group(GTK_WINDOW(w.window), accels);
  GtkWidget *box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 4);
  GtkWidget *bar = add(box, gtk_menu_bar_new());
  w.menu_bar_item = gtk_menu_item_new_with_label("File");
  gtk_menu_item_set_submenu(GTK_MENU_ITEM(w.menu_bar_item), menu_of_items(accels));
  gtk_menu_shell_append(GTK_MENU_SHELL(bar), w.menu_bar_item);
  gtk_menu_shell_append(GTK_MENU_SHELL(bar), gtk_menu_item_new_with_label("Edit"));

  w.context_area = add(box, gtk_event_box_new());
  gtk_container_add(GTK_CONTAINER(w.context_area), gtk_label_new("Right-click here"));
  GtkWidget *context = menu_of_items(accels);
  gtk_menu_attach_to_widget(GTK_MENU(context), w.context_area, nullptr);
  g_signal_connect(w.context_area, "button-press-event", G_CALLBACK(context_menu), context);

  w.combo = add(box, gtk_combo_box_text_new());
  for (const char *t : {"One", "Two", "Three"})
    gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(w.combo), t);
  gtk_combo_box_set_active(GTK_COMBO_BOX(w.combo), 0);

  // A gear menu: a menu button with a menu model, its actions in the window's group.
  GSimpleActionGroup *actions = g_simple_action_group_new();
  const GActionEntry entries[] = {{"open", nullptr, nullptr, nullptr, nullptr, {}},
                                  {"wrap", nullptr, nullptr, "true", nullptr, {}},
                                  {"close", nullptr, nullptr, nullptr, nullptr, {}}};
  g_action_map_add_action_entries(G_ACTION_MAP(actions), entries, 3, nullptr);
  g_simple_action_set_enabled(
      G_SIMPLE_ACTION(g_action_map_lookup_action(G_ACTION_MAP(actions), "close")), FALSE);
  gtk_widget_insert_action_group(w.window, "win", G_ACTION_GROUP(actions));
  g_object_unref(actions);
  GMenu *model = g_menu_new();
  g_menu_append(model, "Model item", "win.open");
  g_menu_append(model, "Wrap lines", "win.wrap");
  g_menu_append(model, "Close all", "win.close");
  w.menu_button = add(box, gtk_menu_button_new());
  gtk_menu_button_set_menu_model(GTK_MENU_BUTTON(w.menu_button), G_MENU_MODEL(model));
  gtk_menu_button_set_use_popover(GTK_MENU_BUTTON(w.menu_button), TRUE);
  g_object_unref(model);

  w.link = add(box, gtk_link_button_new_with_label("http://example.org/", "A link"));
  w.visited = add(box, gtk_link_button_new_with_label("http://example.org/v", "Visited"));
  gtk_link_button_set_visited(GTK_LINK_BUTTON(w.visited), TRUE);
  gtk_widget_set_halign(w.link, GTK_ALIGN_START);
  gtk_widget_set_halign(w.visited, GTK_ALIGN_START);
  w.chooser = add(box, gtk_color_chooser_widget_new());
  gtk_container_add(GTK_CONTAINER(w.window), box);
  gtk_widget_show_all(w.window);
  wait_for([&] { return gtk_widget_get_mapped(w.window); });
  run_for(300);
  return w;
}

// ---- Menus and pop-ups ----------------------------------------------------------------------

enum class Popup { menu_bar, context, combo, popover };
enum class Look { highlighted, enabled, disabled };

GtkWidget *opener(const Window &w, Popup popup) {
  switch (popup) {
    case Popup::menu_bar: return w.menu_bar_item;
    case Popup::context: {
      GList *menus = gtk_menu_get_for_attach_widget(w.context_area);
      return menus != nullptr ? GTK_WIDGET(menus->data) : nullptr;
    }
    case Popup::combo: return w.combo;
    case Popup::popover: return w.menu_button;
  }
  return nullptr;
}

// Opens the pop-up as a user does; false if it did not open.
bool open(const Window &w, Popup popup) {
  switch (popup) {
    case Popup::menu_bar:
      click(w.menu_bar_item);
      return wait_for([&] { return find(w.menu_bar_item, "Open") != nullptr; });
    case Popup::context:
      click(w.context_area, 3);
      return wait_for([&] { return find(opener(w, popup), "Open") != nullptr; });
    case Popup::combo:
      click(w.combo);
      return wait_for([&] { return find(w.combo, "Three") != nullptr; });
    case Popup::popover:
      click(w.menu_button);
      return wait_for([&] { return find(w.menu_button, "Model item") != nullptr; });
  }
  return false;
}

void close_all(const Window &w) {
  for (int i = 0; i < 3; ++i) press_escape();
  gtk_menu_shell_deactivate(GTK_MENU_SHELL(gtk_widget_get_parent(w.menu_bar_item)));
  run_for(200);
}

TEST(Gtk3States, EveryMenuItemIsReadableInEveryState) {
  const Window w = program_window();
  const struct Case {
    Popup popup;
    const char *pointer;  // the item under the pointer
    const char *item;     // the item measured
    Look look;
  } cases[] = {
      {Popup::menu_bar, "Open", "Open", Look::highlighted},
      {Popup::menu_bar, "Open", "Quit", Look::enabled},
      {Popup::menu_bar, "Open", "More", Look::enabled},
      {Popup::menu_bar, "Open", "Disabled", Look::disabled},
      {Popup::menu_bar, "More", "More", Look::highlighted},
      {Popup::menu_bar, "More", "Inside", Look::enabled},
      {Popup::context, "Open", "Open", Look::highlighted},
      {Popup::context, "Open", "Quit", Look::enabled},
      {Popup::context, "Open", "Disabled", Look::disabled},
      {Popup::combo, "Two", "Two", Look::highlighted},
      {Popup::combo, "Two", "Three", Look::enabled},
      {Popup::popover, "Model item", "Model item", Look::highlighted},
      {Popup::popover, "Model item", "Wrap lines", Look::enabled},
      {Popup::popover, "Model item", "Close all", Look::disabled},
  };
  const char *const popups[] = {"menu-bar menu", "context menu", "combo pop-up", "popover"};
  const char *const looks[] = {"highlighted", "enabled", "disabled"};
  for (const Case &c : cases) {
    const std::string what = std::string(popups[int(c.popup)]) + ", \"" + c.item + "\" " +
                             looks[int(c.look)];
    ASSERT_TRUE(open(w, c.popup)) << what << ": did not open";
    GtkWidget *root = opener(w, c.popup);
    GtkWidget *pointed = find(root, c.pointer);
    ASSERT_NE(pointed, nullptr) << what;
    point_at(pointed);
    ASSERT_TRUE(wait_for([&] {
      return (gtk_widget_get_state_flags(pointed) & GTK_STATE_FLAG_PRELIGHT) != 0;
    })) << what << ": \"" << c.pointer << "\" not highlighted under the pointer";
    GtkWidget *item = nullptr;
    ASSERT_TRUE(wait_for([&] { return (item = find(root, c.item)) != nullptr; })) << what;
    run_for(200);
    // The label on the left, the accelerator or submenu arrow on the right; a disabled
    // item's emboss as a whole.
    const bool whole = c.look == Look::disabled;
    for (const auto &[from, to, part] : {std::tuple{0.0, whole ? 1.0 : 0.5, "label"},
                                         std::tuple{0.5, 1.0, "accelerator or arrow"}}) {
      if (whole && from > 0) continue;
      const Ink ink = ink_of(picture_of(item, from, to));
      if (ink.colours.size() == 1) continue;  // nothing drawn there
      SCOPED_TRACE(what + ", " + part + ": " + hex(ink.ink) + " on " + hex(ink.fill));
      switch (c.look) {
        case Look::highlighted:
          EXPECT_EQ(ink.fill, kSelection);
          EXPECT_GE(ink.ratio, 4.5);
          break;
        case Look::enabled:
          EXPECT_EQ(ink.fill, kGrey);
          EXPECT_GE(ink.ratio, 4.5);
          break;
        case Look::disabled:
          // Embossed grey: the insensitive grey over white, and nothing darker.
          EXPECT_EQ(ink.fill, kGrey);
          EXPECT_TRUE(ink.colours.count(kInsensitive) && ink.colours.count(kWhite));
          EXPECT_FALSE(ink.colours.count(kBlack));
          break;
      }
    }
    close_all(w);
  }
  gtk_widget_destroy(w.window);
}

// ---- Links and colour swatches --------------------------------------------------------------

// Whether a row of the picture is mostly one colour between the fill and `colour` (GTK
// draws the underline at a fraction of a pixel, blended with the fill).
bool underlined(const Picture &p, guint32 fill, guint32 colour) {
  const auto between = [&](guint32 c) {
    for (int shift : {16, 8, 0}) {
      const int v = c >> shift & 0xff, a = fill >> shift & 0xff, b = colour >> shift & 0xff;
      if (v < std::min(a, b) || v > std::max(a, b)) return false;
    }
    return c != fill;
  };
  for (int y = 0; y < p.height; ++y) {
    std::map<guint32, int> row;
    for (int x = 0; x < p.width; ++x) ++row[p.at(x, y)];
    for (const auto &[c, n] : row)
      if (between(c) && n * 10 >= p.width * 6) return true;
  }
  return false;
}

TEST(Gtk3States, LinksAreUnderlinedAndVisitedOnesDiffer) {
  const Window w = program_window();
  const struct {
    GtkWidget *button;
    guint32 colour;
  } cases[] = {{w.link, kSelection}, {w.visited, kVisited}};
  for (const auto &c : cases) {
    GtkWidget *label = gtk_bin_get_child(GTK_BIN(c.button));
    const Picture p = picture_of(label);
    const Ink ink = ink_of(p);
    SCOPED_TRACE(gtk_button_get_label(GTK_BUTTON(c.button)));
    EXPECT_EQ(ink.ink, c.colour) << hex(ink.ink) << " on " << hex(ink.fill);
    EXPECT_GE(ink.ratio, 4.5);
    EXPECT_TRUE(underlined(p, ink.fill, c.colour));
  }
  gtk_widget_destroy(w.window);
}

void swatches(GtkWidget *root, std::vector<GtkWidget *> *found) {
  if (g_strcmp0(G_OBJECT_TYPE_NAME(root), "GtkColorSwatch") == 0 && gtk_widget_get_mapped(root))
    found->push_back(root);
  for (GtkWidget *child : children(root)) swatches(child, found);
}

TEST(Gtk3States, ASelectedSwatchKeepsItsColourInsideABlackFrame) {
  const Window w = program_window();
  std::vector<GtkWidget *> all;
  swatches(w.chooser, &all);
  ASSERT_GT(all.size(), 5u);
  // A red of the palette's first row, clicked: the chooser's colour is the swatch's.
  GtkWidget *swatch = all[4];
  click(swatch);
  EXPECT_TRUE(wait_for([&] {
    return (gtk_widget_get_state_flags(swatch) & GTK_STATE_FLAG_SELECTED) != 0;
  }));
  point_at(w.link);  // the pointer off the swatch
  GdkRGBA rgba;
  gtk_color_chooser_get_rgba(GTK_COLOR_CHOOSER(w.chooser), &rgba);
  const guint32 own = guint32(std::lround(rgba.red * 255)) << 16 |
                      guint32(std::lround(rgba.green * 255)) << 8 |
                      guint32(std::lround(rgba.blue * 255));
  const Picture p = picture_of(swatch);
  ASSERT_GT(p.width, 8);
  EXPECT_EQ(ink_of(p).fill, own) << "the swatch shows " << hex(ink_of(p).fill);
  EXPECT_EQ(p.at(4, 4), own) << hex(p.at(4, 4));
  for (const auto &[x, y] : {std::pair{0, p.height / 2}, std::pair{p.width - 1, p.height / 2},
                             std::pair{p.width / 2, 0}, std::pair{p.width / 2, p.height - 1}})
    EXPECT_EQ(p.at(x, y), kBlack) << "the frame at " << x << ", " << y << ": " << hex(p.at(x, y));
  gtk_widget_destroy(w.window);
}

// ---- Windows with header bars -----------------------------------------------------------

TEST(Gtk3States, AHeaderBarWindowShowsItsFrameAndWhetherItHasTheFocus) {
  GtkWidget *window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_move(GTK_WINDOW(window), 20, 20);
  GtkWidget *bar = gtk_header_bar_new();
  gtk_header_bar_set_title(GTK_HEADER_BAR(bar), "Title of the window");
  gtk_window_set_titlebar(GTK_WINDOW(window), bar);
  GtkWidget *body = gtk_label_new("The window's content");
  gtk_widget_set_size_request(body, 240, 80);
  gtk_container_add(GTK_CONTAINER(window), body);
  GtkWidget *other = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_move(GTK_WINDOW(other), 400, 300);
  gtk_widget_show_all(window);
  gtk_widget_show_all(other);
  ASSERT_TRUE(wait_for([&] { return gtk_widget_get_mapped(window) && gtk_widget_get_mapped(other); }));
  GtkWidget *title = find(bar, "Title of the window");
  ASSERT_NE(title, nullptr);

  struct Seen {
    Ink title;
    Picture window;
  };
  const auto seen = [&](GtkWidget *focused, bool active) {
    focus(focused, {focused == window ? other : window});
    EXPECT_TRUE(wait_for([&] {
      return ((gtk_widget_get_state_flags(window) & GTK_STATE_FLAG_BACKDROP) == 0) == active;
    }));
    run_for(300);
    return Seen{ink_of(picture_of(title)), picture_of(window)};
  };
  const Seen focused = seen(window, true), unfocused = seen(other, false);
  EXPECT_EQ(focused.title.ink, kBlack) << hex(focused.title.ink);
  EXPECT_GE(focused.title.ratio, 4.5);
  // Embossed grey: the insensitive grey over white, and nothing darker.
  EXPECT_EQ(unfocused.title.ink, kInsensitive) << hex(unfocused.title.ink);
  EXPECT_TRUE(unfocused.title.colours.count(kWhite));
  EXPECT_FALSE(unfocused.title.colours.count(kBlack));
  // The raised ring at the window's edge in both states: light at the top and left, black
  // at the bottom and right.
  for (const Seen *s : {&focused, &unfocused}) {
    const Picture &p = s->window;
    ASSERT_GT(p.width, 4);
    EXPECT_EQ(p.at(0, p.height / 2), kWhite) << hex(p.at(0, p.height / 2));
    EXPECT_EQ(p.at(p.width / 2, 0), kWhite) << hex(p.at(p.width / 2, 0));
    EXPECT_EQ(p.at(p.width - 1, p.height / 2), kBlack) << hex(p.at(p.width - 1, p.height / 2));
    EXPECT_EQ(p.at(p.width / 2, p.height - 1), kBlack) << hex(p.at(p.width / 2, p.height - 1));
  }
  gtk_widget_destroy(other);
  gtk_widget_destroy(window);
}

// Editors put a flat close button with an icon in each tab and take its padding away with
// CSS of their own; under the pointer its raised ring must still stand two pixels clear of
// the icon, as with the theme's padding, whether the icon is the button's child or given
// by gtk_button_set_image.
TEST(Gtk3States, ATabsCloseButtonKeepsItsRingClearOfItsIcon) {
  constexpr guint32 kIcon = 0xff00ff;
  constexpr int kSize = 16;
  const struct Case {
    const char *name;
    bool set_image, no_padding;
  } cases[] = {
      {"child icon", false, false},
      {"child icon, no padding", false, true},
      {"gtk_button_set_image", true, false},
      {"gtk_button_set_image, no padding", true, true},
  };
  GdkPixbuf *pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, kSize, kSize);
  gdk_pixbuf_fill(pixbuf, kIcon << 8 | 0xff);
  GtkCssProvider *no_padding = gtk_css_provider_new();
  gtk_css_provider_load_from_data(no_padding, "* { padding: 0; outline-width: 0; }", -1,
                                  nullptr);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    GtkWidget *window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_move(GTK_WINDOW(window), 20, 20);
    GtkWidget *notebook = gtk_notebook_new();
    GtkWidget *tab = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0);
    add(tab, gtk_label_new("notes.txt"));
    GtkWidget *close = add(tab, gtk_button_new());
    gtk_button_set_relief(GTK_BUTTON(close), GTK_RELIEF_NONE);
    GtkWidget *icon = gtk_image_new_from_pixbuf(pixbuf);
    if (c.set_image) {
      gtk_button_set_always_show_image(GTK_BUTTON(close), TRUE);
      gtk_button_set_image(GTK_BUTTON(close), icon);
    } else {
      gtk_container_add(GTK_CONTAINER(close), icon);
    }
    if (c.no_padding)
      gtk_style_context_add_provider(gtk_widget_get_style_context(close),
                                     GTK_STYLE_PROVIDER(no_padding),
                                     GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    gtk_widget_show_all(tab);
    gtk_notebook_append_page(GTK_NOTEBOOK(notebook), gtk_label_new("Text"), tab);
    gtk_container_add(GTK_CONTAINER(window), notebook);
    gtk_widget_show_all(window);
    ASSERT_TRUE(wait_for([&] { return gtk_widget_get_mapped(close); }));
    point_at(close);
    run_for(200);
    const Picture p = picture_of(close);
    // The icon's extent, and the ring as the box the icon's colour is missing from.
    int left = p.width, right = -1, top = p.height, bottom = -1;
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x)
        if (p.at(x, y) == kIcon)
          left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
          bottom = std::max(bottom, y);
    ASSERT_EQ(right - left + 1, kSize);
    ASSERT_EQ(bottom - top + 1, kSize);
    const int ring_left = left - 2, ring_right = right + 2;
    const int ring_top = top - 2, ring_bottom = bottom + 2;
    ASSERT_GE(ring_left, 0);
    ASSERT_GE(ring_top, 0);
    ASSERT_LT(ring_right, p.width);
    ASSERT_LT(ring_bottom, p.height);
    for (int x = ring_left; x < ring_right; ++x) {
      EXPECT_EQ(p.at(x, ring_top), kWhite) << "top, x " << x << ": " << hex(p.at(x, ring_top));
      EXPECT_NE(p.at(x, ring_top + 1), kIcon) << "top, x " << x;
    }
    for (int x = ring_left; x <= ring_right; ++x)
      EXPECT_EQ(p.at(x, ring_bottom), kBlack) << "bottom, x " << x << ": "
                                               << hex(p.at(x, ring_bottom));
    for (int y = ring_top; y < ring_bottom; ++y)
      EXPECT_EQ(p.at(ring_left, y), kWhite) << "left, y " << y << ": "
                                             << hex(p.at(ring_left, y));
    for (int y = ring_top; y <= ring_bottom; ++y)
      EXPECT_EQ(p.at(ring_right, y), kBlack) << "right, y " << y << ": "
                                              << hex(p.at(ring_right, y));
    gtk_widget_destroy(window);
    run_for(100);
  }
  g_object_unref(no_padding);
  g_object_unref(pixbuf);
}

// A download or a search shows its progress in an entry while the entry's text stays
// there: the text must stay readable at any fraction, and the progress must show.
TEST(Gtk3States, AnEntrysProgressLeavesItsTextReadable) {
  const struct Case {
    double fraction;
    bool icon;
  } cases[] = {{1.0, false}, {0.5, false}, {1.0, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE("fraction " + std::to_string(c.fraction) + (c.icon ? ", icon" : ""));
    GtkWidget *window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_move(GTK_WINDOW(window), 20, 20);
    GtkWidget *entry = gtk_entry_new();
    gtk_entry_set_text(GTK_ENTRY(entry), "WWWW MMMM WWWW");
    gtk_entry_set_progress_fraction(GTK_ENTRY(entry), c.fraction);
    if (c.icon)
      gtk_entry_set_icon_from_icon_name(GTK_ENTRY(entry), GTK_ENTRY_ICON_SECONDARY,
                                        "edit-clear-symbolic");
    gtk_container_add(GTK_CONTAINER(window), entry);
    gtk_widget_show_all(window);
    ASSERT_TRUE(wait_for([&] { return gtk_widget_get_mapped(entry); }));
    gtk_editable_select_region(GTK_EDITABLE(entry), 0, 0);  // focused, all its text selected
    run_for(200);
    const Picture whole = picture_of(entry);
    // Inside the sunken ring and the text's margins.
    Picture inside{whole.width - 8, whole.height - 8, {}};
    for (int y = 4; y < whole.height - 4; ++y)
      for (int x = 4; x < whole.width - 4; ++x) inside.pixels.push_back(whole.at(x, y));
    const Ink text = ink_of(inside);
    EXPECT_EQ(text.ink, kBlack) << hex(text.ink);
    EXPECT_GE(text.ratio, 4.5) << hex(text.ink) << " on " << hex(text.fill);
    EXPECT_TRUE(ink_of(whole).colours.count(kSelection)) << "no progress to be seen";
    gtk_widget_destroy(window);
    run_for(100);
  }
}

}  // namespace

int main(int argc, char **argv) {
  ::testing::InitGoogleTest(&argc, argv);
  brindle::TestDisplay display;
  std::string error;
  if (!display.start_and_export(&error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  WindowManager manager;
  if (!manager.announce()) {
    std::fprintf(stderr, "cannot open the display\n");
    return 1;
  }
  if (!gtk_init_check(nullptr, nullptr)) {
    std::fprintf(stderr, "cannot open the display\n");
    return 1;
  }
  return RUN_ALL_TESTS();
}
