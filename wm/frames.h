// The window frame of every manager's theme: the engine's raised box around the whole
// window with the title bar filled inside it, and the title buttons on the bar.
#ifndef BRINDLE_WM_FRAMES_H
#define BRINDLE_WM_FRAMES_H

#include <string>

#include "brindle/host.h"
#include "glyphs.h"

namespace brindle_wm {

constexpr int kBorder = 4;  // the bevel's two pixels and two of background
constexpr int kTitleHeight = 18;
constexpr int kTop = kBorder + kTitleHeight + 1;  // and a row of background under the title
constexpr int kButtonTop = kBorder + (kTitleHeight - kButtonHeight) / 2;
constexpr int kCloseGap = 2;  // between the close button and the others, and at the ends

enum class Press { normal, prelight, pressed, inactive };

// A button as each manager names its image or mask (nullptr: the manager has none).
// A toggled button (a window on every workspace, a shaded window) stays pressed in.
struct ButtonKind {
  const char *xfwm4, *metacity, *openbox;
  Glyph glyph;
  bool toggled;
};
inline constexpr ButtonKind kButtonKinds[] = {
    {"menu", "menu", nullptr, Glyph::menu, false},
    {"stick", "stick", "desk", Glyph::stick, false},
    {"stick-toggled", "unstick", "desk_toggled", Glyph::stick, true},
    {"shade", "shade", "shade", Glyph::shade, false},
    {"shade-toggled", "unshade", "shade_toggled", Glyph::shade, true},
    {"hide", "minimize", "iconify", Glyph::minimize, false},
    {"maximize", "maximize", "max", Glyph::maximize, false},
    {"maximize-toggled", "unmaximize", "max_toggled", Glyph::restore, false},
    {"close", "close", "close", Glyph::close, false},
    {nullptr, "above", nullptr, Glyph::above, false},
    {nullptr, "unabove", nullptr, Glyph::above, true},
};

// A button's states by their file names: on an active window, hovered, pressed, and on an
// inactive window.
struct ButtonLook {
  const char *name;
  Press press;
};
inline constexpr ButtonLook kButtonLooks[] = {
    {"active", Press::normal},
    {"prelight", Press::prelight},
    {"pressed", Press::pressed},
    {"inactive", Press::inactive},
};

// The frame of a window of width x height at (x, y): the raised box in the normal background, the
// title bar in the selection's colour when `active`, else in the insensitive colour.
void draw_frame(GtkStyle *style, GdkDrawable *drawable, int x, int y, int width, int height,
                bool active);

// A title button at (x, y): the engine's raised button, sunken while pressed or toggled,
// with its glyph, black on an active window and as insensitive text on an inactive one.
void draw_button(GtkStyle *style, GdkDrawable *drawable, int x, int y, const ButtonKind &kind,
                 Press press);

// The preview: a window in both states, at scale 2, the title in the X font named.
bool write_sheet(const std::string &path, GtkStyle *style, const std::string &font,
                 std::string *error);

}  // namespace brindle_wm

#endif
