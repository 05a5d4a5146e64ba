// The title buttons' glyphs: black strokes inside a 16 x 14 button of the engine, drawn
// with GDK's lines so that every window manager's theme shows the same pixels.
#ifndef BRINDLE_WM_GLYPHS_H
#define BRINDLE_WM_GLYPHS_H

#include <gdk/gdk.h>

namespace brindle_wm {

constexpr int kButtonWidth = 16;
constexpr int kButtonHeight = 14;

enum class Glyph { close, maximize, minimize, restore, menu, shade, stick, above };

// The glyph of a button whose top left corner is (x, y), in `gc`'s colour. A pressed
// button's glyph is drawn one pixel right and down, as the engine's pressed buttons move
// their contents.
void draw_glyph(GdkDrawable *drawable, GdkGC *gc, Glyph glyph, int x, int y);

// The glyph as insensitive text is drawn: a copy in `white` one pixel right and down
// under the glyph in `grey`.
void draw_glyph_insensitive(GdkDrawable *drawable, GdkGC *white, GdkGC *grey, Glyph glyph,
                            int x, int y);

}  // namespace brindle_wm

#endif
