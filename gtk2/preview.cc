// brindle-gtk2-preview OUT.png [ZOOM]: real GTK 2 widgets with the twin's theme, and beside
// them a menu and a combo box's list popped up and the tree view with the focus, as one
// picture, each pixel ZOOM times as large (1 by default). The window shows its unchecked
// check button held down.
// Run it on an X server with GTK_PATH and GTK2_RC_FILES naming the built engine and the
// theme, or with the theme chosen by name.

#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "gallery.h"

namespace {

constexpr gint kGap = 8;

// What the picture shows: the window with its unchecked check button held down, the menu
// with its first item highlighted, the combo box's list, and the tree view again, now
// with the focus. Any of them null where it could not be read back.
struct Parts {
  GdkPixbuf *window, *menu, *combo, *tree;
};

GdkPixbuf *picture_of(GdkWindow *window, gint x, gint y, gint width, gint height) {
  return gdk_pixbuf_get_from_drawable(nullptr, window, nullptr, x, y, 0, 0, width, height);
}

Parts read_parts(brindle_gtk2::Gallery &gallery, gint column) {
  Parts parts{};
  GtkWidget *w = gallery.window;
  brindle_gtk2::hold_down(gallery.unchecked, true);
  parts.window = picture_of(w->window, 0, 0, w->allocation.width, w->allocation.height);
  brindle_gtk2::hold_down(gallery.unchecked, false);
  brindle_gtk2::popup_menu(gallery, column, kGap);
  brindle_gtk2::settle();
  GtkWidget *menu = GTK_MENU(gallery.menu)->toplevel;
  parts.menu = picture_of(menu->window, 0, 0, menu->allocation.width, menu->allocation.height);
  gtk_menu_popdown(GTK_MENU(gallery.menu));
  if (GtkWidget *combo = brindle_gtk2::popup_combo(gallery); combo != nullptr) {
    GtkWidget *list = GTK_MENU(combo)->toplevel;
    parts.combo =
        picture_of(list->window, 0, 0, list->allocation.width, list->allocation.height);
  }
  gtk_combo_box_popdown(GTK_COMBO_BOX(gallery.combo));
  brindle_gtk2::give_focus(gallery.tree);
  GtkWidget *scrolled = gtk_widget_get_parent(gallery.tree);
  gint tree_x = 0;
  gint tree_y = 0;
  gtk_widget_translate_coordinates(scrolled, w, 0, 0, &tree_x, &tree_y);
  parts.tree = picture_of(w->window, tree_x, tree_y, scrolled->allocation.width,
                          scrolled->allocation.height);
  return parts;
}

// The window, beside it the menu over the combo box's list, then the focused tree, on the
// window's background `bg`; each part freed.
GdkPixbuf *composed(const Parts &parts, const GdkColor &bg, gint column) {
  const gint menu_height = gdk_pixbuf_get_height(parts.menu);
  const gint tree_x = column +
                      MAX(gdk_pixbuf_get_width(parts.menu), gdk_pixbuf_get_width(parts.combo)) +
                      kGap;
  const gint width = tree_x + gdk_pixbuf_get_width(parts.tree) + kGap;
  const gint height =
      MAX(MAX(gdk_pixbuf_get_height(parts.window), kGap + gdk_pixbuf_get_height(parts.tree) + kGap),
          kGap + menu_height + kGap + gdk_pixbuf_get_height(parts.combo) + kGap);
  GdkPixbuf *picture = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, width, height);
  gdk_pixbuf_fill(picture, (guint32(bg.red >> 8) << 24) | (guint32(bg.green >> 8) << 16) |
                               (guint32(bg.blue >> 8) << 8) | 0xff);
  const auto place = [picture](const GdkPixbuf *part, gint x, gint y) {
    gdk_pixbuf_copy_area(part, 0, 0, gdk_pixbuf_get_width(part), gdk_pixbuf_get_height(part),
                         picture, x, y);
  };
  place(parts.window, 0, 0);
  place(parts.menu, column, kGap);
  place(parts.combo, column, kGap + menu_height + kGap);
  place(parts.tree, tree_x, kGap);
  for (GdkPixbuf *part : {parts.window, parts.menu, parts.combo, parts.tree})
    g_object_unref(part);
  return picture;
}

}  // namespace

int main(int argc, char **argv) {
  const int zoom = argc == 3 ? std::atoi(argv[2]) : 1;
  if ((argc != 2 && argc != 3) || zoom < 1 || zoom > 16) {
    std::fprintf(stderr, "usage: %s OUT.png [ZOOM]\n", argv[0]);
    return 2;
  }
  if (!gtk_init_check(nullptr, nullptr)) {
    std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
    return 1;
  }
  brindle_gtk2::Gallery gallery = brindle_gtk2::gallery_new();
  gtk_window_move(GTK_WINDOW(gallery.window), 0, 0);
  gtk_widget_show_all(gallery.window);
  brindle_gtk2::settle();
  // Without the engine the picture would show GTK's own look.
  if (std::strcmp(G_OBJECT_TYPE_NAME(gallery.window->style), "BrindleStyle") != 0) {
    std::fprintf(stderr, "%s: the theme's engine did not load (the style is a %s)\n",
                 argv[0], G_OBJECT_TYPE_NAME(gallery.window->style));
    return 1;
  }
  const gint column = gallery.window->allocation.width + kGap;
  const Parts parts = read_parts(gallery, column);
  if (parts.window == nullptr || parts.menu == nullptr || parts.combo == nullptr ||
      parts.tree == nullptr) {
    std::fprintf(stderr, "%s: cannot read the widgets back\n", argv[0]);
    return 1;
  }
  GdkPixbuf *picture = composed(parts, gallery.window->style->bg[GTK_STATE_NORMAL], column);
  if (picture != nullptr && zoom > 1) {
    GdkPixbuf *zoomed =
        gdk_pixbuf_scale_simple(picture, gdk_pixbuf_get_width(picture) * zoom,
                                gdk_pixbuf_get_height(picture) * zoom, GDK_INTERP_NEAREST);
    g_object_unref(picture);
    picture = zoomed;
  }
  if (picture == nullptr || !gdk_pixbuf_save(picture, argv[1], "png", nullptr, nullptr)) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
    return 1;
  }
  g_object_unref(picture);
  return 0;
}
