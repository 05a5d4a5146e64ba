// The arrows and separators of real widgets the GTK 3 theme is tested on, and the sizes of
// the widgets compared with the GTK 2 twin's, which its program lays out alike.
#ifndef BRINDLE_GTK3_TESTS_GLYPHS_H
#define BRINDLE_GTK3_TESTS_GLYPHS_H

namespace brindle_gtk3 {

enum class Glyph {
  combo_tall_even, combo_tall_odd, combo_insensitive, spin_at_limit, notebook_scrolling,
  expander_closed, expander_open, toolbar_separator, tree_separator_row,
  submenu_item, submenu_item_highlighted, submenu_item_insensitive,
  // Also drawn by the GTK 2 twin's program.
  stepper, combo, scale
};

struct GlyphCase {
  Glyph glyph;
  const char *name;
};

inline constexpr GlyphCase kGlyphs[] = {
    {Glyph::combo_tall_even, "combo-tall-even"},
    {Glyph::combo_tall_odd, "combo-tall-odd"},
    {Glyph::combo_insensitive, "combo-insensitive"},
    {Glyph::spin_at_limit, "spin-button-at-its-limit"},
    {Glyph::notebook_scrolling, "notebook-scrolling"},
    {Glyph::expander_closed, "expander-closed"},
    {Glyph::expander_open, "expander-open"},
    {Glyph::toolbar_separator, "tool-bar-separator"},
    {Glyph::tree_separator_row, "tree-separator-row"},
    {Glyph::submenu_item, "submenu-item"},
    {Glyph::submenu_item_highlighted, "submenu-item-highlighted"},
    {Glyph::submenu_item_insensitive, "submenu-item-insensitive"},
    {Glyph::stepper, "scrollbar"},
    {Glyph::combo, "combo"},
    {Glyph::scale, "scale"},
};

inline constexpr int kCompareScrollbarLength = 80;
inline constexpr int kCompareComboWidth = 80, kCompareComboHeight = 29;
inline constexpr int kCompareScaleLength = 80;

}  // namespace brindle_gtk3

#endif
