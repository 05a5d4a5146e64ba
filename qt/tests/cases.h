// The widgets and states of the Qt pixel test: each drawn by the Qt style in Qt 5 and
// Qt 6 (qt_pixels_test.cc), and by the GTK+ 1.2 engine through the stand-in host with the
// calls GTK+ 1.2's widgets make at the same size and state (reference.cc). A cell is the
// widget's rectangle on the window's background.
#ifndef BRINDLE_QT_TESTS_CASES_H
#define BRINDLE_QT_TESTS_CASES_H

namespace brindle_qt_test {

enum class Case {
  button, button_prelight, button_pressed, button_insensitive, button_focused, button_default,
  check_off, check_on, check_pressed, check_mixed, check_on_insensitive, check_mixed_insensitive,
  radio_off, radio_on, radio_on_insensitive,
  scroll_bar_vertical, scroll_bar_horizontal, scroll_bar_stepper_pressed, scroll_bar_at_start,
  scroll_bar_insensitive,
  slider_horizontal, slider_vertical, slider_ticks_both, slider_ticks_left, progress_bar, spin_box, combo_box, combo_box_editable,
  tabs, tabs_bottom, menu_bar_item_open, menu, header_sorted, selection_focused, selection_unfocused,
  tool_tip, frame_sunken, group_box, splitter, tool_button_prelight, arrow_insensitive, arrow_small,
  separator
};

struct CaseSize {
  Case id;
  const char *name;
  int width;
  int height;
};

inline constexpr CaseSize kCases[] = {
    {Case::button, "button", 40, 28},
    {Case::button_prelight, "button-prelight", 40, 28},
    {Case::button_pressed, "button-pressed", 40, 28},
    {Case::button_insensitive, "button-insensitive", 40, 28},
    {Case::button_focused, "button-focused", 40, 28},
    {Case::button_default, "button-default", 48, 36},
    {Case::check_off, "check-off", 20, 16},
    {Case::check_on, "check-on", 20, 16},
    {Case::check_pressed, "check-pressed", 20, 16},
    {Case::check_mixed, "check-mixed", 20, 16},
    {Case::check_on_insensitive, "check-on-insensitive", 20, 16},
    {Case::check_mixed_insensitive, "check-mixed-insensitive", 20, 16},
    {Case::radio_off, "radio-off", 20, 16},
    {Case::radio_on, "radio-on", 20, 16},
    {Case::radio_on_insensitive, "radio-on-insensitive", 20, 16},
    {Case::scroll_bar_vertical, "scroll-bar-vertical", 15, 80},
    {Case::scroll_bar_horizontal, "scroll-bar-horizontal", 80, 15},
    {Case::scroll_bar_stepper_pressed, "scroll-bar-stepper-pressed", 15, 80},
    {Case::scroll_bar_at_start, "scroll-bar-at-start", 15, 80},
    {Case::scroll_bar_insensitive, "scroll-bar-insensitive", 15, 80},
    {Case::slider_horizontal, "slider-horizontal", 80, 15},
    {Case::slider_vertical, "slider-vertical", 15, 80},
    {Case::slider_ticks_both, "slider-ticks-both-sides", 80, 25},
    {Case::slider_ticks_left, "slider-ticks-left", 20, 80},
    {Case::progress_bar, "progress-bar", 80, 14},
    {Case::spin_box, "spin-box", 60, 22},
    {Case::combo_box, "combo-box", 60, 22},
    {Case::combo_box_editable, "combo-box-editable", 60, 22},
    {Case::tabs, "tabs", 90, 50},
    {Case::tabs_bottom, "tabs-bottom", 90, 50},
    {Case::menu_bar_item_open, "menu-bar-item-open", 40, 22},
    {Case::menu, "menu-item-selected-and-separator", 92, 30},
    {Case::header_sorted, "header-sorted-up", 60, 22},
    {Case::selection_focused, "selection-focused", 42, 24},
    {Case::selection_unfocused, "selection-unfocused", 42, 24},
    {Case::tool_tip, "tool-tip", 42, 22},
    {Case::frame_sunken, "frame-sunken", 40, 30},
    {Case::group_box, "group-box-untitled", 40, 30},
    {Case::splitter, "splitter-handle", 12, 30},
    {Case::tool_button_prelight, "tool-button-auto-raise-prelight", 24, 24},
    {Case::arrow_insensitive, "arrow-insensitive", 11, 11},
    {Case::arrow_small, "arrow-in-a-menu-indicators-box", 7, 7},
    {Case::separator, "separator", 40, 2},
};

// Where the parts lie that the cell's size does not fix, as GTK+ 1.2 lays them for the
// values the widgets are given: the scroll bars' sliders (value 20 of 0 to 100, a page of
// 25; at the start, value 0), the scales' (value 50), the progress bar's indicator (half of the trough's inside),
// the tabs (two, 32 pixels wide, the first selected, 20 high) and the menu's items.
inline constexpr int kScrollValue = 20, kScrollPage = 25;
inline constexpr int kScrollSliderStart = 21, kScrollSliderLength = 10;
inline constexpr int kScaleValue = 50, kScaleSliderStart = 24;
// Scales with tick marks every 25 of the 0 to 100: 5 pixels of room for the marks on each
// side that has them; a mark where the slider's middle column stands at its value, 2 +
// value * 45 / 100 rounded down + 15 pixels along (upside down, vertically: the same places).
inline constexpr int kTickInterval = 25, kTickRoom = 5;
inline constexpr int kTickPlaces[] = {17, 28, 39, 50, 62};
inline constexpr int kProgressValue = 50, kProgressBar = 38;
inline constexpr int kTabWidth = 32, kTabHeight = 20;
inline constexpr int kMenuItemHeight = 18, kMenuSeparatorHeight = 6;

// Resize grips: each drawn by the Qt style and by the GTK 2 twin (grips2.cc), whose grip
// figure both share, across the corner named.
enum class GripCorner { top_left, top_right, bottom_left, bottom_right };

struct GripCase {
  const char *name;
  int width;
  int height;
  GripCorner corner;
};

inline constexpr GripCase kGrips[] = {
    {"grip-bottom-right", 13, 13, GripCorner::bottom_right},
    {"grip-bottom-left", 13, 13, GripCorner::bottom_left},
    {"grip-top-left-wide", 20, 11, GripCorner::top_left},
    {"grip-top-right-tall", 11, 20, GripCorner::top_right},
    {"grip-bottom-right-large", 40, 40, GripCorner::bottom_right},
};

}  // namespace brindle_qt_test

#endif
