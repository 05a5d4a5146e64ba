// The sheet's layout and its drawing: background, state names, row labels, figures.

#include "sheet.h"

#include "brindle/host.h"

namespace preview {

// The spare space is halved on both sides. A figure 40 wide and 20 high in column 1 starts at x =
// 8 + 120 + 112 + 36 = 276, and 5 below the top of its 30-pixel band.
Rect Layout::cell(std::size_t row, std::size_t column) const {
  const Figure &figure = gallery()[row];
  const int band = figure.height + kRowGap;
  return Rect{kMargin + kLabelWidth + static_cast<int>(column) * kColumnWidth +
                  (kColumnWidth - figure.width) / 2,
              row_top[row] + (band - figure.height) / 2, figure.width, figure.height};
}

Layout layout() {
  Layout l;
  // With five states this is 16 + 120 + 560 = 696 pixels.
  l.width = 2 * kMargin + kLabelWidth + static_cast<int>(std::size(kStates)) * kColumnWidth;
  int top = kHeaderHeight;
  for (const Figure &figure : gallery()) {
    l.row_top.push_back(top);
    top += figure.height + kRowGap;
  }
  l.height = top + kMargin;
  return l;
}

namespace {

// Sheet labels are the sheet's own text, drawn with the window style's font and
// foreground colour, not through the engine.
void sheet_text(GdkWindow *sheet, GtkStyle *style, int x, int y, int height, const char *text) {
  // gdk_draw_string places text by its baseline, so the ascent is added after centring: height 30,
  // ascent 10 and descent 3 put the baseline at y + 18.
  const int line = style->font->ascent + style->font->descent;
  gdk_draw_string(sheet, style->font, style->fg_gc[GTK_STATE_NORMAL], x,
                  y + (height - line) / 2 + style->font->ascent, text);
}

}  // namespace

bool draw_sheet(GdkWindow *sheet, Styles &styles, Windows &windows, std::string *error) {
  const Layout l = layout();
  GtkStyle *window_style = styles.get("GtkWindow");
  // The whole sheet is painted over first, so a redraw starts from a clean ground.
  gdk_draw_rectangle(sheet, window_style->bg_gc[GTK_STATE_NORMAL], TRUE, 0, 0, l.width,
                     l.height);
  for (std::size_t column = 0; column < std::size(kStates); ++column) {
    const char *name = host::kStateNames[column];
    const int x = kMargin + kLabelWidth + static_cast<int>(column) * kColumnWidth +
                  (kColumnWidth - gdk_string_width(window_style->font, name)) / 2;
    // The names get the band from y = 4 to 24, where the first row begins.
    sheet_text(sheet, window_style, x, kMargin / 2, kHeaderHeight - kMargin / 2, name);
  }
  const auto figures = gallery();
  for (std::size_t row = 0; row < figures.size(); ++row) {
    const Figure &figure = figures[row];
    sheet_text(sheet, window_style, kMargin, l.row_top[row], figure.height + kRowGap,
               figure.label);
    GtkStyle *style = styles.get(figure.class_path, figure.widget_path);
    GtkWidget *widget = styles.widget(figure.class_path);
    for (std::size_t column = 0; column < std::size(kStates); ++column) {
      const Rect r = l.cell(row, column);
      // The index is the same for a cell on every redraw, so its kept windows are found again: row
      // 2, column 3 is 13.
      windows.begin_cell(static_cast<int>(row * std::size(kStates) + column), r.x, r.y);
      const Cell cell{style, widget, kStates[column], sheet, r.x, r.y, r.width, r.height,
                      &styles, &windows};
      figure.draw(cell);
      if (!windows.end_cell(error)) return false;
    }
  }
  return true;
}

}  // namespace preview
