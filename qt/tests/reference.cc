// The GTK+ 1.2 side of the Qt pixel test: the engine's figure for each case of cases.h,
// drawn through the stand-in host with the calls, details, states and rectangles GTK+ 1.2's
// widgets use, in the theme's colours, by the engine built with the twins' indicators and
// arrows. Writes the cells for run_program.

#include <cstdio>
#include <string>
#include <vector>

#include "brindle/host.h"
#include "cases.h"
#include "colour_table.h"

namespace {

using namespace brindle_qt_test;

// GTK+ 1.2's paint calls take the detail as a plain gchar pointer, so the const of a literal is
// cast away here. The text must not be written through the result.
gchar *detail(const char *d) { return const_cast<gchar *>(d); }

// A cell's pixels, drawn into a pixmap on the style's background.
template <typename Draw>
std::vector<std::uint32_t> drawn(int width, int height, GtkStyle *style, Draw draw) {
  // The whole pixmap takes the style's NORMAL background first, so a pixel the figure leaves alone
  // compares as background. The pixels are copied out before the pixmap is freed, and come back
  // row by row, which scale relies on to index them.
  GdkPixmap *pix = host::pixmap_new(width, height);
  host::drawable_fill(pix, host::rgb_of(style->bg[GTK_STATE_NORMAL]));
  draw(pix);
  std::vector<std::uint32_t> pixels = host::read_pixels(pix, 0, 0, width, height);
  host::drawable_free(pix);
  return pixels;
}

// main fills this once and keeps ownership: the three styles are the loaded theme's and last until
// it is unloaded, and the progress widget is freed separately, before that.
struct Styles {
  GtkStyle *main, *menu, *tooltips;
  GtkWidget *progress;
};

// A partly checked indicator is GTK_SHADOW_ETCHED_IN, as the GTK 2 twin is asked for it.
void check(GdkPixmap *p, GtkStyle *s, GtkStateType state, GtkShadowType shadow) {
  gtk_paint_check(s, p, state, shadow, nullptr, nullptr, detail("checkbutton"), 3, 3, 10, 10);
}

// The shadow says whether the button is on (IN) or off (OUT), and the state says whether it is
// pressed or insensitive. The 10 by 10 figure covers pixels 3 to 12 each way.
void option(GdkPixmap *p, GtkStyle *s, GtkStateType state, GtkShadowType shadow) {
  gtk_paint_option(s, p, state, shadow, nullptr, nullptr, detail("radiobutton"), 3, 3, 10, 10);
}

void arrow(GdkPixmap *p, GtkStyle *s, GtkStateType state, const char *d, GtkArrowType type,
           int x, int y, int size) {
  gtk_paint_arrow(s, p, state, GTK_SHADOW_OUT, nullptr, nullptr, detail(d), type, FALSE, x, y,
                  size, size);
}

// No area and no widget are passed. A figure that depends on its widget, as the progress bar's
// does, has to call gtk_paint_box directly.
void box(GdkPixmap *p, GtkStyle *s, GtkStateType state, GtkShadowType shadow, const char *d,
         int x, int y, int w, int h) {
  gtk_paint_box(s, p, state, shadow, nullptr, nullptr, detail(d), x, y, w, h);
}

// GtkScrollbar: its dithered trough, the steppers two pixels in at both ends, the slider.
std::vector<std::uint32_t> scroll_bar(const CaseSize &c, GtkStyle *s, bool vertical,
                                      GtkStateType up, GtkStateType down, GtkStateType slider,
                                      int slider_start = kScrollSliderStart) {
  const char *d = vertical ? "vscrollbar" : "hscrollbar";
  // The far stepper is 11 pixels long and stops two short of the end. With a bar 100 long it
  // starts at 87 and covers 87 to 97, leaving 98 and 99 to the trough's edge.
  const int far = (vertical ? c.height : c.width) - 13;
  // Turns a distance along the bar into x and y, with the other coordinate fixed at 2, so one set
  // of calls serves both directions.
  const auto xy = [&](int along) { return vertical ? std::pair{2, along} : std::pair{along, 2}; };
  const auto stepper = [&](GdkPixmap *p, GtkStateType state, int along, GtkArrowType type) {
    const auto [x, y] = xy(along);
    // The shadow follows from the state: an ACTIVE stepper is sunk, while a normal or insensitive
    // one stays raised.
    gtk_paint_arrow(s, p, state, state == GTK_STATE_ACTIVE ? GTK_SHADOW_IN : GTK_SHADOW_OUT,
                    nullptr, nullptr, detail(d), type, TRUE, x, y, 11, 11);
  };
  return drawn(c.width, c.height, s, [&](GdkPixmap *p) {
    // The trough covers the whole cell, so it must be painted before the steppers and the slider
    // that lie on it.
    box(p, s, GTK_STATE_ACTIVE, GTK_SHADOW_IN, "trough", 0, 0, c.width, c.height);
    stepper(p, up, 2, vertical ? GTK_ARROW_UP : GTK_ARROW_LEFT);
    stepper(p, down, far, vertical ? GTK_ARROW_DOWN : GTK_ARROW_RIGHT);
    const auto [x, y] = xy(slider_start);
    box(p, s, slider, GTK_SHADOW_OUT, "slider", x, y, vertical ? 11 : kScrollSliderLength,
        vertical ? kScrollSliderLength : 11);
  });
}

// GtkScale: the trough's window, and the slider's window of its own, whose origin its
// figure is placed from, two pixels in.
// `across` pixels of room before the trough; tick marks, a dark line each, in the room
// beside it less a pixel's gap.
std::vector<std::uint32_t> scale(const CaseSize &c, GtkStyle *s, bool vertical, int across = 0,
                                 bool ticks_before = false, bool ticks_after = false) {
  // The trough and the ticks are drawn into the cell itself. The slider is drawn apart, at origin
  // 0, 0 of its own pixmap, and copied in afterwards, so anything its figure works out from its
  // origin comes out as in a window of its own.
  std::vector<std::uint32_t> cell = drawn(c.width, c.height, s, [&](GdkPixmap *p) {
    if (vertical)
      box(p, s, GTK_STATE_ACTIVE, GTK_SHADOW_IN, "trough", across, 0, 15, c.height);
    else
      box(p, s, GTK_STATE_ACTIVE, GTK_SHADOW_IN, "trough", 0, across, c.width, 15);
    // The last pixel across the scale, where the ticks after the trough end. With across at 6 the
    // trough covers 6 to 20, the ticks before it run from 0 to 4 and those after it start at 22,
    // so 5 and 21 stay blank.
    const int far = (vertical ? c.width : c.height) - 1;
    for (int along : kTickPlaces) {
      const auto line = [&](int from, int to) {
        if (vertical)
          gdk_draw_line(p, s->dark_gc[GTK_STATE_NORMAL], from, along, to, along);
        else
          gdk_draw_line(p, s->dark_gc[GTK_STATE_NORMAL], along, from, along, to);
      };
      if (ticks_before) line(0, across - 2);
      if (ticks_after) line(across + 15 + 1, far);
    }
  });
  // The slider is 31 along and 11 across. Two pixels in from each side of the 15 pixel trough
  // leaves just those 11.
  const int w = vertical ? 11 : 31, h = vertical ? 31 : 11;
  const int x = vertical ? across + 2 : kScaleSliderStart;
  const int y = vertical ? kScaleSliderStart : across + 2;
  const std::vector<std::uint32_t> slider = drawn(w, h, s, [&](GdkPixmap *p) {
    gtk_paint_slider(s, p, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, nullptr,
                     detail(vertical ? "vscale" : "hscale"), 0, 0, w, h,
                     vertical ? GTK_ORIENTATION_VERTICAL : GTK_ORIENTATION_HORIZONTAL);
  });
  // Overwrites the trough with the slider's pixels, background included. The slider must lie
  // wholly inside the cell, since the index is not checked. In a cell 100 wide with the slider at
  // 20, 2, its row 1, column 3 lands at 3 * 100 + 23 = 323.
  for (int row = 0; row < h; ++row)
    for (int col = 0; col < w; ++col)
      cell[static_cast<std::size_t>((y + row) * c.width + x + col)] =
          slider[static_cast<std::size_t>(row * w + col)];
  return cell;
}

// GtkButton: the box one pixel inside the allocation, the focus on its outermost ring.
std::vector<std::uint32_t> button(const CaseSize &c, GtkStyle *s, GtkStateType state,
                                  GtkShadowType shadow, bool focus = false) {
  return drawn(c.width, c.height, s, [&](GdkPixmap *p) {
    // The one pixel left free all round is where the focus goes. It stays background when there is
    // none, so the box has the same place in both cases.
    box(p, s, state, shadow, "button", 1, 1, c.width - 2, c.height - 2);
    if (focus)
      gtk_paint_focus(s, p, nullptr, nullptr, detail("button"), 0, 0, c.width - 1, c.height - 1);
  });
}

// GtkNotebook: the page's frame open under the current tab, the other tab in ACTIVE
// standing back from the page, the current tab last, reaching two pixels into the frame.
std::vector<std::uint32_t> tabs(const CaseSize &c, GtkStyle *s, bool bottom) {
  if (bottom)
    return drawn(c.width, c.height, s, [&](GdkPixmap *p) {
      // The page's height, two more than the cell less the tab, so that the two overlap. With a
      // cell 60 high and tabs of 20 the page is 42 high, and the current tab starts at 40 and ends
      // on the cell's last row.
      const int page = c.height - kTabHeight + 2;
      gtk_paint_box_gap(s, p, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, nullptr,
                        detail("notebook"), 0, 0, c.width, page, GTK_POS_BOTTOM, 0, kTabWidth);
      // The other tab starts where the page ends and is five shorter than the current one: in the
      // same example it covers rows 42 to 56, three short of the bottom. GTK_POS_TOP names the
      // tab's open side, the one towards the page.
      gtk_paint_extension(s, p, GTK_STATE_ACTIVE, GTK_SHADOW_OUT, nullptr, nullptr, detail("tab"),
                          kTabWidth, page, kTabWidth, kTabHeight - 5, GTK_POS_TOP);
      gtk_paint_extension(s, p, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, nullptr, detail("tab"),
                          0, page - 2, kTabWidth, kTabHeight, GTK_POS_TOP);
    });
  return drawn(c.width, c.height, s, [&](GdkPixmap *p) {
    // The page starts two rows above the current tab's lower end. With tabs of 20 it starts at 18,
    // the other tab covers 3 to 17 and just meets it, and the current tab covers 0 to 19.
    const int top = kTabHeight - 2;
    gtk_paint_box_gap(s, p, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, nullptr,
                      detail("notebook"), 0, top, c.width, c.height - top, GTK_POS_TOP, 0,
                      kTabWidth);
    gtk_paint_extension(s, p, GTK_STATE_ACTIVE, GTK_SHADOW_OUT, nullptr, nullptr, detail("tab"),
                        kTabWidth, 3, kTabWidth, kTabHeight - 5, GTK_POS_BOTTOM);
    // Painted last, so that its open lower side covers the page's top edge in the two rows they
    // share.
    gtk_paint_extension(s, p, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, nullptr, detail("tab"),
                        0, 0, kTabWidth, kTabHeight, GTK_POS_BOTTOM);
  });
}

std::vector<std::uint32_t> menu(const CaseSize &c, GtkStyle *m) {
  return drawn(c.width, c.height, m, [&](GdkPixmap *p) {
    box(p, m, GTK_STATE_NORMAL, GTK_SHADOW_OUT, "menu", 0, 0, c.width, c.height);
    box(p, m, GTK_STATE_PRELIGHT, GTK_SHADOW_OUT, "menuitem", 2, 2, c.width - 4, kMenuItemHeight);
    // The arguments are the first x, the last x and then y. The line is centred as two pixels
    // thick: with an item of 20 and a separator of 8, y is 2 + 20 + 3 = 25, leaving three rows
    // above and three below.
    gtk_paint_hline(m, p, GTK_STATE_NORMAL, nullptr, nullptr, detail("menuitem"), 2, c.width - 3,
                    2 + kMenuItemHeight + (kMenuSeparatorHeight - 2) / 2);
  });
}

// Draws the check, radio and plain arrow cases. Other ids give an empty vector, which cell takes
// as the sign to try bars.
std::vector<std::uint32_t> indicator(const CaseSize &c, const Styles &st) {
  GtkStyle *s = st.main;
  const GtkStateType n = GTK_STATE_NORMAL, off = GTK_STATE_INSENSITIVE;
  const auto checked = [&](GtkStateType state, GtkShadowType shadow) {
    return drawn(c.width, c.height, s, [&](GdkPixmap *p) { check(p, s, state, shadow); });
  };
  const auto radio = [&](GtkStateType state, GtkShadowType shadow) {
    return drawn(c.width, c.height, s, [&](GdkPixmap *p) { option(p, s, state, shadow); });
  };
  switch (c.id) {
    case Case::check_off: return checked(n, GTK_SHADOW_OUT);
    case Case::check_on: return checked(n, GTK_SHADOW_IN);
    // Pressed but not checked: ACTIVE carries the press, and the shadow stays OUT because the box
    // is still off.
    case Case::check_pressed: return checked(GTK_STATE_ACTIVE, GTK_SHADOW_OUT);
    case Case::check_mixed: return checked(n, GTK_SHADOW_ETCHED_IN);
    case Case::check_on_insensitive: return checked(off, GTK_SHADOW_IN);
    case Case::check_mixed_insensitive: return checked(off, GTK_SHADOW_ETCHED_IN);
    case Case::radio_off: return radio(n, GTK_SHADOW_OUT);
    case Case::radio_on: return radio(n, GTK_SHADOW_IN);
    case Case::radio_on_insensitive: return radio(off, GTK_SHADOW_IN);
    case Case::arrow_insensitive:
      return drawn(c.width, c.height, s,
                   [&](GdkPixmap *p) { arrow(p, s, off, "arrow", GTK_ARROW_DOWN, 0, 0, 11); });
    case Case::arrow_small:
      // The arrow of a box the frame's thickness larger all round: it fills the cell.
      return drawn(c.width, c.height, s,
                   [&](GdkPixmap *p) { arrow(p, s, n, "arrow", GTK_ARROW_DOWN, -2, -2, 11); });
    default:
      return {};
  }
}

std::vector<std::uint32_t> bars(const CaseSize &c, const Styles &st) {
  GtkStyle *s = st.main;
  const int w = c.width, h = c.height;
  const GtkStateType n = GTK_STATE_NORMAL;
  switch (c.id) {
    case Case::scroll_bar_vertical: return scroll_bar(c, s, true, n, n, n);
    case Case::scroll_bar_horizontal: return scroll_bar(c, s, false, n, n, n);
    case Case::scroll_bar_stepper_pressed: return scroll_bar(c, s, true, n, GTK_STATE_ACTIVE, n);
    case Case::scroll_bar_at_start:
      // At the start of its range the slider touches the upper stepper, which covers 2 to 12, so
      // it begins at 13. That stepper is insensitive, as there is nowhere further up to go.
      return scroll_bar(c, s, true, GTK_STATE_INSENSITIVE, n, n, 13);
    case Case::scroll_bar_insensitive: {
      const GtkStateType off = GTK_STATE_INSENSITIVE;
      return scroll_bar(c, s, true, off, off, off);
    }
    case Case::slider_horizontal: return scale(c, s, false);
    case Case::slider_vertical: return scale(c, s, true);
    case Case::slider_ticks_both: return scale(c, s, false, kTickRoom, true, true);
    // On a vertical scale the room before the trough is at its left, so ticks_before alone gives
    // ticks on the left.
    case Case::slider_ticks_left: return scale(c, s, true, kTickRoom, true, false);
    case Case::progress_bar:
      return drawn(w, h, s, [&](GdkPixmap *p) {
        // The progress widget is passed here, unlike in box, because a figure can tell a progress
        // bar from other troughs and boxes by its widget's class, as widget_is_progress_bar does.
        gtk_paint_box(s, p, n, GTK_SHADOW_IN, nullptr, st.progress, detail("trough"), 0, 0, w, h);
        gtk_paint_box(s, p, GTK_STATE_PRELIGHT, GTK_SHADOW_OUT, nullptr, st.progress,
                      detail("bar"), 2, 2, kProgressBar, h - 4);
      });
    case Case::spin_box:
      // The entry's field, and the panel of steppers beside it.
      return drawn(w, h, s, [&](GdkPixmap *p) {
        // The field's base colour is filled inside the two pixel shadow, which is then drawn round
        // it. In a cell 80 wide the entry covers 0 to 64, its field 2 to 62, and the panel 65 to
        // 79.
        gdk_draw_rectangle(p, s->base_gc[n], TRUE, 2, 2, w - 15 - 4, h - 4);
        gtk_paint_shadow(s, p, n, GTK_SHADOW_IN, nullptr, nullptr, detail("entry"), 0, 0, w - 15, h);
        box(p, s, n, GTK_SHADOW_OUT, "spinbutton", w - 15, 0, 15, h);
        // Each stepper takes half of the panel's inside, rounded down. A height of 25 gives 10
        // each, rows 2 to 11 and 12 to 21, and row 22 keeps the panel's own fill.
        const int half = (h - 4) / 2;
        for (const auto &[y, type] : {std::pair{2, GTK_ARROW_UP}, std::pair{2 + half, GTK_ARROW_DOWN}}) {
          box(p, s, n, GTK_SHADOW_OUT, "spinbutton", w - 13, y, 11, half);
          gtk_paint_arrow(s, p, n, GTK_SHADOW_OUT, nullptr, nullptr, detail("spinbutton"), type,
                          FALSE, w - 13, y, 11, half);
        }
      });
    case Case::combo_box:
      // GtkOptionMenu: the button's box, and the tab at its right.
      return drawn(w, h, s, [&](GdkPixmap *p) {
        box(p, s, n, GTK_SHADOW_OUT, "optionmenu", 1, 1, w - 2, h - 2);
        // The tab is 12 by 8, centred in height, with five pixels at its right: three for the
        // button's margin and edge, and two of space. In a cell 100 wide it covers 83 to 94.
        gtk_paint_tab(s, p, n, GTK_SHADOW_OUT, nullptr, nullptr, detail("optionmenutab"),
                      w - 3 - 12 - 2, (h - 8) / 2, 12, 8);
      });
    case Case::combo_box_editable:
      // GtkCombo: the entry, and the button with its arrow at the right.
      return drawn(w, h, s, [&](GdkPixmap *p) {
        gdk_draw_rectangle(p, s->base_gc[n], TRUE, 2, 2, w - 17 - 4, h - 4);
        gtk_paint_shadow(s, p, n, GTK_SHADOW_IN, nullptr, nullptr, detail("entry"), 0, 0, w - 17, h);
        box(p, s, n, GTK_SHADOW_OUT, "button", w - 17, 0, 17, h);
        // An arrow of 11 in a button of 17 leaves three pixels on either side.
        arrow(p, s, n, "arrow", GTK_ARROW_DOWN, w - 17 + 3, (h - 11) / 2, 11);
      });
    default:
      return {};
  }
}

// Picks the drawing for a case: its own switch first, then indicator, then bars. A new case must
// be handled in one of the three, since an id unknown to them all yields no pixels.
std::vector<std::uint32_t> cell(const CaseSize &c, const Styles &st) {
  GtkStyle *s = st.main;
  const int w = c.width, h = c.height;
  const GtkStateType n = GTK_STATE_NORMAL;
  switch (c.id) {
    case Case::button: return button(c, s, n, GTK_SHADOW_OUT);
    case Case::button_prelight: return button(c, s, GTK_STATE_PRELIGHT, GTK_SHADOW_OUT);
    case Case::button_pressed: return button(c, s, GTK_STATE_ACTIVE, GTK_SHADOW_IN);
    case Case::button_insensitive: return button(c, s, GTK_STATE_INSENSITIVE, GTK_SHADOW_OUT);
    case Case::button_focused: return button(c, s, n, GTK_SHADOW_OUT, true);
    case Case::button_default:
      return drawn(w, h, s, [&](GdkPixmap *p) {
        box(p, s, n, GTK_SHADOW_IN, "buttondefault", 1, 1, w - 2, h - 2);
        // Painted over the sunken default box, four pixels inside it on each side, so that box
        // shows as a ring round the button.
        box(p, s, n, GTK_SHADOW_OUT, "button", 5, 5, w - 10, h - 10);
      });
    case Case::tabs: return tabs(c, s, false);
    case Case::tabs_bottom: return tabs(c, s, true);
    case Case::menu_bar_item_open:
      return drawn(w, h, s, [&](GdkPixmap *p) {
        box(p, s, n, GTK_SHADOW_OUT, "menubar", 0, 0, w, h);
        // The item takes the menu's style while the bar beneath it takes the main one. It covers
        // the whole cell, so the bar shows just where the item's figure leaves pixels unpainted.
        box(p, st.menu, GTK_STATE_PRELIGHT, GTK_SHADOW_OUT, "menuitem", 0, 0, w, h);
      });
    case Case::menu: return menu(c, st.menu);
    case Case::header_sorted:
      return drawn(w, h, s, [&](GdkPixmap *p) {
        box(p, s, n, GTK_SHADOW_OUT, "button", 0, 0, w, h);
        arrow(p, s, n, "arrow", GTK_ARROW_UP, w - 15, (h - 11) / 2, 11);
      });
    case Case::selection_focused:
    case Case::selection_unfocused:
      // GTK 2's views fill a selected row in base of the state: SELECTED with the focus,
      // ACTIVE without.
      return drawn(w, h, s, [&](GdkPixmap *p) {
        const GtkStateType state =
            c.id == Case::selection_focused ? GTK_STATE_SELECTED : GTK_STATE_ACTIVE;
        gdk_draw_rectangle(p, s->base_gc[state], TRUE, 0, 0, w, h);
      });
    case Case::tool_tip:
      // The tooltips' style is also given to drawn, so the background under the box is that
      // style's and not the main one's.
      return drawn(w, h, st.tooltips, [&](GdkPixmap *p) {
        gtk_paint_flat_box(st.tooltips, p, n, GTK_SHADOW_OUT, nullptr, nullptr, detail("tooltip"),
                           0, 0, w, h);
      });
    case Case::frame_sunken:
    case Case::group_box:
      return drawn(w, h, s, [&](GdkPixmap *p) {
        gtk_paint_shadow(s, p, n, c.id == Case::frame_sunken ? GTK_SHADOW_IN : GTK_SHADOW_ETCHED_IN,
                         nullptr, nullptr, detail("frame"), 0, 0, w, h);
      });
    case Case::splitter:
      return drawn(w, h, s, [&](GdkPixmap *p) {
        // The handle runs three rows past the cell at top and bottom, so its end edges are cut
        // off. In a cell 50 high it covers rows -3 to 52.
        gtk_paint_handle(s, p, n, GTK_SHADOW_OUT, nullptr, nullptr, detail("paned"), 1, -3, w - 2,
                         h + 6, GTK_ORIENTATION_VERTICAL);
      });
    case Case::tool_button_prelight: return drawn(w, h, s, [&](GdkPixmap *p) {
        box(p, s, GTK_STATE_PRELIGHT, GTK_SHADOW_OUT, "button", 0, 0, w, h);
      });
    case Case::separator:
      return drawn(w, h, s, [&](GdkPixmap *p) {
        gtk_paint_hline(s, p, n, nullptr, nullptr, detail("hseparator"), 0, w - 1, 0);
      });
    default: {
      std::vector<std::uint32_t> pixels = indicator(c, st);
      return pixels.empty() ? bars(c, st) : pixels;
    }
  }
}

}  // namespace

// Writes the cells one after another in the order of kCases, as bare RGB bytes with no header, and
// prints each one's name and size so a reader can split them. It returns 2 for wrong usage, 1 when
// setup or opening the output fails, 3 when messages or X errors turned up, and 0 otherwise.
int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT.rgb\n", argv[0]);
    return 2;
  }
  std::vector<brindle_gtk3::Colour> colours;
  std::string error;
  if (!brindle_gtk3::read_table(BRINDLE_COLOURS, &colours, &error) ||
      !host::open_display(nullptr, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  // Set up before the theme is loaded, so that messages from loading count towards the result as
  // well as those from drawing.
  host::LogCapture log;
  brindle_gtk3::Theme theme;
  if (!brindle_gtk3::load_theme(BRINDLE_ENGINE_DIR, colours, &theme, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  const Styles styles{theme.main, theme.menu, theme.tooltips,
                      host::widget_new(host::type_from_name("GtkProgressBar"))};
  std::FILE *out = std::fopen(argv[1], "wb");
  if (out == nullptr) return 1;
  for (const CaseSize &c : kCases) {
    for (std::uint32_t p : cell(c, styles)) {
      // A pixel holds red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7: 0x102030 is
      // written as the bytes 10, 20, 30 in hex. A case of 20 by 10 thus takes 600 bytes.
      const unsigned char rgb[3] = {static_cast<unsigned char>(p >> 16),
                                    static_cast<unsigned char>(p >> 8),
                                    static_cast<unsigned char>(p)};
      std::fwrite(rgb, 1, 3, out);
    }
    std::printf("%s %d %d\n", c.name, c.width, c.height);
  }
  std::fclose(out);
  for (const host::LogCapture::Message &m : log.messages())
    std::fprintf(stderr, "%s: %s\n", m.domain.c_str(), m.text.c_str());
  // Taken before the teardown, so it judges loading and drawing. The output is already written and
  // closed by then, even when the result is 3.
  const bool clean = log.messages().empty() && host::x_error_count() == 0;
  // Teardown goes in reverse order of setup: the widget, then the theme with its styles, then the
  // display they were made on.
  host::widget_free(styles.progress);
  brindle_gtk3::unload_theme(&theme);
  host::close_display();
  return clean ? 0 : 3;
}
