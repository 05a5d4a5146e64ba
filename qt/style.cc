/*
 * Draws Qt's widgets in the look of GTK+ 1.2 and lays them out to that toolkit's sizes. The draw
 * methods turn an element and its option into a Look and hand it to the paint functions; what they
 * do not handle goes on to QCommonStyle. subControlRect, subElementRect, pixelMetric and
 * sizeFromContents give the geometry from the constants that the drawing uses too, so a size
 * changed in one of them has to be matched in the others. What is drawn follows from the option
 * passed in, and hover appears in it because polish asks Qt for it.
 */
#include "style.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QStyleOption>
#include <QToolTip>

#include <algorithm>
#include <vector>

#include "paint.h"

namespace brindle_qt {
namespace {

// GTK+ 1.2's sizes: two-pixel frames, 15-pixel scroll bars with 11-pixel steppers, 31-pixel
// scale sliders, 10-pixel check fields in their frame and 10-pixel radio indicators in
// their ring.
constexpr int kThickness = 2;
constexpr int kScrollBarWidth = 15;
constexpr int kStepper = 11;
constexpr int kSliderLength = 31;
constexpr int kIndicator = 14;       // a check button's field with its frame
constexpr int kMenuIndicator = 12;   // a check menu item's, as the twin draws it
constexpr int kIndicatorSpacing = 4;
// An 11-pixel stepper between the panel's 2-pixel frames, 15 pixels in all. drawSpinBox rebuilds
// the same width by growing the stepper's rectangle.
constexpr int kSpinPanel = kStepper + 2 * kThickness;
constexpr int kComboButton = 17;
constexpr int kOptionTab = 12, kOptionTabHeight = 8, kOptionTabSpacing = 2;
constexpr int kMenuArrow = 11;
constexpr int kTabOffset = 3;        // an unselected tab stands back from the page
constexpr int kDefaultRing = 4;      // the default button's sunken frame around its box
constexpr int kEntryInnerBorder = 2; // an entry's text from its frame

// The order of the tests decides between flags set together: a disabled button is insensitive even
// when checked, and a pressed or checked one stays active under the pointer.
GtkStateType button_state(const QStyleOption *o) {
  if (!(o->state & QStyle::State_Enabled)) return GTK_STATE_INSENSITIVE;
  if (o->state & (QStyle::State_Sunken | QStyle::State_On)) return GTK_STATE_ACTIVE;
  if (o->state & QStyle::State_MouseOver) return GTK_STATE_PRELIGHT;
  return GTK_STATE_NORMAL;
}

// State_Enabled plays no part here, so a disabled button that is checked keeps its sunken frame
// while button_state makes it insensitive.
GtkShadowType button_shadow(const QStyleOption *o) {
  return o->state & (QStyle::State_Sunken | QStyle::State_On) ? GTK_SHADOW_IN : GTK_SHADOW_OUT;
}

bool enabled(const QStyleOption *o) { return o->state & QStyle::State_Enabled; }

// Gives the palette a default, so that callers name one just for menus and tooltips.
Look look(GtkStateType state, GtkShadowType shadow, const char *detail,
          Palette palette = Palette::main) {
  return Look{state, shadow, detail, palette};
}

// Reads the packed number as Qt's 0xRRGGBB and ignores the top byte, so the table's entries come
// out opaque whatever that byte holds: 0x0000ff is plain blue.
QColor colour(std::uint32_t rgb) { return QColor::fromRgb(rgb); }

// Where a groove as thick as the frames lies across r: centred, as GtkSeparator lays it.
int groove_y(const QRect &r) { return r.top() + (r.height() - kThickness) / 2; }
// With left 10 and width 7 the groove starts at 10 + 5 / 2 = 12 and takes columns 12 and 13,
// leaving two columns before it and three after.
int groove_x(const QRect &r) { return r.left() + (r.width() - kThickness) / 2; }

// A square of the side given, centred in r.
QRect centred(const QRect &r, int width, int height) {
  // An odd remainder goes to the right and the bottom. A box larger than r hangs over on both
  // sides: 11 in 7 starts at (7 - 11) / 2 = -2.
  return QRect(r.x() + (r.width() - width) / 2, r.y() + (r.height() - height) / 2, width, height);
}

GtkArrowType arrow_of(QStyle::PrimitiveElement e) {
  switch (e) {
    case QStyle::PE_IndicatorArrowUp:
    case QStyle::PE_IndicatorSpinUp:
    case QStyle::PE_IndicatorSpinPlus: return GTK_ARROW_UP;
    case QStyle::PE_IndicatorArrowLeft: return GTK_ARROW_LEFT;
    case QStyle::PE_IndicatorArrowRight: return GTK_ARROW_RIGHT;
    // Takes the down arrow and both the spin box's down and minus signs. An element that is no
    // arrow would come out as a down arrow too.
    default: return GTK_ARROW_DOWN;
  }
}

// The button's box one pixel inside its rectangle, where GTK+ 1.2 draws the focus; a
// default button's sunken frame around the box, as GtkButton lays them.
// A button that can be the default keeps the ring's room whether it is the default or not.
void button_bevel(QPainter *p, const QStyleOption *o, bool can_default, bool is_default,
                  bool flat) {
  // A button of 100 x 30 at the origin gets a box of 98 x 28 at (1, 1). With room for the default
  // ring that shrinks to 90 x 20 at (5, 5).
  QRect r = o->rect.adjusted(1, 1, -1, -1);
  const GtkStateType state = button_state(o);
  // Painted at the full size before r shrinks, so the button's own box then covers its middle and
  // leaves the sunken ring showing.
  if (is_default) paint_box(p, look(GTK_STATE_NORMAL, GTK_SHADOW_IN, "buttondefault"), r);
  if (can_default || is_default)
    r.adjust(kDefaultRing, kDefaultRing, -kDefaultRing, -kDefaultRing);
  // A flat button shows no box until the pointer is over it or it is pressed or checked. The
  // default ring above is drawn in spite of it.
  if (flat && state != GTK_STATE_PRELIGHT && state != GTK_STATE_ACTIVE) return;
  paint_box(p, look(state, button_shadow(o), "button"), r);
}

bool can_default(const QStyleOptionButton *b) {
  // Auto-default buttons count as well. They can become the default when the focus moves, and with
  // the room already there the box does not change its size then. sizeFromContents and
  // subElementRect ask the same question and must agree with the bevel.
  return b->features & (QStyleOptionButton::DefaultButton | QStyleOptionButton::AutoDefaultButton);
}

}  // namespace

// QApplication::style()->objectName() gives this name back; the preview program compares it,
// ignoring case, to tell whether the style was loaded.
Style::Style() { setObjectName(QStringLiteral("Brindle")); }

// ---------------------------------------------------------------------------------------
// Palette: the colour table's. A view without the focus shows its selection in base[ACTIVE]
// (Qt's inactive group, SH_ItemView_ChangeHighlightOnFocus), a focused one in the
// selection's colour.

QPalette Style::standardPalette() const {
  const StyleColours &c = colours_of(Palette::main);
  const StyleColours &t = colours_of(Palette::tooltips);
  const QColor window = colour(c.bg[GTK_STATE_NORMAL]);
  const QColor fg = colour(c.fg[GTK_STATE_NORMAL]);
  // This constructor fills the active, inactive and disabled groups alike. The calls below that
  // name a group are exceptions to it.
  QPalette palette(fg, window, colour(c.light[GTK_STATE_NORMAL]), colour(c.dark[GTK_STATE_NORMAL]),
                   colour(c.mid[GTK_STATE_NORMAL]), colour(c.text[GTK_STATE_NORMAL]),
                   colour(c.white), colour(c.base[GTK_STATE_NORMAL]), window);
  palette.setColor(QPalette::Shadow, colour(c.black));
  // Without a group the colour is set in all three, so this has to come before the inactive
  // highlight below, which it would otherwise overwrite.
  palette.setColor(QPalette::Highlight, colour(c.bg[GTK_STATE_SELECTED]));
  palette.setColor(QPalette::HighlightedText, colour(c.fg[GTK_STATE_SELECTED]));
  // Qt reads the inactive group for a view without focus. drawPanel picks base[ACTIVE] for the
  // same case, so the text colour from here and the row painted there belong together.
  palette.setColor(QPalette::Inactive, QPalette::Highlight, colour(c.base[GTK_STATE_ACTIVE]));
  palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                   colour(c.text[GTK_STATE_ACTIVE]));
  palette.setColor(QPalette::ToolTipBase, colour(t.bg[GTK_STATE_NORMAL]));
  palette.setColor(QPalette::ToolTipText, colour(t.fg[GTK_STATE_NORMAL]));
  const QColor insensitive = colour(c.fg[GTK_STATE_INSENSITIVE]);
  // The three text roles share one insensitive colour, so labels, fields and buttons dim alike.
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(QPalette::Disabled, role, insensitive);
  palette.setColor(QPalette::Disabled, QPalette::Base, colour(c.base[GTK_STATE_INSENSITIVE]));
  palette.setColor(QPalette::Disabled, QPalette::Highlight, colour(c.bg[GTK_STATE_SELECTED]));
  return palette;
}

// Replaces the whole palette, so colours that were in it on entry are lost.
void Style::polish(QPalette &palette) { palette = standardPalette(); }

// Buttons, scroll bars and the rest show their prelight state: Qt tells a widget of the
// pointer's coming and going only where it is asked to.
void Style::polish(QWidget *widget) {
  // Lets the base class do its own preparation before the hover attribute is set.
  QCommonStyle::polish(widget);
  // Without WA_Hover a widget is not repainted when the pointer enters or leaves, and
  // State_MouseOver would show late or not at all. inherits compares class names through the
  // meta-object and accepts subclasses.
  if (qobject_cast<QAbstractButton *>(widget) || qobject_cast<QScrollBar *>(widget) ||
      qobject_cast<QComboBox *>(widget) || widget->inherits("QAbstractSpinBox") ||
      widget->inherits("QAbstractSlider") || widget->inherits("QTabBar") ||
      widget->inherits("QHeaderView") || widget->inherits("QSplitterHandle"))
    widget->setAttribute(Qt::WA_Hover, true);
}

void Style::unpolish(QWidget *widget) { QCommonStyle::unpolish(widget); }

// ---------------------------------------------------------------------------------------
// Text: insensitive text shows a white edge below and right of every stroke.

void Style::drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette,
                         bool is_enabled, const QString &text, QPalette::ColorRole role) const {
  // Enabled text needs no edge and goes straight to the base class, as does an empty string.
  if (is_enabled || text.isEmpty()) {
    QCommonStyle::drawItemText(painter, rect, flags, palette, is_enabled, text, role);
    return;
  }
  QPalette white = palette;
  const QPalette::ColorRole r = role == QPalette::NoRole ? QPalette::WindowText : role;
  // Changes the disabled group, the one a disabled widget's palette is read from. The copy keeps
  // the caller's palette as it was for the second pass.
  white.setColor(QPalette::Disabled, r, colour(colours_of(Palette::main).white));
  // The white copy goes down first, one pixel right and down, and the real text over it; in the
  // other order the white would cover the strokes. styleHint turns Qt's own etching off, so the
  // edge is not drawn twice.
  QCommonStyle::drawItemText(painter, rect.translated(1, 1), flags, white, false, text, role);
  QCommonStyle::drawItemText(painter, rect, flags, palette, false, text, role);
}

// ---------------------------------------------------------------------------------------
// Primitives

bool Style::drawFrame(PrimitiveElement e, const QStyleOption *o, QPainter *p,
                      const QWidget *) const {
  const GtkStateType normal = GTK_STATE_NORMAL;
  // A true result means that the element is dealt with, even where nothing is drawn. False lets
  // drawPrimitive try the next group.
  switch (e) {
    case PE_Frame:
    case PE_FrameWindow:
      paint_shadow(p, look(normal, o->state & State_Raised ? GTK_SHADOW_OUT : GTK_SHADOW_IN,
                           "frame"), o->rect);
      return true;
    case PE_FrameLineEdit:
      paint_shadow(p, look(normal, GTK_SHADOW_IN, "entry"), o->rect);
      return true;
    case PE_FrameGroupBox:
      paint_shadow(p, look(normal, GTK_SHADOW_ETCHED_IN, "frame"), o->rect);
      return true;
    case PE_FrameMenu:
      paint_shadow(p, look(normal, GTK_SHADOW_OUT, "menu", Palette::menu), o->rect);
      return true;
    case PE_FrameDockWidget:
    case PE_FrameButtonBevel:
      paint_shadow(p, look(normal, GTK_SHADOW_OUT, "frame"), o->rect);
      return true;
    case PE_FrameStatusBarItem:
      paint_shadow(p, look(normal, GTK_SHADOW_IN, "statusbar"), o->rect);
      return true;
    case PE_FrameFocusRect:
      paint_focus(p, o->rect);
      return true;
    case PE_FrameDefaultButton:
      paint_box(p, look(normal, GTK_SHADOW_IN, "buttondefault"), o->rect);
      return true;
    // Draws nothing, yet returns true: the notebook's page frame and the tool button's panel
    // already show these edges, and passing them on would add Qt's own lines.
    case PE_FrameTabBarBase:
    case PE_FrameButtonTool:
      return true;
    case PE_FrameTabWidget: {
      // The page's frame open under the selected tab.
      const auto *tw = qstyleoption_cast<const QStyleOptionTabWidgetFrame *>(o);
      // Without the tab widget's option this is a null rectangle, which leads to a closed frame at
      // the end.
      const QRect tab = tw != nullptr ? tw->selectedTabRect : QRect();
      GtkPositionType side = GTK_POS_TOP;
      // The gap is measured from the frame's own corner: a tab at x 60, 50 wide, over a frame at x
      // 10 gives a gap from 50 with a width of 50.
      int gap_x = tab.x() - o->rect.x(), gap_width = tab.width();
      if (tw != nullptr) {
        switch (tw->shape) {
          // The side is the one on which the tabs lie. tab_page_side answers the opposite
          // question, which side of a tab faces the page.
          case QTabBar::RoundedSouth: case QTabBar::TriangularSouth: side = GTK_POS_BOTTOM; break;
          case QTabBar::RoundedWest: case QTabBar::TriangularWest: side = GTK_POS_LEFT; break;
          case QTabBar::RoundedEast: case QTabBar::TriangularEast: side = GTK_POS_RIGHT; break;
          default: break;
        }
      }
      // Tabs at the left or right open the frame along its height, so the start and length are
      // taken again from y and height.
      if (side == GTK_POS_LEFT || side == GTK_POS_RIGHT) {
        gap_x = tab.y() - o->rect.y();
        gap_width = tab.height();
      }
      // With no selected tab the width of 0 leaves the frame unbroken.
      if (tab.isEmpty()) gap_width = 0;
      paint_gap(p, look(normal, GTK_SHADOW_OUT, "notebook"), brindle::GapFrame::box, o->rect,
                side, gap_x, gap_width);
      return true;
    }
    default:
      return false;
  }
}

bool Style::drawPanel(PrimitiveElement e, const QStyleOption *o, QPainter *p,
                      const QWidget *w) const {
  switch (e) {
    case PE_PanelButtonCommand:
    case PE_PanelButtonBevel: {
      const auto *b = qstyleoption_cast<const QStyleOptionButton *>(o);
      // Passes no default ring. A real push button comes through CE_PushButtonBevel in
      // drawControl, which knows whether to keep room for one.
      button_bevel(p, o, false, false, b != nullptr && (b->features & QStyleOptionButton::Flat));
      return true;
    }
    case PE_PanelButtonTool: {
      // An auto-raise button, as on a tool bar, stays without a box until the pointer is on it, it
      // is pressed, or it is checked. Other tool buttons have their box in each state.
      const bool raised = !(o->state & State_AutoRaise) ||
                          (o->state & (State_MouseOver | State_Sunken | State_On));
      if (raised) paint_box(p, look(button_state(o), button_shadow(o), "button"), o->rect);
      return true;
    }
    case PE_PanelLineEdit: {
      const auto *f = qstyleoption_cast<const QStyleOptionFrame *>(o);
      const GtkStateType state = enabled(o) ? GTK_STATE_NORMAL : GTK_STATE_INSENSITIVE;
      // A line width of 0 marks a field whose frame is drawn by its owner or left out. Then the
      // base colour fills the whole rectangle; otherwise it stays inside the two-pixel frame,
      // which drawFrame adds.
      if (f != nullptr && f->lineWidth > 0) {
        paint_base(p, Palette::main, state, o->rect.adjusted(2, 2, -2, -2));
        drawFrame(PE_FrameLineEdit, o, p, w);
      } else {
        paint_base(p, Palette::main, state, o->rect);
      }
      return true;
    }
    case PE_PanelMenu:
      paint_box(p, look(GTK_STATE_NORMAL, GTK_SHADOW_OUT, "menu", Palette::menu), o->rect);
      return true;
    case PE_PanelMenuBar:
      paint_box(p, look(GTK_STATE_NORMAL, GTK_SHADOW_OUT, "menubar"), o->rect);
      return true;
    case PE_PanelToolBar:
      paint_box(p, look(GTK_STATE_NORMAL, GTK_SHADOW_OUT, "toolbar"), o->rect);
      return true;
    // Takes the tooltip colours from the colour table, the same table that standardPalette uses
    // for ToolTipBase and ToolTipText.
    case PE_PanelTipLabel:
      paint_flat_box(p, look(GTK_STATE_NORMAL, GTK_SHADOW_OUT, "tooltip", Palette::tooltips),
                     o->rect);
      return true;
    case PE_PanelScrollAreaCorner:
      paint_flat_box(p, look(GTK_STATE_NORMAL, GTK_SHADOW_NONE, "base"), o->rect);
      return true;
    case PE_PanelItemViewItem:
    case PE_PanelItemViewRow: {
      // A selected row: the selection's colour while the view has the focus (Qt keeps
      // State_Active then), base[ACTIVE] while it has not.
      const auto *v = qstyleoption_cast<const QStyleOptionViewItem *>(o);
      // An alternate row is filled and done with, provided it is not selected; a selected one goes
      // on to the selection's fill below.
      if (e == PE_PanelItemViewRow && v != nullptr &&
          (v->features & QStyleOptionViewItem::Alternate) && !(o->state & State_Selected)) {
        p->fillRect(o->rect, o->palette.brush(QPalette::AlternateBase));
        return true;
      }
      // The item's own background goes first, so that the selection covers it when the item is
      // selected.
      if (e == PE_PanelItemViewItem && v != nullptr && v->backgroundBrush.style() != Qt::NoBrush)
        p->fillRect(o->rect, v->backgroundBrush);
      if (o->state & State_Selected)
        paint_base(p, Palette::main,
                   o->state & State_Active ? GTK_STATE_SELECTED : GTK_STATE_ACTIVE, o->rect);
      return true;
    }
    default:
      return false;
  }
}

bool Style::drawIndicator(PrimitiveElement e, const QStyleOption *o, QPainter *p,
                          const QWidget *) const {
  // Serves the arrows, which do not change when pressed. The check and radio marks use the value
  // after it, which does.
  const GtkStateType state = enabled(o) ? GTK_STATE_NORMAL : GTK_STATE_INSENSITIVE;
  // A check or radio button held down passes ACTIVE, as GTK 2's do.
  const GtkStateType indicator = !enabled(o)                ? GTK_STATE_INSENSITIVE
                                 : o->state & State_Sunken ? GTK_STATE_ACTIVE
                                                           : GTK_STATE_NORMAL;
  // Partly checked is tested first, and it becomes the etched shadow that paint_check shows as a
  // bar.
  const GtkShadowType mark = o->state & State_NoChange ? GTK_SHADOW_ETCHED_IN
                             : o->state & State_On     ? GTK_SHADOW_IN
                                                       : GTK_SHADOW_OUT;
  switch (e) {
    case PE_IndicatorCheckBox:
    case PE_IndicatorItemViewItemCheck: {
      // Centres a 14-pixel frame and hands on the field inside it, 10 x 10 once two pixels are
      // taken from each side.
      const QRect box = centred(o->rect, kIndicator, kIndicator);
      paint_check(p, look(indicator, mark, "checkbutton"),
                  box.adjusted(kThickness, kThickness, -kThickness, -kThickness));
      return true;
    }
    case PE_IndicatorRadioButton: {
      const QRect box = centred(o->rect, kIndicator, kIndicator);
      paint_option(p, look(indicator, mark, "radiobutton"), box.adjusted(2, 2, -2, -2));
      return true;
    }
    case PE_IndicatorArrowUp:
    case PE_IndicatorArrowDown:
    case PE_IndicatorArrowLeft:
    case PE_IndicatorArrowRight:
    case PE_IndicatorSpinUp:
    case PE_IndicatorSpinDown:
    case PE_IndicatorSpinPlus:
    case PE_IndicatorSpinMinus: {
      // GtkArrow keeps the frame's thickness from its edges. Qt hands boxes too small for
      // that to its menu indicators (7 x 7 beside a tool button's label): there the arrow
      // fills the box.
      QRect r = o->rect;
      // A 7 x 7 box grows by two pixels on each side to 11 x 11, which makes up for the thickness
      // the arrow keeps free. Boxes of 11 pixels and more are left as they are.
      if (std::min(r.width(), r.height()) < kStepper)
        r.adjust(-kThickness, -kThickness, kThickness, kThickness);
      paint_arrow(p, look(state, GTK_SHADOW_OUT, "arrow"), arrow_of(e), r);
      return true;
    }
    case PE_IndicatorHeaderArrow: {
      const auto *h = qstyleoption_cast<const QStyleOptionHeader *>(o);
      // An unsorted column shows no arrow. It still returns true, or the base class would draw its
      // own.
      if (h == nullptr || h->sortIndicator == QStyleOptionHeader::None) return true;
      paint_arrow(p, look(state, GTK_SHADOW_OUT, "arrow"),
                  h->sortIndicator == QStyleOptionHeader::SortUp ? GTK_ARROW_UP : GTK_ARROW_DOWN,
                  centred(o->rect, kStepper, kStepper));
      return true;
    }
    case PE_IndicatorToolBarHandle:
      paint_handle(p, look(GTK_STATE_NORMAL, GTK_SHADOW_OUT, "handlebox"), o->rect);
      return true;
    case PE_IndicatorToolBarSeparator:
      // The flag tells the tool bar's direction, so a horizontal bar gets an upright line and a
      // vertical bar a level one.
      if (o->state & State_Horizontal)
        paint_vline(p, look(GTK_STATE_NORMAL, GTK_SHADOW_NONE, "toolbar"), o->rect.top(),
                    o->rect.bottom(), groove_x(o->rect));
      else
        paint_hline(p, look(GTK_STATE_NORMAL, GTK_SHADOW_NONE, "toolbar"), o->rect.left(),
                    o->rect.right(), groove_y(o->rect));
      return true;
    case PE_IndicatorDockWidgetResizeHandle:
      paint_handle(p, look(GTK_STATE_NORMAL, GTK_SHADOW_OUT, "paned"), o->rect);
      return true;
    default:
      return false;
  }
}

void Style::drawPrimitive(PrimitiveElement e, const QStyleOption *o, QPainter *p,
                          const QWidget *w) const {
  // The three groups have no element in common, so their order does not matter. An element that
  // none of them takes falls through to Qt's own drawing.
  if (drawFrame(e, o, p, w) || drawPanel(e, o, p, w) || drawIndicator(e, o, p, w)) return;
  QCommonStyle::drawPrimitive(e, o, p, w);
}

// ---------------------------------------------------------------------------------------
// Controls

namespace {

// Names the side of the tab that is open towards the page: tabs above the page are open at the
// bottom. This is the opposite of the side that drawFrame gives to the page's frame.
GtkPositionType tab_page_side(QTabBar::Shape shape) {
  switch (shape) {
    case QTabBar::RoundedSouth: case QTabBar::TriangularSouth: return GTK_POS_TOP;
    case QTabBar::RoundedWest: case QTabBar::TriangularWest: return GTK_POS_RIGHT;
    case QTabBar::RoundedEast: case QTabBar::TriangularEast: return GTK_POS_LEFT;
    default: return GTK_POS_BOTTOM;
  }
}

// The selected tab reaches over the page's frame (the tab bar overlaps it by the frame's
// thickness); the others stand back from the page's side and end at its frame.
void tab_shape(QPainter *p, const QStyleOptionTab *t) {
  const bool selected = t->state & QStyle::State_Selected;
  const GtkPositionType side = tab_page_side(t->shape);
  QRect r = t->rect;
  // For tabs above the page, a tab of 60 x 25 loses three rows at the top and two at the bottom,
  // and is drawn 60 x 20. The two rows are the page's frame, which pixelMetric lets the tab bar
  // overlap.
  if (!selected) {
    switch (side) {
      case GTK_POS_BOTTOM: r.adjust(0, kTabOffset, 0, -kThickness); break;
      case GTK_POS_TOP: r.adjust(0, kThickness, 0, -kTabOffset); break;
      case GTK_POS_RIGHT: r.adjust(kTabOffset, 0, -kThickness, 0); break;
      case GTK_POS_LEFT: r.adjust(kThickness, 0, -kTabOffset, 0); break;
    }
  }
  // The unselected tabs are the ones in the active state, whose background sets them apart, while
  // the selected tab has the normal colour of its page.
  const GtkStateType state = !(t->state & QStyle::State_Enabled) ? GTK_STATE_INSENSITIVE
                             : selected                          ? GTK_STATE_NORMAL
                                                                 : GTK_STATE_ACTIVE;
  paint_extension(p, look(state, GTK_SHADOW_OUT, "tab"), r, side);
}

// A progress bar's indicator: GTK+ 1.2's box inside the trough's frame, its length the
// fraction done of the inside.
QRect progress_bar_rect(const QStyleOptionProgressBar *b) {
  const QRect inside = b->rect.adjusted(kThickness, kThickness, -kThickness, -kThickness);
  // Widened to 64 bits before the subtraction, since a range from the lowest to the highest int
  // does not fit in an int.
  const qint64 range = qint64{b->maximum} - b->minimum;
  // An empty range is how Qt marks a busy bar. It has no fraction to show, so a fixed fifth of the
  // inside width is filled.
  if (range <= 0) return QRect(inside.topLeft(), QSize(inside.width() / 5, inside.height()));
  // Keeps the fraction between none and all of the range; a bar that was reset stands one below
  // its minimum and comes out as 0.
  const qint64 done = std::clamp<qint64>(qint64{b->progress} - b->minimum, 0, range);
  const bool horizontal = b->state & QStyle::State_Horizontal;
  // The product is formed in 64 bits and then rounded down: 200 pixels inside at 60 of 100 give
  // 120.
  const int length = static_cast<int>((horizontal ? inside.width() : inside.height()) * done / range);
  // A horizontal bar grows from the left and an upright one from the bottom; the inverted
  // appearance swaps the end. Qt's right() and bottom() are the last pixels inside, hence the + 1.
  if (horizontal)
    return b->invertedAppearance ? QRect(inside.right() - length + 1, inside.y(), length, inside.height())
                                 : QRect(inside.topLeft(), QSize(length, inside.height()));
  return b->invertedAppearance ? QRect(inside.topLeft(), QSize(inside.width(), length))
                               : QRect(inside.x(), inside.bottom() - length + 1, inside.width(), length);
}

}  // namespace

// GtkMenuItem: the highlight a flat box of the menu's colours, the check or radio of a
// checked item at its left, the label and its shortcut, the submenu's arrow at the right.
void Style::drawMenuItem(const QStyleOptionMenuItem *m, QPainter *p) const {
  const StyleColours &c = colours_of(Palette::menu);
  // A separator has neither mark nor text, so it leaves before these are laid out.
  if (m->menuItemType == QStyleOptionMenuItem::Separator) {
    paint_hline(p, look(GTK_STATE_NORMAL, GTK_SHADOW_NONE, "menuitem", Palette::menu),
                m->rect.left(), m->rect.right(), groove_y(m->rect));
    return;
  }
  // A disabled item under the pointer is not highlighted, though Qt may mark it as selected.
  const bool lit = (m->state & State_Selected) && enabled(m);
  const GtkStateType state = !enabled(m) ? GTK_STATE_INSENSITIVE
                             : lit       ? GTK_STATE_PRELIGHT
                                         : GTK_STATE_NORMAL;
  if (lit) paint_box(p, look(state, GTK_SHADOW_OUT, "menuitem", Palette::menu), m->rect);
  const QRect inside = m->rect.adjusted(kThickness, 0, -kThickness, 0);
  // The check or radio of a checkable item, shown only when checked.
  const QRect mark(inside.x(), inside.y() + (inside.height() - kMenuIndicator) / 2,
                   kMenuIndicator, kMenuIndicator);
  if (m->checkType != QStyleOptionMenuItem::NotCheckable && m->checked) {
    const GtkStateType istate = enabled(m) ? GTK_STATE_NORMAL : GTK_STATE_INSENSITIVE;
    if (m->checkType == QStyleOptionMenuItem::Exclusive)
      paint_option(p, look(istate, GTK_SHADOW_IN, "option", Palette::menu),
                   mark.adjusted(1, 1, -1, -1));
    else
      paint_check(p, look(istate, GTK_SHADOW_IN, "check", Palette::menu),
                  mark.adjusted(kThickness, kThickness, -kThickness, -kThickness));
  }
  // An insensitive item keeps the palette's insensitive text.
  QPalette palette = m->palette;
  // The item's text is drawn in the ButtonText role further down, so that is the role to change,
  // and on a copy, as the option is not ours to write to.
  if (enabled(m))
    palette.setColor(QPalette::ButtonText,
                     colour(c.fg[lit ? GTK_STATE_PRELIGHT : GTK_STATE_NORMAL]));
  // Items of one menu share a column for marks and icons, at least 12 pixels wide, so their labels
  // line up whether or not they have an icon.
  const int left = m->maxIconWidth > 0 ? std::max(m->maxIconWidth, kMenuIndicator) : kMenuIndicator;
  // In an item 150 pixels wide without icons, the inside is 146 from x 2, and the text gets 146 -
  // 16 - 15 = 115 from x 18. sizeFromContents adds up the same pieces, so both must change
  // together.
  QRect text = inside.adjusted(left + kIndicatorSpacing, 0, -(kMenuArrow + kIndicatorSpacing), 0);
  // Marks and icons take the same column, so a checkable item goes without its icon.
  if (!m->icon.isNull() && m->checkType == QStyleOptionMenuItem::NotCheckable)
    m->icon.paint(p, QRect(inside.x(), inside.y(), left, inside.height()), Qt::AlignCenter,
                  enabled(m) ? QIcon::Normal : QIcon::Disabled);
  QString label = m->text;
  // Qt puts the shortcut after a tab in the item's text: "Open...\tCtrl+O" is drawn as "Ctrl+O" at
  // the right and "Open..." at the left of one rectangle.
  const int tab = label.indexOf(QLatin1Char('\t'));
  const int flags = Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextSingleLine;
  if (tab >= 0) {
    drawItemText(p, text, flags | Qt::AlignRight, palette, enabled(m), label.mid(tab + 1),
                 QPalette::ButtonText);
    label = label.left(tab);
  }
  drawItemText(p, text, flags | Qt::AlignLeft, palette, enabled(m), label, QPalette::ButtonText);
  if (m->menuItemType == QStyleOptionMenuItem::SubMenu)
    paint_arrow(p, look(state, GTK_SHADOW_OUT, "menuitem", Palette::menu), GTK_ARROW_RIGHT,
                centred(QRect(inside.right() - kMenuArrow + 1, inside.y(), kMenuArrow,
                              inside.height()),
                        kMenuArrow, kMenuArrow));
}

bool Style::drawMenuControl(ControlElement e, const QStyleOption *o, QPainter *p,
                            const QWidget *w) const {
  switch (e) {
    case CE_MenuBarEmptyArea:
      paint_box(p, look(GTK_STATE_NORMAL, GTK_SHADOW_OUT, "menubar"), o->rect);
      return true;
    case CE_MenuBarItem: {
      // Highlighted while its menu is open, as GTK+ 1.2's menu bars show it.
      const auto *m = qstyleoption_cast<const QStyleOptionMenuItem *>(o);
      if (m == nullptr) return false;
      // The bar's own box is painted under each item, with the highlight over it when the menu is
      // open. This also wipes out the highlight once the menu has closed.
      paint_box(p, look(GTK_STATE_NORMAL, GTK_SHADOW_OUT, "menubar"), o->rect);
      // Needs both flags: an item that is merely selected, as under the pointer, stays plain until
      // it is also sunken.
      const bool open = (o->state & State_Selected) && (o->state & State_Sunken);
      if (open)
        paint_box(p, look(GTK_STATE_PRELIGHT, GTK_SHADOW_OUT, "menuitem", Palette::menu), o->rect);
      QPalette palette = m->palette;
      if (open)
        palette.setColor(QPalette::ButtonText,
                         colour(colours_of(Palette::menu).fg[GTK_STATE_PRELIGHT]));
      drawItemText(p, o->rect, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextSingleLine,
                   palette, enabled(o), m->text, QPalette::ButtonText);
      return true;
    }
    case CE_MenuEmptyArea:
      // Nothing to draw, as the menu's panel already covers the area; true keeps the base class
      // from painting there.
      return true;
    case CE_MenuItem:
      if (const auto *m = qstyleoption_cast<const QStyleOptionMenuItem *>(o)) {
        drawMenuItem(m, p);
        return true;
      }
      // An option of another type goes on, by way of drawBarControl, to the base class.
      return false;
    default:
      (void)w;
      return false;
  }
}

// QFrame's shapes: its lines as GtkSeparator's grooves, its panels and boxes as shadows.
void Style::drawShapedFrame(const QStyleOptionFrame *f, QPainter *p, const QWidget *w) const {
  // A frame that is neither sunken nor raised is a plain one and gets the etched groove.
  const GtkShadowType shadow = f->state & State_Sunken ? GTK_SHADOW_IN
                               : f->state & State_Raised ? GTK_SHADOW_OUT
                                                         : GTK_SHADOW_ETCHED_IN;
  switch (f->frameShape) {
    case QFrame::HLine:
      paint_hline(p, look(GTK_STATE_NORMAL, GTK_SHADOW_NONE, "hseparator"), f->rect.left(),
                  f->rect.right(), groove_y(f->rect));
      return;
    case QFrame::VLine:
      paint_vline(p, look(GTK_STATE_NORMAL, GTK_SHADOW_NONE, "vseparator"), f->rect.top(),
                  f->rect.bottom(), groove_x(f->rect));
      return;
    case QFrame::NoFrame:
      return;
    case QFrame::StyledPanel:
      // Leads to drawFrame by way of the primitive, where a frame without the raised flag is
      // sunken, not etched as in the default case here.
      drawPrimitive(PE_Frame, f, p, w);
      return;
    default:
      paint_shadow(p, look(GTK_STATE_NORMAL, shadow, "frame"), f->rect);
      return;
  }
}

bool Style::drawBarControl(ControlElement e, const QStyleOption *o, QPainter *p,
                           const QWidget *w) const {
  switch (e) {
    case CE_ProgressBarGroove:
      paint_progress_trough(p, look(GTK_STATE_NORMAL, GTK_SHADOW_IN, "trough"), o->rect);
      return true;
    case CE_ProgressBarContents: {
      const auto *b = qstyleoption_cast<const QStyleOptionProgressBar *>(o);
      if (b == nullptr) return false;
      const QRect bar = progress_bar_rect(b);
      // At the minimum the bar has no length, and a box figure for it would still be asked to draw
      // a frame.
      if (!bar.isEmpty()) paint_box(p, look(GTK_STATE_PRELIGHT, GTK_SHADOW_OUT, "bar"), bar);
      return true;
    }
    case CE_ProgressBarLabel: {
      // The text in the foreground colour, white over the indicator's fill.
      const auto *b = qstyleoption_cast<const QStyleOptionProgressBar *>(o);
      if (b == nullptr || !b->textVisible || b->text.isEmpty()) return true;
      const int flags = Qt::AlignCenter | Qt::TextSingleLine;
      // The text is drawn twice at the same place: first whole in the palette's colour, then in
      // the selected foreground clipped to the fill. A letter that straddles the fill's edge so
      // changes its colour at the edge.
      drawItemText(p, o->rect, flags, b->palette, enabled(o), b->text, QPalette::WindowText);
      p->save();
      // One pixel less on each side keeps the second text off the fill's frame. The save and
      // restore around it give the painter its former clip back.
      p->setClipRect(progress_bar_rect(b).adjusted(1, 1, -1, -1));
      QPalette white = b->palette;
      white.setColor(QPalette::WindowText, colour(colours_of(Palette::main).fg[GTK_STATE_SELECTED]));
      drawItemText(p, o->rect, flags, white, enabled(o), b->text, QPalette::WindowText);
      p->restore();
      return true;
    }
    case CE_TabBarTabShape:
      if (const auto *t = qstyleoption_cast<const QStyleOptionTab *>(o)) tab_shape(p, t);
      return true;
    case CE_HeaderSection:
    case CE_ToolBoxTabShape:
      paint_box(p, look(button_state(o), button_shadow(o), "button"), o->rect);
      return true;
    case CE_HeaderEmptyArea:
      paint_box(p, look(GTK_STATE_NORMAL, GTK_SHADOW_OUT, "button"), o->rect);
      return true;
    case CE_Splitter: {
      // GtkPaned's handle without its two ends, which lie beyond the gutter.
      const QRect r = o->rect;
      // A splitter 12 wide and 200 high yields a handle 10 wide and 206 high. The three extra
      // pixels at each end fall outside the gutter and take the figure's end edges with them.
      const QRect handle = o->state & State_Horizontal ? r.adjusted(1, -3, -1, 3)
                                                      : r.adjusted(-3, 1, 3, -1);
      // Only hover changes the handle; a pressed or a disabled splitter is drawn as a normal one.
      paint_handle(p, look(button_state(o) == GTK_STATE_PRELIGHT ? GTK_STATE_PRELIGHT : GTK_STATE_NORMAL,
                           GTK_SHADOW_OUT, "paned"), handle);
      return true;
    }
    case CE_SizeGrip: {
      // The twin's grip: QSizeGrip names the window's corner it resizes.
      const auto *g = qstyleoption_cast<const QStyleOptionSizeGrip *>(o);
      // Without a size grip option the corner is the bottom right, the usual place in a status
      // bar.
      paint_grip(p, look(enabled(o) ? GTK_STATE_NORMAL : GTK_STATE_INSENSITIVE, GTK_SHADOW_NONE,
                         "statusbar"),
                 o->rect, g != nullptr ? g->corner : Qt::BottomRightCorner);
      return true;
    }
    case CE_DockWidgetTitle: {
      const auto *d = qstyleoption_cast<const QStyleOptionDockWidget *>(o);
      paint_box(p, look(GTK_STATE_NORMAL, GTK_SHADOW_OUT, "handlebox"), o->rect);
      // Four pixels are kept free at each end for the title; the box above is drawn with or
      // without one.
      if (d != nullptr && !d->title.isEmpty())
        drawItemText(p, o->rect.adjusted(2 * kThickness, 0, -2 * kThickness, 0),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, d->palette,
                     enabled(o), d->title, QPalette::WindowText);
      return true;
    }
    case CE_ToolBar:
      paint_box(p, look(GTK_STATE_NORMAL, GTK_SHADOW_OUT, "toolbar"), o->rect);
      return true;
    case CE_ShapedFrame:
      // The shape is known from the frame option alone, so another option is left to the base
      // class.
      if (const auto *f = qstyleoption_cast<const QStyleOptionFrame *>(o)) {
        drawShapedFrame(f, p, w);
        return true;
      }
      return false;
    default:
      return false;
  }
}

void Style::drawControl(ControlElement e, const QStyleOption *o, QPainter *p,
                        const QWidget *w) const {
  // Handled ahead of the two groups, since the bevel needs the button's features: the default
  // ring, flatness and the menu arrow.
  if (e == CE_PushButtonBevel) {
    const auto *b = qstyleoption_cast<const QStyleOptionButton *>(o);
    if (b == nullptr) return;
    button_bevel(p, o, can_default(b), b->features & QStyleOptionButton::DefaultButton,
                 b->features & QStyleOptionButton::Flat);
    if (b->features & QStyleOptionButton::HasMenu) {
      const int size = kStepper;
      // On a button 100 pixels wide the right edge moves in from 99 to 95, and the 11-pixel arrow
      // takes columns 85 to 95. sizeFromContents widens a button with a menu to make this room.
      const QRect r = o->rect.adjusted(0, 0, -(kThickness + 2), 0);
      paint_arrow(p, look(enabled(o) ? GTK_STATE_NORMAL : GTK_STATE_INSENSITIVE, GTK_SHADOW_OUT,
                          "arrow"),
                  GTK_ARROW_DOWN, QRect(r.right() - size + 1, r.y() + (r.height() - size) / 2,
                                        size, size));
    }
    return;
  }
  // What neither group takes, such as a push button as a whole, is drawn by QCommonStyle, which
  // calls back into this style for its bevels and primitives.
  if (drawMenuControl(e, o, p, w) || drawBarControl(e, o, p, w)) return;
  QCommonStyle::drawControl(e, o, p, w);
}

// ---------------------------------------------------------------------------------------
// Complex controls

namespace {

// A stepper or arrow button's state: pressed, under the pointer, or neither.
GtkStateType part_state(const QStyleOptionComplex *o, QStyle::SubControl part) {
  if (!(o->state & QStyle::State_Enabled)) return GTK_STATE_INSENSITIVE;
  // Qt gives one set of state flags for the whole control and names the part concerned in
  // activeSubControls. Without testing both, pressing one stepper would show the other pressed
  // too.
  if ((o->activeSubControls & part) && (o->state & QStyle::State_Sunken)) return GTK_STATE_ACTIVE;
  if ((o->activeSubControls & part) && (o->state & QStyle::State_MouseOver))
    return GTK_STATE_PRELIGHT;
  return GTK_STATE_NORMAL;
}

Look part_look(const QStyleOptionComplex *o, QStyle::SubControl part, const char *detail) {
  const GtkStateType state = part_state(o, part);
  // The frame sinks just while the part is pressed. Callers that want a pressed part raised, as
  // the sliders do, change the shadow afterwards.
  return look(state, state == GTK_STATE_ACTIVE ? GTK_SHADOW_IN : GTK_SHADOW_OUT, detail);
}

}  // namespace

namespace {

// Defined in the layout section below. The unnamed namespaces of one source file are the same
// namespace, so this declares that very function.
int gtk_position(const QStyleOptionSlider *s, int span);

// Where the slider's middle stands at `value`, as slider_part places the slider.
int slider_middle(const QStyleOptionSlider *s, const QRect &groove, int value) {
  // Works on a copy with another position, so a mark gets the same rounding and the same reversal
  // as the slider itself.
  QStyleOptionSlider at = *s;
  at.sliderPosition = value;
  const bool horizontal = s->orientation == Qt::Horizontal;
  // This must stay equal to the calculation in slider_part, or the marks drift from the slider. A
  // groove 204 wide leaves 204 - 4 - 31 = 169; value 30 of 0 to 100 lies at 50, and the slider's
  // middle at 2 + 50 + 15 = 67.
  const int span = (horizontal ? groove.width() : groove.height()) - 2 * kThickness - kSliderLength;
  return (horizontal ? groove.x() : groove.y()) + kThickness +
         gtk_position(&at, std::max(span, 0)) + kSliderLength / 2;
}

// A slider's tick marks: a line at every interval of the range and at its end, where the
// slider's middle stands at that value, across the room beside the groove less a pixel's
// gap. The interval is the slider's, else its single step, else (where the steps would lie
// under 3 pixels apart) its page step; the marks do not come closer than a pixel.
std::vector<QLine> slider_ticks(const QStyleOptionSlider *s, const QRect &groove) {
  const bool horizontal = s->orientation == Qt::Horizontal;
  qint64 interval = s->tickInterval;
  // No interval was set. A single step of 1 in a range of 100 over 169 pixels moves the slider by
  // one pixel, less than 3, so the page step is taken instead.
  if (interval <= 0) {
    interval = s->singleStep;
    const int first = slider_middle(s, groove, s->minimum);
    // Added in 64 bits and cut off at the maximum, since the sum of minimum and step may not fit
    // in an int.
    const int second = static_cast<int>(std::min<qint64>(qint64{s->minimum} + s->singleStep, s->maximum));
    if (std::abs(slider_middle(s, groove, second) - first) < 3) interval = s->pageStep;
  }
  // No more marks than the slider has places.
  const int places = std::max(1, horizontal ? groove.width() : groove.height());
  // The lower bound of 1 makes the loop below advance even when the steps are 0. The last term
  // thins out long ranges: 0 to 100000 over 204 pixels makes the interval at least 490.
  interval = std::max<qint64>({interval, 1, (qint64{s->maximum} - s->minimum) / places});
  const QRect r = s->rect;
  // The 2 leaves one row free: with the groove's top at 8, the marks above end in row 6 and row 7
  // stays empty.
  const int before_end = (horizontal ? groove.top() : groove.left()) - 2;
  const int after_start = (horizontal ? groove.bottom() : groove.right()) + 2;
  const int far_end = horizontal ? r.bottom() : r.right();
  const int near_start = horizontal ? r.top() : r.left();
  std::vector<QLine> lines;
  const auto across = [&](int along, int from, int to) {
    // Without room on that side of the groove, there is no mark.
    if (from > to) return;
    lines.push_back(horizontal ? QLine(along, from, along, to) : QLine(from, along, to, along));
  };
  // The value is cut off at the maximum, so the last mark stands at the end even when the interval
  // does not divide the range: 0 to 25 by 10 gives 0, 10, 20 and 25. The 64-bit counter can pass
  // the largest int without overflow.
  for (qint64 v = s->minimum;; v += interval) {
    const int value = static_cast<int>(std::min<qint64>(v, s->maximum));
    const int along = slider_middle(s, groove, value);
    if (s->tickPosition & QSlider::TicksAbove) across(along, near_start, before_end);
    if (s->tickPosition & QSlider::TicksBelow) across(along, after_start, far_end);
    if (v >= s->maximum) break;
  }
  return lines;
}

}  // namespace

// GtkScrollbar: the whole bar is its dithered trough, with no frame; the steppers and the
// slider stand two pixels in.
void Style::drawScrollBar(const QStyleOptionComplex *o, QPainter *p) const {
  const auto *s = qstyleoption_cast<const QStyleOptionSlider *>(o);
  if (s == nullptr) return;
  const bool horizontal = s->orientation == Qt::Horizontal;
  const char *detail = horizontal ? "hscrollbar" : "vscrollbar";
  // Covers the whole bar, so it has to be painted before the steppers and the slider.
  paint_box(p, look(GTK_STATE_ACTIVE, GTK_SHADOW_IN, "trough"), o->rect);
  // A stepper that cannot move the bar further, at its end of the range, is insensitive, as
  // the twins show it.
  Look sub = part_look(o, SC_ScrollBarSubLine, detail);
  Look add = part_look(o, SC_ScrollBarAddLine, detail);
  // With nothing to scroll both hold, and both steppers turn insensitive.
  const bool at_start = s->sliderValue <= s->minimum, at_end = s->sliderValue >= s->maximum;
  // An upside-down bar has its maximum at the first stepper, so the two ends change places. The
  // look is replaced whole, so a stepper held down on reaching the end comes up again.
  if (s->upsideDown ? at_end : at_start) sub = look(GTK_STATE_INSENSITIVE, GTK_SHADOW_OUT, detail);
  if (s->upsideDown ? at_start : at_end) add = look(GTK_STATE_INSENSITIVE, GTK_SHADOW_OUT, detail);
  paint_stepper(p, sub, horizontal ? GTK_ARROW_LEFT : GTK_ARROW_UP,
                subControlRect(CC_ScrollBar, o, SC_ScrollBarSubLine));
  paint_stepper(p, add, horizontal ? GTK_ARROW_RIGHT : GTK_ARROW_DOWN,
                subControlRect(CC_ScrollBar, o, SC_ScrollBarAddLine));
  // With nothing to scroll the slider fills the groove, as in GTK+ 1.2.
  Look slider = part_look(o, SC_ScrollBarSlider, "slider");
  // The slider stays raised while it is dragged and shows the prelight colour instead of the
  // pressed one.
  slider.shadow = GTK_SHADOW_OUT;
  if (slider.state == GTK_STATE_ACTIVE) slider.state = GTK_STATE_PRELIGHT;
  paint_box(p, slider, subControlRect(CC_ScrollBar, o, SC_ScrollBarSlider));
}

// GtkScale: the dithered trough over the whole widget, the slider with its groove two
// pixels in, the focus outline round the widget.
void Style::drawSlider(const QStyleOptionComplex *o, QPainter *p) const {
  const auto *s = qstyleoption_cast<const QStyleOptionSlider *>(o);
  if (s == nullptr) return;
  const bool horizontal = s->orientation == Qt::Horizontal;
  // The groove comes from the same function as the handle and the marks, so the three stay in line
  // wherever the ticks have pushed the groove.
  const QRect groove = subControlRect(CC_Slider, o, SC_SliderGroove);
  paint_box(p, look(GTK_STATE_ACTIVE, GTK_SHADOW_IN, "trough"), groove);
  Look slider = part_look(o, SC_SliderHandle, horizontal ? "hscale" : "vscale");
  slider.shadow = GTK_SHADOW_OUT;
  // As on the scroll bar, dragging shows as hover.
  if (slider.state == GTK_STATE_ACTIVE) slider.state = GTK_STATE_PRELIGHT;
  paint_slider(p, slider, subControlRect(CC_Slider, o, SC_SliderHandle),
               horizontal ? GTK_ORIENTATION_HORIZONTAL : GTK_ORIENTATION_VERTICAL);
  // Drawn after the slider, on the outermost ring of the trough, which the slider's two-pixel
  // margin leaves free.
  if (o->state & State_HasFocus) paint_focus(p, groove);
  // The marks lie beside the trough, where nothing has been painted over. paint_lines uses the
  // look's state and palette, so the shadow and the detail given here are without effect.
  if ((o->subControls & SC_SliderTickmarks) && s->tickPosition != QSlider::NoTicks)
    paint_lines(p, look(enabled(o) ? GTK_STATE_NORMAL : GTK_STATE_INSENSITIVE, GTK_SHADOW_NONE,
                        nullptr),
                slider_ticks(s, groove));
}

// GtkSpinButton: the entry's sunken field, and beside it the arrows' raised panel with a
// stepper for each arrow.
void Style::drawSpinBox(const QStyleOptionComplex *o, QPainter *p, const QWidget *w) const {
  const auto *s = qstyleoption_cast<const QStyleOptionSpinBox *>(o);
  if (s == nullptr) return;
  const QRect field = subControlRect(CC_SpinBox, o, SC_SpinBoxFrame, w);
  // A spin box without a frame, as one inside a table cell can be, paints neither base nor border
  // here; its buttons still follow.
  if (s->frame) {
    paint_base(p, Palette::main, enabled(o) ? GTK_STATE_NORMAL : GTK_STATE_INSENSITIVE,
               field.adjusted(kThickness, kThickness, -kThickness, -kThickness));
    paint_shadow(p, look(GTK_STATE_NORMAL, GTK_SHADOW_IN, "entry"), field);
  }
  // Must leave before the steppers, whose rectangles are empty when there are no buttons.
  if (s->buttonSymbols == QAbstractSpinBox::NoButtons) return;
  const QRect up = subControlRect(CC_SpinBox, o, SC_SpinBoxUp, w);
  const QRect down = subControlRect(CC_SpinBox, o, SC_SpinBoxDown, w);
  paint_box(p, look(enabled(o) ? GTK_STATE_NORMAL : GTK_STATE_INSENSITIVE, GTK_SHADOW_OUT,
                    "spinbutton"),
            QRect(up.topLeft() - QPoint(kThickness, kThickness), down.bottomRight() + QPoint(kThickness, kThickness)));
  Look up_look = part_look(o, SC_SpinBoxUp, "spinbutton");
  Look down_look = part_look(o, SC_SpinBoxDown, "spinbutton");
  // At an end of the range, one stepper turns insensitive while the other keeps its state.
  if (!(s->stepEnabled & QAbstractSpinBox::StepUpEnabled)) up_look.state = GTK_STATE_INSENSITIVE;
  if (!(s->stepEnabled & QAbstractSpinBox::StepDownEnabled)) down_look.state = GTK_STATE_INSENSITIVE;
  paint_stepper(p, up_look, GTK_ARROW_UP, up);
  paint_stepper(p, down_look, GTK_ARROW_DOWN, down);
}

// An editable combo box is GtkCombo: an entry and a button with a down arrow. Another is
// GtkOptionMenu: a button with the tab at its right.
void Style::drawComboBox(const QStyleOptionComplex *o, QPainter *p, const QWidget *w) const {
  const auto *c = qstyleoption_cast<const QStyleOptionComboBox *>(o);
  if (c == nullptr) return;
  const QRect arrow = subControlRect(CC_ComboBox, o, SC_ComboBoxArrow, w);
  const GtkStateType state = enabled(o) ? GTK_STATE_NORMAL : GTK_STATE_INSENSITIVE;
  // The two kinds share just the arrow's part: here it is a button 17 pixels wide, below the small
  // tab within the button.
  if (c->editable) {
    const QRect field = o->rect.adjusted(0, 0, -kComboButton, 0);
    paint_base(p, Palette::main, state, field.adjusted(kThickness, kThickness, -kThickness, -kThickness));
    paint_shadow(p, look(GTK_STATE_NORMAL, GTK_SHADOW_IN, "entry"), field);
    const Look b = part_look(o, SC_ComboBoxArrow, "button");
    paint_box(p, b, arrow);
    // The arrow follows the button's state, but its shadow stays raised even when the button is
    // pressed in.
    paint_arrow(p, look(b.state, GTK_SHADOW_OUT, "arrow"), GTK_ARROW_DOWN,
                centred(arrow, kStepper, kStepper));
    return;
  }
  // Qt sets State_On while the list is open, so that is what counts as active here. The box stays
  // raised in each of these states.
  const GtkStateType button = !enabled(o) ? GTK_STATE_INSENSITIVE
                              : o->state & State_On ? GTK_STATE_ACTIVE
                              : o->state & State_MouseOver ? GTK_STATE_PRELIGHT
                                                           : GTK_STATE_NORMAL;
  // As a button: the box one pixel in, the focus outline on the outermost ring.
  paint_box(p, look(button, GTK_SHADOW_OUT, "optionmenu"), o->rect.adjusted(1, 1, -1, -1));
  paint_box(p, look(button, GTK_SHADOW_OUT, "optionmenutab"), arrow);
  if (o->state & State_HasFocus) paint_focus(p, o->rect);
}

// GtkFrame: the etched frame open where its label stands.
void Style::drawGroupBox(const QStyleOptionComplex *o, QPainter *p, const QWidget *w) const {
  const auto *g = qstyleoption_cast<const QStyleOptionGroupBox *>(o);
  if (g == nullptr) return;
  const QRect frame = subControlRect(CC_GroupBox, o, SC_GroupBoxFrame, w);
  const QRect label = subControlRect(CC_GroupBox, o, SC_GroupBoxLabel, w);
  const QRect check = subControlRect(CC_GroupBox, o, SC_GroupBoxCheckBox, w);
  if (o->subControls & SC_GroupBoxFrame && !(g->features & QStyleOptionFrame::Flat)) {
    // The opening must span the label and, on a checkable box, the indicator beside it.
    QRect open = label;
    if (g->subControls & SC_GroupBoxCheckBox) open = open.united(check);
    const bool gap = !g->text.isEmpty() || (g->subControls & SC_GroupBoxCheckBox);
    // The gap is two pixels wider than the label on each side: a label at 10, 50 wide, in a frame
    // at 0 gives a gap from 8 with a width of 54. With neither text nor check box the width is 0
    // and the frame is closed.
    paint_gap(p, look(GTK_STATE_NORMAL, GTK_SHADOW_ETCHED_IN, "frame"),
              brindle::GapFrame::shadow, frame, GTK_POS_TOP, open.x() - frame.x() - kThickness,
              gap ? open.width() + 2 * kThickness : 0);
  }
  if (o->subControls & SC_GroupBoxLabel && !g->text.isEmpty())
    drawItemText(p, label, Qt::AlignCenter | Qt::TextShowMnemonic, g->palette, enabled(o), g->text,
                 QPalette::WindowText);
  if (o->subControls & SC_GroupBoxCheckBox) {
    QStyleOptionButton box;
    // Copies just the part common to style options, with state and palette, into a button option.
    // The check box then reads on, off and disabled from the group box's own flags.
    box.QStyleOption::operator=(*o);
    box.rect = check;
    drawPrimitive(PE_IndicatorCheckBox, &box, p, w);
  }
}

void Style::drawComplexControl(ComplexControl c, const QStyleOptionComplex *o, QPainter *p,
                               const QWidget *w) const {
  switch (c) {
    // The scroll bar and the slider are drawn from the option alone, while the others pass the
    // widget on to the calls that ask for parts.
    case CC_ScrollBar: drawScrollBar(o, p); return;
    case CC_Slider: drawSlider(o, p); return;
    case CC_SpinBox: drawSpinBox(o, p, w); return;
    case CC_ComboBox: drawComboBox(o, p, w); return;
    case CC_GroupBox: drawGroupBox(o, p, w); return;
    default: QCommonStyle::drawComplexControl(c, o, p, w);
  }
}

// ---------------------------------------------------------------------------------------
// Layout

namespace {

// A slider's offset in `span` pixels as GTK+ 1.2's ranges place it: the value's fraction
// of the range, rounded down.
int gtk_position(const QStyleOptionSlider *s, int span) {
  const qint64 range = qint64{s->maximum} - s->minimum;
  // With an empty range or no room to move, the slider stands at the start; this also keeps the
  // division from a zero.
  if (range <= 0 || span <= 0) return 0;
  const qint64 value = std::clamp<qint64>(qint64{s->sliderPosition} - s->minimum, 0, range);
  // With a span of 169, value 30 of 0 to 100 lies at 50, and at 70 * 169 / 100 = 118 when upside
  // down. Qt sets that flag on a plain vertical slider, whose minimum is at the bottom.
  return static_cast<int>((s->upsideDown ? range - value : value) * span / range);
}

// Steppers at both ends, two pixels in; the slider between them, sized by the page.
QRect scroll_bar_part(const QStyleOptionSlider *s, QStyle::SubControl sc) {
  const bool horizontal = s->orientation == Qt::Horizontal;
  const QRect r = s->rect;
  const int length = horizontal ? r.width() : r.height();
  // Computes one-dimensional positions for both directions: start and size run along the bar, and
  // two pixels are taken off at each side across it.
  const auto along = [&](int start, int size) {
    return horizontal ? QRect(r.x() + start, r.y() + kThickness, size, r.height() - 2 * kThickness)
                      : QRect(r.x() + kThickness, r.y() + start, r.width() - 2 * kThickness, size);
  };
  // In a bar 200 pixels long the first stepper takes 2 to 12, the groove 13 to 186 and the second
  // stepper 187 to 197.
  const int groove_start = kThickness + kStepper;
  const int groove_length = std::max(0, length - 2 * groove_start);
  const qint64 range = qint64{s->maximum} - s->minimum;
  // Without a range the slider keeps the whole groove, and gtk_position returns 0 for it.
  int slider = groove_length;
  if (range > 0)
    slider = static_cast<int>(std::clamp<qint64>(
        qint64{groove_length} * s->pageStep / (range + s->pageStep), 7, groove_length));
  const int position = gtk_position(s, groove_length - slider);
  switch (sc) {
    case QStyle::SC_ScrollBarSubLine: return along(kThickness, kStepper);
    case QStyle::SC_ScrollBarAddLine: return along(length - kThickness - kStepper, kStepper);
    case QStyle::SC_ScrollBarGroove: return along(groove_start, groove_length);
    case QStyle::SC_ScrollBarSlider: return along(groove_start + position, slider);
    // The page areas are what the slider leaves of the groove. With 174 pixels, a slider of 43 at
    // position 65 leaves 65 before it and 66 after it, without a gap or an overlap.
    case QStyle::SC_ScrollBarSubPage: return along(groove_start, position);
    case QStyle::SC_ScrollBarAddPage:
      return along(groove_start + position + slider, groove_length - position - slider);
    default: return QRect();
  }
}

// The groove's offset across a slider of `space` pixels: beside its tick marks, centred
// between marks on both sides or with none.
int slider_groove_offset(const QStyleOptionSlider *s, int space) {
  // In a widget 25 pixels across, the trough of 15 starts at 10 with marks above, at 0 with marks
  // below and at 5 otherwise. PM_SliderTickmarkOffset reports the same number.
  switch (s->tickPosition) {
    case QSlider::TicksAbove: return space - kScrollBarWidth;
    case QSlider::TicksBelow: return 0;
    default: return (space - kScrollBarWidth) / 2;
  }
}

QRect slider_part(const QStyleOptionSlider *s, QStyle::SubControl sc) {
  const bool horizontal = s->orientation == Qt::Horizontal;
  const QRect r = s->rect;
  // The offset runs across the slider, hence the height for a horizontal one and the width for an
  // upright one.
  const int offset = slider_groove_offset(s, horizontal ? r.height() : r.width());
  const QRect groove = horizontal ? QRect(r.x(), r.y() + offset, r.width(), kScrollBarWidth)
                                  : QRect(r.x() + offset, r.y(), kScrollBarWidth, r.height());
  if (sc == QStyle::SC_SliderGroove) return groove;
  // The tick marks have no rectangle of their own here; drawSlider works them out from the groove.
  if (sc != QStyle::SC_SliderHandle) return QRect();
  const int span = (horizontal ? groove.width() : groove.height()) - 2 * kThickness - kSliderLength;
  // A groove too short for the slider has a negative span; taken as 0, it leaves the slider at the
  // start.
  const int position = gtk_position(s, std::max(span, 0));
  return horizontal ? QRect(groove.x() + kThickness + position, groove.y() + kThickness,
                            kSliderLength, groove.height() - 2 * kThickness)
                    : QRect(groove.x() + kThickness, groove.y() + kThickness + position,
                            groove.width() - 2 * kThickness, kSliderLength);
}

QRect spin_box_part(const QStyleOptionSpinBox *s, QStyle::SubControl sc) {
  const QRect r = s->rect;
  const bool buttons = s->buttonSymbols != QAbstractSpinBox::NoButtons;
  const int panel = buttons ? kSpinPanel : 0;
  // An odd height gives the lower stepper the spare row: 25 pixels leave 21 inside the frame, 10
  // for up and 11 for down.
  const int half = (r.height() - 2 * kThickness) / 2;
  switch (sc) {
    // The entry's field ends where the panel begins; without buttons the panel is 0 and the field
    // takes the full width.
    case QStyle::SC_SpinBoxFrame: return r.adjusted(0, 0, -panel, 0);
    case QStyle::SC_SpinBoxEditField:
      return r.adjusted(kThickness, kThickness, -panel - kThickness, -kThickness);
    case QStyle::SC_SpinBoxUp:
      // In a box 100 pixels wide the panel starts at column 85 and the stepper at 87. It ends at
      // 97, leaving two columns for the panel's frame.
      return buttons ? QRect(r.right() - panel + 1 + kThickness, r.y() + kThickness, kStepper, half)
                     : QRect();
    case QStyle::SC_SpinBoxDown:
      return buttons ? QRect(r.right() - panel + 1 + kThickness, r.y() + kThickness + half,
                             kStepper, r.height() - 2 * kThickness - half)
                     : QRect();
    default: return QRect();
  }
}

QRect combo_box_part(const QStyleOptionComboBox *c, QStyle::SubControl sc) {
  const QRect r = c->rect;
  if (c->editable) {
    switch (sc) {
      case QStyle::SC_ComboBoxArrow:
        // A box 120 pixels wide gives the button columns 103 to 119, and the entry's frame ends at
        // column 102.
        return QRect(r.right() - kComboButton + 1, r.y(), kComboButton, r.height());
      case QStyle::SC_ComboBoxEditField:
        return r.adjusted(kThickness, kThickness, -kComboButton - kThickness, -kThickness);
      case QStyle::SC_ComboBoxFrame: return r;
      case QStyle::SC_ComboBoxListBoxPopup: return r;
      default: return QRect();
    }
  }
  // One pixel for the focus outline and two for the button's frame are taken off on each side,
  // matching the box that drawComboBox paints one pixel in.
  const QRect inside = r.adjusted(1 + kThickness, 1 + kThickness, -1 - kThickness, -1 - kThickness);
  // In a button of 120 x 26 the inside ends at column 116. The tab takes columns 103 to 114 and
  // rows 9 to 16, leaving two columns to the frame.
  const QRect tab(inside.right() - kOptionTab - kOptionTabSpacing + 1,
                  r.y() + (r.height() - kOptionTabHeight) / 2, kOptionTab, kOptionTabHeight);
  switch (sc) {
    case QStyle::SC_ComboBoxArrow: return tab;
    case QStyle::SC_ComboBoxEditField:
      // The text ends at column 98 in that same button, four pixels before the tab. CT_ComboBox in
      // sizeFromContents has to add at least this much to the label's width.
      return inside.adjusted(kOptionTabSpacing, 0, -(kOptionTab + 3 * kOptionTabSpacing), 0);
    case QStyle::SC_ComboBoxFrame:
    case QStyle::SC_ComboBoxListBoxPopup: return r;
    default: return QRect();
  }
}

}  // namespace

QRect Style::subControlRect(ComplexControl c, const QStyleOptionComplex *o, SubControl sc,
                            const QWidget *w) const {
  QRect r;
  switch (c) {
    case CC_ScrollBar:
      if (const auto *s = qstyleoption_cast<const QStyleOptionSlider *>(o)) r = scroll_bar_part(s, sc);
      break;
    case CC_Slider:
      if (const auto *s = qstyleoption_cast<const QStyleOptionSlider *>(o)) r = slider_part(s, sc);
      break;
    case CC_SpinBox:
      if (const auto *s = qstyleoption_cast<const QStyleOptionSpinBox *>(o)) r = spin_box_part(s, sc);
      break;
    case CC_ComboBox:
      if (const auto *s = qstyleoption_cast<const QStyleOptionComboBox *>(o)) r = combo_box_part(s, sc);
      break;
    default:
      // Returns at once, so the base class's rectangles do not go through the mirroring below.
      return QCommonStyle::subControlRect(c, o, sc, w);
  }
  // The part functions compute for left-to-right layouts; this mirrors the result within the
  // control for right-to-left ones. Drawing and hit testing both ask here, so they agree on where
  // a part is.
  return visualRect(o->direction, o->rect, r);
}

QStyle::SubControl Style::hitTestComplexControl(ComplexControl c, const QStyleOptionComplex *o,
                                                const QPoint &point, const QWidget *w) const {
  if (c == CC_ScrollBar) {
    // The groove is left out of the list because it contains the slider and both page areas and
    // would hide which one was hit. A point on the two-pixel rim belongs to none of the parts.
    for (SubControl sc : {SC_ScrollBarSlider, SC_ScrollBarSubLine, SC_ScrollBarAddLine,
                          SC_ScrollBarSubPage, SC_ScrollBarAddPage})
      if (subControlRect(c, o, sc, w).contains(point)) return sc;
    return SC_None;
  }
  return QCommonStyle::hitTestComplexControl(c, o, point, w);
}

int Style::pixelMetric(PixelMetric m, const QStyleOption *o, const QWidget *w) const {
  switch (m) {
    case PM_DefaultFrameWidth:
    case PM_SpinBoxFrameWidth:
    case PM_ComboBoxFrameWidth:
    case PM_MenuPanelWidth:
    case PM_ToolBarFrameWidth:
    case PM_DockWidgetFrameWidth:
    // The selected tab covers the page's frame by this overlap, and tab_shape takes the same two
    // pixels off the other tabs.
    case PM_TabBarBaseOverlap:
    case PM_MenuBarPanelWidth:
      return kThickness;
    // Equal to the room that button_bevel and sizeFromContents keep for the ring.
    case PM_ButtonDefaultIndicator: return kDefaultRing;
    // A pressed button shows it by its frame and colour, and its label stays where it is.
    case PM_ButtonShiftHorizontal:
    case PM_ButtonShiftVertical:
    case PM_TabBarTabOverlap:
    case PM_MenuBarItemSpacing:
    case PM_MenuHMargin:
    case PM_MenuVMargin:
    case PM_TabBarTabShiftHorizontal:
    case PM_ScrollView_ScrollBarSpacing:
      return 0;
    case PM_TabBarTabShiftVertical: return 1;
    case PM_ButtonMargin: return 2 * kThickness;
    case PM_ScrollBarExtent: return kScrollBarWidth;
    case PM_ScrollBarSliderMin: return 7;
    case PM_SliderThickness:
    // The room for the trough alone; QSlider adds its own for tick marks, and slider_groove_offset
    // then decides on which side that lies.
    case PM_SliderControlThickness: return kScrollBarWidth;
    case PM_SliderLength: return kSliderLength;
    case PM_SliderTickmarkOffset:
      // Needs the slider's option to know on which sides the marks are; without one, the offset is
      // 0.
      if (const auto *s = qstyleoption_cast<const QStyleOptionSlider *>(o))
        return slider_groove_offset(s, s->orientation == Qt::Horizontal ? s->rect.height()
                                                                        : s->rect.width());
      return 0;
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight: return kIndicator;
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing: return kIndicatorSpacing;
    // The arrow's 11 pixels and a frame's thickness beside them.
    case PM_MenuButtonIndicator: return kStepper + kThickness;
    case PM_HeaderMarkSize: return kStepper;
    case PM_HeaderMargin: return kThickness;
    // The handle that CE_Splitter draws is two pixels narrower than this, one on each side.
    case PM_SplitterWidth: return 12;
    case PM_ToolBarHandleExtent: return 10;
    case PM_ToolBarSeparatorExtent: return 6;
    case PM_ToolTipLabelFrameWidth: return 4;
    case PM_FocusFrameHMargin:
    case PM_FocusFrameVMargin: return 1;
    case PM_MenuBarHMargin:
    case PM_MenuBarVMargin: return 0;
    case PM_DockWidgetTitleMargin: return kThickness;
    default: return QCommonStyle::pixelMetric(m, o, w);
  }
}

QSize Style::sizeFromContents(ContentsType t, const QStyleOption *o, const QSize &size,
                              const QWidget *w) const {
  switch (t) {
    case CT_PushButton: {
      // GtkButton: the child, its spacing, the frame and the focus ring; the default ring
      // around a button that can be the default.
      const auto *b = qstyleoption_cast<const QStyleOptionButton *>(o);
      // On each side 1 for the focus ring, 2 for the frame and a spacing of 4 across or 2 down. A
      // label of 40 x 16 makes a button of 54 x 26, or 62 x 34 when it can be the default.
      QSize s = size + QSize(2 * (1 + kThickness + 4), 2 * (1 + kThickness + 2));
      if (b != nullptr && can_default(b)) s += QSize(2 * kDefaultRing, 2 * kDefaultRing);
      if (b != nullptr && (b->features & QStyleOptionButton::HasMenu)) s.rwidth() += kStepper + 2;
      return s;
    }
    case CT_CheckBox:
    case CT_RadioButton:
      // A pixel of focus outline at both ends, the indicator, the spacing and the label: 50 pixels
      // of text make 70. subElementRect places the parts by the same sum.
      return QSize(1 + kIndicator + kIndicatorSpacing + size.width() + 1,
                   std::max(kIndicator, size.height()) + 2);
    case CT_MenuItem: {
      // From the item's own text: a combo box's list hands its whole view's size.
      const auto *m = qstyleoption_cast<const QStyleOptionMenuItem *>(o);
      if (m == nullptr) return QCommonStyle::sizeFromContents(t, o, size, w);
      // Six rows put the two-pixel groove in the middle, with two rows above it and two below.
      if (m->menuItemType == QStyleOptionMenuItem::Separator) return QSize(size.width(), 6);
      const QFontMetrics fm(m->font);
      const int tab = m->text.indexOf(QLatin1Char('\t'));
      int text = fm.horizontalAdvance(tab >= 0 ? m->text.left(tab) : m->text);
      // Keeps at least 16 pixels between label and shortcut: 40 and 45 pixels of text need 40 + 16
      // + 45 = 101.
      if (tab >= 0) text += 4 * kIndicatorSpacing + fm.horizontalAdvance(m->text.mid(tab + 1));
      const int left = m->maxIconWidth > 0 ? std::max(m->maxIconWidth, kMenuIndicator) : kMenuIndicator;
      // The parts beside the text are those that drawMenuItem takes off again: 4 for the frame, 12
      // for the mark, 8 for spacing and 11 for the arrow, so text of 101 makes an item of 136. A
      // small font still gets 18 rows.
      return QSize(text + 2 * kThickness + left + 2 * kIndicatorSpacing + kMenuArrow,
                   std::max(fm.height() + 2 * kThickness + 2, 18));
    }
    case CT_MenuBarItem: return size + QSize(2 * (kThickness + 4), 2 * kThickness + 2);
    case CT_SpinBox:
      // GtkEntry's inner border on both sides, which Qt's line edit keeps as its margins:
      // a special value's text ("Automatic") is otherwise cut at its start.
      return size + QSize(kSpinPanel + 2 * kThickness + 2 * kEntryInnerBorder, 2 * kThickness);
    case CT_ComboBox: {
      const auto *c = qstyleoption_cast<const QStyleOptionComboBox *>(o);
      // The entry's inner border; or the pixel Qt keeps on each side of the label, and as
      // much again, since Qt sizes the label by its ink, which stops short of its advance.
      if (c != nullptr && c->editable)
        return size + QSize(kComboButton + 2 * kThickness + 2 * kEntryInnerBorder, 2 * kThickness);
      // Six pixels of outline and frame, 12 for the tab, 8 of spacing and 4 for the label come to
      // 30 more across, and 8 more down.
      return size + QSize(2 * (1 + kThickness) + kOptionTab + 4 * kOptionTabSpacing + 4,
                          2 * (1 + kThickness) + 2);
    }
    // Exactly the frame that SE_LineEditContents takes off again, so the text gets the size it
    // asked for.
    case CT_LineEdit: return size + QSize(2 * kThickness, 2 * kThickness);
    // The extra rows are those by which tab_shape lowers an unselected tab above the page, so its
    // label is not squeezed.
    case CT_TabBarTab: return QCommonStyle::sizeFromContents(t, o, size, w) + QSize(0, kTabOffset);
    case CT_HeaderSection: return QCommonStyle::sizeFromContents(t, o, size, w) + QSize(0, 2);
    case CT_ProgressBar: return QCommonStyle::sizeFromContents(t, o, size, w);
    default: return QCommonStyle::sizeFromContents(t, o, size, w);
  }
}

QRect Style::subElementRect(SubElement e, const QStyleOption *o, const QWidget *w) const {
  const QRect r = o->rect;
  switch (e) {
    // The focus outline on the outermost ring, off every bevel.
    case SE_PushButtonFocusRect:
    case SE_CheckBoxFocusRect:
    case SE_RadioButtonFocusRect:
      return r;
    case SE_PushButtonContents: {
      // An inset of 4, or 8 with room for the default ring. It is smaller than what
      // sizeFromContents adds, so the label has some slack: a button of 62 x 34 leaves 46 x 18 for
      // a label of 40 x 16.
      int inset = 1 + kThickness + 1;
      if (const auto *b = qstyleoption_cast<const QStyleOptionButton *>(o); b != nullptr && can_default(b))
        inset += kDefaultRing;
      return r.adjusted(inset, inset, -inset, -inset);
    }
    case SE_CheckBoxIndicator:
    case SE_RadioButtonIndicator:
      // The first pixel is left for the focus outline, which runs along the outermost ring of the
      // same rectangle.
      return visualRect(o->direction, r,
                        QRect(r.x() + 1, r.y() + (r.height() - kIndicator) / 2, kIndicator, kIndicator));
    case SE_CheckBoxContents:
    case SE_RadioButtonContents: {
      // The label starts at 1 + 14 + 4 = 19 and ends one pixel before the right edge, clear of the
      // outline.
      const int left = 1 + kIndicator + kIndicatorSpacing;
      return visualRect(o->direction, r, r.adjusted(left, 0, -1, 0));
    }
    case SE_HeaderArrow:
      return visualRect(o->direction, r,
                        QRect(r.right() - 2 * kThickness - kStepper + 1,
                              r.y() + (r.height() - kStepper) / 2, kStepper, kStepper));
    case SE_LineEditContents:
      return r.adjusted(kThickness, kThickness, -kThickness, -kThickness);
    case SE_ProgressBarGroove:
    case SE_ProgressBarContents:
    case SE_ProgressBarLabel:
      // The three share one rectangle on purpose of the label: it computes the fill again from its
      // own rectangle, and with another one the white text would not match the bar.
      return r;
    default:
      return QCommonStyle::subElementRect(e, o, w);
  }
}

int Style::styleHint(StyleHint h, const QStyleOption *o, const QWidget *w,
                     QStyleHintReturn *returned) const {
  switch (h) {
    // Makes Qt drop State_Active from the items of a view without focus, on which drawPanel relies
    // to choose between the two selection colours.
    case SH_ItemView_ChangeHighlightOnFocus:
    case SH_ComboBox_Popup:
    case SH_Menu_MouseTracking:
    case SH_MenuBar_MouseTracking:
    case SH_ScrollBar_MiddleClickAbsolutePosition:
    case SH_ItemView_ShowDecorationSelected:
      return 1;
    case SH_ToolTipLabel_Opacity: return 255;
    // drawItemText already draws the white edge of insensitive text, so Qt's own ways of dimming
    // it stay off.
    case SH_EtchDisabledText:
    case SH_DitherDisabledText:
    case SH_Menu_FlashTriggeredItem:
      return 0;
    // In milliseconds, from the pointer resting on an item to its submenu opening.
    case SH_Menu_SubMenuPopupDelay: return 225;
    // The frame goes round the contents alone, which leaves the scroll bars outside it.
    case SH_ScrollView_FrameOnlyAroundContents: return 1;
    default: return QCommonStyle::styleHint(h, o, w, returned);
  }
}

}  // namespace brindle_qt
