// The figures both sides of the GTK 3 pixel test draw: real GTK 3 widgets with the theme,
// and the GTK+ 1.2 engine's figures for the same widgets through the stand-in host. Each
// figure is a cell of the given size, cut from the window around the widget (its margins
// included) and drawn on the window's background.
#ifndef BRINDLE_GTK3_TESTS_FIGURES_H
#define BRINDLE_GTK3_TESTS_FIGURES_H

namespace brindle_gtk3 {

enum class Figure {
  button_raised, button_prelight, button_pressed, button_insensitive, button_toggled, button_default,
  button_flat, button_flat_prelight,
  entry, entry_insensitive,
  check_off, check_on, check_on_prelight, check_on_insensitive, check_mixed,
  radio_off, radio_on, radio_on_insensitive,
  scrollbar_vertical, scrollbar_horizontal, scale_horizontal, scale_vertical,
  progress, notebook, notebook_left, notebook_bottom, menu_bar_item, frame_etched, frame_in,
  separator_horizontal, separator_vertical, paned_handle, tree_row_selected,
  // Pop-ups: their own top-level windows.
  menu, tooltip
};

struct FigureSize {
  Figure figure;
  const char *name;
  int width;
  int height;
};

inline constexpr FigureSize kFigures[] = {
    {Figure::button_raised, "button-raised", 40, 28},
    {Figure::button_prelight, "button-prelight", 40, 28},
    {Figure::button_pressed, "button-pressed", 40, 28},
    {Figure::button_insensitive, "button-insensitive", 40, 28},
    {Figure::button_toggled, "toggle-button-on", 40, 28},
    {Figure::button_default, "button-default", 48, 36},
    {Figure::button_flat, "button-flat", 40, 28},
    {Figure::button_flat_prelight, "button-flat-prelight", 40, 28},
    {Figure::entry, "entry", 60, 22},
    {Figure::entry_insensitive, "entry-insensitive", 60, 22},
    {Figure::check_off, "check-off", 16, 16},
    {Figure::check_on, "check-on", 16, 16},
    {Figure::check_on_prelight, "check-on-prelight", 16, 16},
    {Figure::check_on_insensitive, "check-on-insensitive", 16, 16},
    {Figure::check_mixed, "check-mixed", 16, 16},
    {Figure::radio_off, "radio-off", 15, 15},
    {Figure::radio_on, "radio-on", 15, 15},
    {Figure::radio_on_insensitive, "radio-on-insensitive", 15, 15},
    {Figure::scrollbar_vertical, "scrollbar-vertical", 15, 80},
    {Figure::scrollbar_horizontal, "scrollbar-horizontal", 80, 15},
    {Figure::scale_horizontal, "scale-horizontal", 80, 15},
    {Figure::scale_vertical, "scale-vertical", 15, 80},
    {Figure::progress, "progress-bar", 80, 14},
    {Figure::notebook, "notebook", 90, 50},
    {Figure::notebook_left, "notebook-tabs-left", 90, 50},
    {Figure::notebook_bottom, "notebook-tabs-bottom", 90, 50},
    {Figure::menu_bar_item, "menu-bar-item-selected", 80, 22},
    {Figure::frame_etched, "frame-etched-in", 40, 30},
    {Figure::frame_in, "scrolled-window-sunken", 40, 30},
    {Figure::separator_horizontal, "separator-horizontal", 40, 2},
    {Figure::separator_vertical, "separator-vertical", 2, 40},
    {Figure::paned_handle, "paned-handle", 12, 30},
    {Figure::tree_row_selected, "tree-row-selected-unfocused", 42, 24},
    {Figure::menu, "menu-item-selected-and-separator", 92, 46},
    {Figure::tooltip, "tooltip", 42, 22},
};

// Where GTK 3 lays the parts the figure's size does not fix: the scrollbars' and scales'
// sliders (from the value and page the widgets are given), the progress bar's bar (half
// of the trough's inside) and the notebook's tabs.
inline constexpr int kScrollbarValue = 20, kScrollbarPage = 25;  // of 0 to 100
inline constexpr int kScrollbarSliderStart = 23, kScrollbarSliderLength = 15;
inline constexpr int kScaleValue = 50;  // of 0 to 100
inline constexpr int kScaleSliderStart = 24;
inline constexpr int kProgressBar = 37;   // pixels of the 74 inside the trough
inline constexpr int kTabWidth = 32;      // each tab, its label 16 x 8
inline constexpr int kTabLabelWidth = 16, kTabLabelHeight = 8;
inline constexpr int kMenuItemWidth = 30; // the highlighted item, two pixels in
// A menu's items hold children of this size; a tooltip's content is of this size.
inline constexpr int kMenuChildWidth = 40, kMenuChildHeight = 10;
inline constexpr int kMenuItemHeight = 18, kMenuSeparatorTop = 22;  // from the menu's top
inline constexpr int kTooltipWidth = 30, kTooltipHeight = 10;

}  // namespace brindle_gtk3

#endif
