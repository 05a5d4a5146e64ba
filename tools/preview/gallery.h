// The preview's gallery: one row per figure family, drawn in each widget state the way
// GTK+ 1.2's widgets ask a style for it (their details, sizes and windows).
#ifndef BRINDLE_PREVIEW_GALLERY_H
#define BRINDLE_PREVIEW_GALLERY_H

#include <gtk/gtk.h>

#include <span>
#include <string>
#include <vector>

namespace host {
class RcFile;
}

namespace preview {

// Styles by widget path, made once from the resource file, released together.
class Styles {
 public:
  explicit Styles(host::RcFile &rc) : rc_(rc) {}
  ~Styles();
  Styles(const Styles &) = delete;
  Styles &operator=(const Styles &) = delete;
  // The style GTK gives the widget; GTK's default style when nothing is bound to it.
  GtkStyle *get(const char *class_path, const char *widget_path = nullptr);
  // A widget of the last class of the path, as the engine sees one; one per path.
  GtkWidget *widget(const char *class_path);

 private:
  struct Entry {
    std::string key;
    GtkStyle *style;
  };
  struct Widget {
    std::string class_path;
    GtkWidget *widget;
  };
  host::RcFile &rc_;
  std::vector<Entry> styles_;
  std::vector<Widget> widgets_;
};

// Windows of a figure's own, as GTK+ 1.2 gives scrollbars and scales (trough, slider,
// steppers): the engine paints a trough through its window's background, so a trough
// needs a window to itself.
//
// On the sheet window (kChildren) they are child windows of the sheet, made once and
// kept for redraws. On a sheet pixmap (kDetached) each cell's first window is a window of
// its own; when the cell is done its pixels (children included) are read back and put
// into the sheet, and the windows are freed.
class Windows {
 public:
  enum class Mode { kChildren, kDetached };
  Windows(Mode mode, GdkWindow *sheet) : mode_(mode), sheet_(sheet) {}
  ~Windows();
  Windows(const Windows &) = delete;
  Windows &operator=(const Windows &) = delete;

  void begin_cell(int index, int x, int y);
  // A window at (x, y) of the cell, or of `parent` when one is given.
  GdkWindow *make(int x, int y, int width, int height, GdkWindow *parent = nullptr);
  // kDetached: puts the cell's windows into the sheet and frees them.
  bool end_cell(std::string *error);
  // Every window made, for the event mask of the sheet window's children.
  std::vector<GdkWindow *> all() const;

 private:
  struct Made {
    GdkWindow *window;
    bool top;  // made without a parent
    int sheet_x, sheet_y, width, height;
  };
  Mode mode_;
  GdkWindow *sheet_;
  int cell_ = -1;
  int cell_x_ = 0, cell_y_ = 0;
  std::size_t next_ = 0;  // kChildren: which of the cell's kept windows comes next
  std::vector<std::vector<Made>> kept_;  // per cell
  std::vector<Made> current_;            // kDetached
  void free_windows(std::vector<Made> &windows);
};

// What a figure draws with: the cell's rectangle on the sheet, its state, its style and
// widget, and the windows of its own it may ask for.
struct Cell {
  GtkStyle *style;
  GtkWidget *widget;
  GtkStateType state;
  GdkWindow *window;  // the sheet
  int x, y, width, height;
  Styles *styles;
  Windows *windows;
};

using DrawFigure = void (*)(const Cell &cell);

struct Figure {
  const char *label;
  int width;
  int height;
  const char *class_path;   // as GTK names the widget's classes, for the style binding
  const char *widget_path;  // as GTK names the widget (NULL: the class path)
  DrawFigure draw;
};

// The rows of the sheet, from top to bottom.
std::span<const Figure> gallery();

inline constexpr GtkStateType kStates[] = {GTK_STATE_NORMAL, GTK_STATE_ACTIVE,
                                           GTK_STATE_PRELIGHT, GTK_STATE_SELECTED,
                                           GTK_STATE_INSENSITIVE};

}  // namespace preview

#endif
