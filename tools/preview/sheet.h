// The preview sheet: a row per figure of the gallery, a column per widget state, labelled
// in the style's font; its layout follows from the gallery table alone.
#ifndef BRINDLE_PREVIEW_SHEET_H
#define BRINDLE_PREVIEW_SHEET_H

#include <cstddef>
#include <string>
#include <vector>

#include "gallery.h"

namespace preview {

inline constexpr int kMargin = 8;         // around the sheet
inline constexpr int kLabelWidth = 120;   // the column of row labels
inline constexpr int kColumnWidth = 112;  // each state's column
inline constexpr int kHeaderHeight = 24;  // the row of state names
inline constexpr int kRowGap = 10;        // added to each figure's height

struct Rect {
  int x, y, width, height;
};

struct Layout {
  int width = 0;
  int height = 0;
  std::vector<int> row_top;  // the top of each row's band
  // Where the figure of `row` is drawn in the column of kStates[column]: centred in its
  // band and column.
  Rect cell(std::size_t row, std::size_t column) const;
};

Layout layout();

// Draws the sheet onto `sheet`, a pixmap or a window of layout()'s size. False and why
// when a figure's own window could not be put into the sheet.
bool draw_sheet(GdkWindow *sheet, Styles &styles, Windows &windows, std::string *error);

}  // namespace preview

#endif
