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
  const gint width = gallery.window->allocation.width;
  const gint height = gallery.window->allocation.height;
  // Beside the window: the menu with its first item highlighted, the combo box's list, and
  // the tree view again, now with the focus.
  constexpr gint gap = 8;
  const gint column = width + gap;
  // The unchecked check button is shown held down.
  brindle_gtk2::hold_down(gallery.unchecked, true);
  GdkPixbuf *window = gdk_pixbuf_get_from_drawable(nullptr, gallery.window->window, nullptr,
                                                   0, 0, 0, 0, width, height);
  brindle_gtk2::hold_down(gallery.unchecked, false);
  brindle_gtk2::popup_menu(gallery, column, gap);
  brindle_gtk2::settle();
  GtkWidget *menu = GTK_MENU(gallery.menu)->toplevel;
  GdkPixbuf *menu_picture = gdk_pixbuf_get_from_drawable(
      nullptr, menu->window, nullptr, 0, 0, 0, 0, menu->allocation.width,
      menu->allocation.height);
  gtk_menu_popdown(GTK_MENU(gallery.menu));
  GtkWidget *combo = brindle_gtk2::popup_combo(gallery);
  GdkPixbuf *combo_picture = nullptr;
  if (combo != nullptr) {
    GtkWidget *list = GTK_MENU(combo)->toplevel;
    combo_picture = gdk_pixbuf_get_from_drawable(nullptr, list->window, nullptr, 0, 0, 0, 0,
                                                 list->allocation.width,
                                                 list->allocation.height);
  }
  gtk_combo_box_popdown(GTK_COMBO_BOX(gallery.combo));
  brindle_gtk2::give_focus(gallery.tree);
  GtkWidget *scrolled = gtk_widget_get_parent(gallery.tree);
  gint tree_x = 0;
  gint tree_y = 0;
  gtk_widget_translate_coordinates(scrolled, gallery.window, 0, 0, &tree_x, &tree_y);
  GdkPixbuf *tree_picture = gdk_pixbuf_get_from_drawable(
      nullptr, gallery.window->window, nullptr, tree_x, tree_y, 0, 0,
      scrolled->allocation.width, scrolled->allocation.height);
  if (window == nullptr || menu_picture == nullptr || combo_picture == nullptr ||
      tree_picture == nullptr) {
    std::fprintf(stderr, "%s: cannot read the widgets back\n", argv[0]);
    return 1;
  }

  // The menu over the combo box's list, then the focused tree.
  const gint menu_width = gdk_pixbuf_get_width(menu_picture);
  const gint menu_height = gdk_pixbuf_get_height(menu_picture);
  const gint tree_x_out = column + MAX(menu_width, gdk_pixbuf_get_width(combo_picture)) + gap;
  const gint total_width = tree_x_out + gdk_pixbuf_get_width(tree_picture) + gap;
  const gint total_height =
      MAX(MAX(height, gap + gdk_pixbuf_get_height(tree_picture) + gap),
          gap + menu_height + gap + gdk_pixbuf_get_height(combo_picture) + gap);

  // Everything on the window's background.
  const GdkColor bg = gallery.window->style->bg[GTK_STATE_NORMAL];
  GdkPixbuf *picture = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, total_width, total_height);
  gdk_pixbuf_fill(picture, (guint32(bg.red >> 8) << 24) | (guint32(bg.green >> 8) << 16) |
                               (guint32(bg.blue >> 8) << 8) | 0xff);
  const auto place = [picture](const GdkPixbuf *part, gint x, gint y) {
    gdk_pixbuf_copy_area(part, 0, 0, gdk_pixbuf_get_width(part), gdk_pixbuf_get_height(part),
                         picture, x, y);
  };
  place(window, 0, 0);
  place(menu_picture, column, gap);
  place(combo_picture, column, gap + menu_height + gap);
  place(tree_picture, tree_x_out, gap);
  for (GdkPixbuf *part : {window, menu_picture, combo_picture, tree_picture})
    g_object_unref(part);
  if (picture != nullptr && zoom > 1) {
    GdkPixbuf *zoomed = gdk_pixbuf_scale_simple(picture, total_width * zoom, total_height * zoom,
                                                GDK_INTERP_NEAREST);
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
