// Arrows and separators of real GTK 3 widgets with the theme: each the engine's figure at
// its own size, sharp and centred in the box GTK gives it, whatever its size; and the
// scrollbar, combo box and scale of GTK 3 as the GTK 2 twin draws them, in two processes
// on one X server.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "run_program.h"
#include "xvfb.h"

namespace {

using Picture = std::vector<std::string>;

// The engine's figures: 'k' the ink (one colour, whichever the state gives it), 'g' the
// insensitive text colour, 'w' white, 'd' the dark shade, '.' any colour the picture does
// not name.
const Picture kDown = {"kkkkkkk", ".kkkkk.", "...k..."};
const Picture kUp = {"...k...", ".kkkkk.", "kkkkkkk"};
const Picture kRight = {"k..", "kk.", "kk.", "kkk", "kk.", "kk.", "k.."};
const Picture kLeft = {"..k", ".kk", ".kk", "kkk", ".kk", ".kk", "..k"};
const Picture kCombo = {"kkkkkkkkkkkkk", ".kkkkkkkkkkk.", "..kkkkkkkkk..", "...kkkkkkk...",
                        "....kkkkk....", ".....kkk.....", "......k......"};

// Insensitive as insensitive text: grey over a white copy one pixel right and down.
Picture embossed(const Picture &figure) {
  Picture out(figure.size() + 1, std::string(figure[0].size() + 1, '.'));
  for (std::size_t y = 0; y < figure.size(); ++y)
    for (std::size_t x = 0; x < figure[y].size(); ++x)
      if (figure[y][x] == 'k') out[y + 1][x + 1] = 'w';
  for (std::size_t y = 0; y < figure.size(); ++y)
    for (std::size_t x = 0; x < figure[y].size(); ++x)
      if (figure[y][x] == 'k') out[y][x] = 'g';
  return out;
}

// A combo box's groove, two pixels before its arrow, beside each row of it.
Picture after_groove(const Picture &arrow) {
  Picture out;
  for (const std::string &row : arrow) out.push_back("dw.." + row);
  return out;
}

struct Cell {
  int width = 0, height = 0;
  const unsigned char *rgb = nullptr;
  unsigned colour(int x, int y) const {
    const unsigned char *p = rgb + 3 * (y * width + x);
    return unsigned(p[0]) << 16 | unsigned(p[1]) << 8 | p[2];
  }
};

// Whether `picture` lies at (x, y) of the cell.
bool lies_at(const Cell &c, const Picture &picture, int x, int y) {
  const std::map<char, unsigned> named = {{'g', 0x808080}, {'w', 0xffffff}, {'d', 0x8b8b8b}};
  const int h = int(picture.size()), w = int(picture[0].size());
  if (x < 0 || y < 0 || x + w > c.width || y + h > c.height) return false;
  unsigned ink = 0;
  bool inked = false;
  std::vector<unsigned> used;
  for (int py = 0; py < h; ++py)
    for (int px = 0; px < w; ++px) {
      const char letter = picture[py][px];
      if (letter == 'k' && !inked) {
        ink = c.colour(x + px, y + py);
        inked = true;
      }
      if (letter != '.') used.push_back(letter == 'k' ? ink : named.at(letter));
    }
  for (int py = 0; py < h; ++py)
    for (int px = 0; px < w; ++px) {
      const char letter = picture[py][px];
      const unsigned got = c.colour(x + px, y + py);
      const bool ok = letter == '.' ? std::find(used.begin(), used.end(), got) == used.end()
                                    : got == (letter == 'k' ? ink : named.at(letter));
      if (!ok) return false;
    }
  return true;
}

// The cell as letters, for a failure's message.
std::string letters(const Cell &c) {
  std::string out;
  for (int y = 0; y < c.height; ++y, out += '\n')
    for (int x = 0; x < c.width; ++x) {
      const unsigned v = c.colour(x, y);
      out += v == 0 ? 'k' : v == 0xffffff ? 'w' : v == 0x808080 ? 'g' : v == 0x8b8b8b ? 'd'
           : v == 0xc6c6c6 ? '.' : '?';
    }
  return out;
}

enum class Centred { across_height, anywhere };

struct Expect {
  const char *cell;
  Picture picture;
  Centred centred;
  bool insensitive;  // an embossed picture: its figure is a pixel smaller each way
};

// The output's cells by name; they point into `output`, which must outlive them.
std::map<std::string, Cell> cells_of(const brindle::ProgramOutput &output) {
  std::vector<brindle::Cell> cells;
  std::string error;
  EXPECT_TRUE(brindle::split_cells(output, &cells, &error)) << error;
  std::map<std::string, Cell> by_name;
  for (const brindle::Cell &c : cells) by_name[c.name] = {c.width, c.height, c.rgb};
  return by_name;
}

brindle::ProgramOutput run(const char *program, const std::string &file) {
  const brindle::ProgramOutput out =
      brindle::run_program(program, std::string(BRINDLE_GLYPHS_DIR) + "/" + file);
  EXPECT_EQ(out.status, 0) << program << " failed (see its messages above)";
  return out;
}

TEST(Gtk3Glyphs, ArrowsAndSeparatorsAreTheEnginesFiguresCentredInTheirBoxes) {
  brindle::TestDisplay display;
  std::string error;
  ASSERT_TRUE(display.start_and_export(&error)) << error;
  const brindle::ProgramOutput gtk3 = run(BRINDLE_GLYPHS_GTK3, "glyphs-gtk3.rgb");
  std::map<std::string, Cell> cells = cells_of(gtk3);

  const Expect expected[] = {
      // Combo boxes taller than the arrow, of even and odd height: GTK 2's groove and
      // arrow, neither stretched nor blurred.
      {"combo-tall-even", after_groove(kCombo), Centred::across_height, false},
      {"combo-tall-odd", after_groove(kCombo), Centred::across_height, false},
      {"combo-insensitive", after_groove(embossed(kCombo)), Centred::across_height, true},
      // At its lower limit a spin button cannot go down.
      {"spin-button-at-its-limit", embossed(kDown), Centred::across_height, true},
      {"spin-button-at-its-limit", kUp, Centred::across_height, false},
      // The first tab is current: the notebook cannot scroll back.
      {"notebook-scrolling", embossed(kLeft), Centred::anywhere, true},
      {"notebook-scrolling", kRight, Centred::anywhere, false},
      {"expander-closed", kRight, Centred::across_height, false},
      {"expander-open", kDown, Centred::anywhere, false},
      {"submenu-item", kRight, Centred::across_height, false},
      {"submenu-item-highlighted", kRight, Centred::across_height, false},
      {"submenu-item-insensitive", embossed(kRight), Centred::across_height, true},
  };
  for (const Expect &e : expected) {
    SCOPED_TRACE(e.cell);
    ASSERT_EQ(cells.count(e.cell), 1u);
    const Cell &c = cells[e.cell];
    const int figure_height = int(e.picture.size()) - (e.insensitive ? 1 : 0);
    int found = 0;
    for (int y = 0; y < c.height; ++y) {
      if (e.centred == Centred::across_height && y != (c.height - figure_height) / 2) continue;
      for (int x = 0; x < c.width; ++x) found += lies_at(c, e.picture, x, y);
    }
    EXPECT_EQ(found, 1) << "the figure, centred as asked, in:\n" << letters(c);
  }
}

// A groove: dark then light, each line as long as the other, with its ends as hline and
// vline draw them; `across` its two lines run down the cell (a vertical groove).
struct Groove {
  int start, length;  // along the groove
  int at;             // the dark line's row or column
};

bool find_groove(const Cell &c, bool vertical, Groove *g) {
  const int lines = vertical ? c.width : c.height, along = vertical ? c.height : c.width;
  const auto at = [&](int line, int i) { return vertical ? c.colour(line, i) : c.colour(i, line); };
  for (int line = 0; line + 1 < lines; ++line) {
    // The longest run of dark pixels over light ones (or dark, at a groove's start).
    int best = 0, best_start = 0;
    for (int i = 0, run = 0; i < along; ++i) {
      const bool groove =
          at(line, i) == 0x8b8b8b && (at(line + 1, i) == 0xffffff || at(line + 1, i) == 0x8b8b8b);
      run = groove ? run + 1 : 0;
      if (run > best) {
        best = run;
        best_start = i - run + 1;
      }
    }
    if (best >= along / 2) {
      *g = {best_start, best, line};
      return true;
    }
  }
  return false;
}

TEST(Gtk3Glyphs, ToolBarAndTreeRowSeparatorsAreTheEnginesGroove) {
  brindle::TestDisplay display;
  std::string error;
  ASSERT_TRUE(display.start_and_export(&error)) << error;
  const brindle::ProgramOutput gtk3 = run(BRINDLE_GLYPHS_GTK3, "glyphs-gtk3.rgb");
  std::map<std::string, Cell> cells = cells_of(gtk3);

  // Across a horizontal tool bar, as far from its top as from its bottom; vline's ends:
  // both columns dark at the top, both light at the bottom.
  const Cell &bar = cells["tool-bar-separator"];
  Groove g;
  ASSERT_TRUE(find_groove(bar, true, &g)) << letters(bar);
  EXPECT_EQ(g.start, bar.height - (g.start + g.length + 1)) << letters(bar);
  EXPECT_EQ(bar.colour(g.at + 1, g.start), 0x8b8b8bu) << letters(bar);
  EXPECT_EQ(bar.colour(g.at, g.start + g.length), 0xffffffu) << letters(bar);
  EXPECT_EQ(bar.colour(g.at + 1, g.start + g.length), 0xffffffu) << letters(bar);

  // Between two 12-pixel rows, the separator row: its dark line across the row, the light
  // one (the list's white) below it.
  const Cell &tree = cells["tree-separator-row"];
  ASSERT_TRUE(find_groove(tree, false, &g)) << letters(tree);
  EXPECT_GE(g.length, tree.width - 2) << letters(tree);
  EXPECT_GE(g.at, 12) << letters(tree);
  EXPECT_LT(g.at, tree.height - 12) << letters(tree);
}

// Rows [from, to) of two cells, alike pixel for pixel.
void expect_rows_alike(const Cell &a, const Cell &b, int from, int to, const char *what) {
  ASSERT_EQ(a.width, b.width) << what;
  for (int y = from; y < to; ++y)
    for (int x = 0; x < a.width; ++x)
      if (a.colour(x, y) != b.colour(x, y)) {
        ADD_FAILURE() << what << " differs at " << x << ", " << y << "; GTK 2:\n"
                      << letters(a) << "GTK 3:\n" << letters(b);
        return;
      }
}

// The same widgets, at the same sizes, in GTK 2 with the twin and in GTK 3 with the sheet.
TEST(Gtk3Glyphs, ScrollbarComboAndScaleAreTheGtk2TwinsOwn) {
  brindle::TestDisplay display;
  std::string error;
  ASSERT_TRUE(display.start_and_export(&error)) << error;
  const brindle::ProgramOutput out2 = run(BRINDLE_GLYPHS_GTK2, "glyphs-gtk2.rgb");
  const brindle::ProgramOutput out3 = run(BRINDLE_GLYPHS_GTK3, "glyphs-gtk3.rgb");
  std::map<std::string, Cell> gtk2 = cells_of(out2), gtk3 = cells_of(out3);
  ASSERT_EQ(gtk2.size(), 3u);

  // Both steppers with their arrows and the trough around them; the sliders lie where
  // each toolkit puts them.
  const Cell &bar2 = gtk2["scrollbar"], &bar3 = gtk3["scrollbar"];
  ASSERT_EQ(bar2.height, bar3.height);
  expect_rows_alike(bar2, bar3, 0, 15, "the first stepper");
  expect_rows_alike(bar2, bar3, bar2.height - 15, bar2.height, "the last stepper");

  // The combo box: the frame, the groove and the arrow, all but the text's place.
  const Cell &combo2 = gtk2["combo"], &combo3 = gtk3["combo"];
  ASSERT_EQ(combo2.height, combo3.height);
  expect_rows_alike(combo2, combo3, 0, combo2.height, "the combo box");

  // The scale at its lower end: the slider inside the trough's sunken frame, which GTK 2
  // lays a pixel in (its focus line's room); compared across that pixel.
  const Cell &scale2 = gtk2["scale"], &scale3 = gtk3["scale"];
  ASSERT_EQ(scale2.width, scale3.width);
  for (int x : {0, 1, 10, scale3.width / 2, scale3.width - 2, scale3.width - 1}) {
    // GTK 2's frame is two pixels narrower: its ends one pixel in from each side.
    const int x2 = x < 2 ? x + 1 : x >= scale3.width - 2 ? x - 1 : x;
    std::string column2, column3;
    for (int y = 0; y < 2; ++y) {
      column2 += std::to_string(scale2.colour(x2, 1 + y)) + " ";
      column3 += std::to_string(scale3.colour(x, y)) + " ";
    }
    EXPECT_EQ(column2, column3) << "the trough's top at " << x;
  }
  // The slider's column span, from its light left edge to its black right one.
  const auto slider = [](const Cell &c, int y) {
    int left = -1, right = -1;
    for (int x = 0; x < c.width; ++x)
      if (c.colour(x, y) == 0xffffff && left < 0) left = x;
    for (int x = left; x >= 0 && x < c.width; ++x)
      if (c.colour(x, y) == 0) right = std::max(right, x);
    return std::pair{left, right};
  };
  const auto [left2, right2] = slider(scale2, scale2.height / 2);
  EXPECT_EQ(std::pair(left2 - 1, right2 - 1), slider(scale3, scale3.height / 2))
      << "from the frame's left edge; GTK 2:\n" << letters(scale2) << "GTK 3:\n" << letters(scale3);
}

}  // namespace
