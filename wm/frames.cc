/*
 * Paints window frames and title buttons with a GTK style, and draws a preview of both. A frame is
 * painted before its buttons, because its box and title fill cover the area they stand on. The
 * preview places an active window above an inactive one in a single pixmap, which is captured as
 * an image, doubled and written as a PNG.
 */
#include "frames.h"

#include "figure_image.h"

namespace brindle_wm {

namespace {

gchar *detail(const char *d) { return const_cast<gchar *>(d); }

}  // namespace

void draw_frame(GtkStyle *style, GdkDrawable *drawable, int x, int y, int width, int height,
                bool active) {
  gtk_paint_box(style, drawable, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, nullptr, nullptr,
                x, y, width, height);
  GdkGC *title = active ? style->bg_gc[GTK_STATE_SELECTED] : style->fg_gc[GTK_STATE_INSENSITIVE];
  gdk_draw_rectangle(drawable, title, TRUE, x + kBorder, y + kBorder, width - 2 * kBorder,
                     kTitleHeight);
}

void draw_button(GtkStyle *style, GdkDrawable *drawable, int x, int y, const ButtonKind &kind,
                 Press press) {
  // A toggled button takes the sunken edge and the shifted glyph but keeps the colours of its
  // press state: toggled and not pressed, it is sunken in the normal background.
  const bool in = press == Press::pressed || kind.toggled;
  const GtkStateType state = press == Press::pressed    ? GTK_STATE_ACTIVE
                             : press == Press::prelight ? GTK_STATE_PRELIGHT
                                                        : GTK_STATE_NORMAL;
  gtk_paint_box(style, drawable, state, in ? GTK_SHADOW_IN : GTK_SHADOW_OUT, nullptr, nullptr,
                detail("button"), x, y, kButtonWidth, kButtonHeight);
  const int shift = in ? 1 : 0;
  if (press == Press::inactive)
    draw_glyph_insensitive(drawable, style->white_gc, style->fg_gc[GTK_STATE_INSENSITIVE],
                           kind.glyph, x + shift, y + shift);
  else
    draw_glyph(drawable, style->black_gc, kind.glyph, x + shift, y + shift);
}

bool write_sheet(const std::string &path, GtkStyle *style, const std::string &font,
                 std::string *error) {
  constexpr int kWidth = 220, kHeight = 72, kGap = 8;
  const ButtonKind &menu = kButtonKinds[0];
  // Left to right: hide, maximize and close. These are positions in kButtonKinds, so reordering
  // that table changes the preview.
  const ButtonKind *right[] = {&kButtonKinds[5], &kButtonKinds[6], &kButtonKinds[8]};
  host::StyleRecipe recipe;
  recipe.font = font;
  GtkStyle *text = host::style_new(recipe);
  // The title in fg[SELECTED] on the active title, black on the inactive one's grey.
  const auto window = [&](GdkPixmap *pix, int left, int top, bool active) {
    draw_frame(style, pix, left, top, kWidth, kHeight, active);
    const Press press = active ? Press::normal : Press::inactive;
    draw_button(style, pix, left + kBorder + kCloseGap, top + kButtonTop, menu, press);
    // Placed from the right end: with left at 0, close is at 220 - 4 - 2 - 16 = 198, maximize at
    // 180 and hide at 164. The gap separates close from the others, which touch.
    int x = left + kWidth - kBorder - kCloseGap - kButtonWidth;
    for (int i = 2; i >= 0; --i, x -= kButtonWidth)
      draw_button(style, pix, x - (i == 2 ? 0 : kCloseGap), top + kButtonTop, *right[i], press);
    GdkGC *ink = active ? text->fg_gc[GTK_STATE_SELECTED] : text->fg_gc[GTK_STATE_NORMAL];
    const int line = text->font->ascent + text->font->descent;
    // GDK takes the baseline as y: with an ascent of 11 and a descent of 3, the text is centred at
    // top + 4 + 2 + 11.
    gdk_draw_string(pix, text->font, ink, left + kBorder + 2 * kCloseGap + kButtonWidth + 2,
                    top + kBorder + (kTitleHeight - line) / 2 + text->font->ascent,
                    active ? "Active window" : "Inactive window");
  };
  brindle_gtk3::Image sheet;
  const bool ok = brindle_gtk3::capture(
      "frames", kWidth + 2 * kGap, 2 * kHeight + 3 * kGap, false,
      [&](GdkPixmap *pix) {
        gdk_draw_rectangle(pix, style->bg_gc[GTK_STATE_NORMAL], TRUE, 0, 0, kWidth + 2 * kGap,
                           2 * kHeight + 3 * kGap);
        window(pix, kGap, kGap, true);
        window(pix, kGap, 2 * kGap + kHeight, false);
      },
      0, 0, kWidth + 2 * kGap, 2 * kHeight + 3 * kGap, &sheet, error);
  // The drawing callback uses this style, so it is released only once capture has returned,
  // whether that succeeded or not.
  host::style_unref(text);
  return ok && brindle_gtk3::write_png(path, brindle_gtk3::doubled(sheet), error);
}

}  // namespace brindle_wm
