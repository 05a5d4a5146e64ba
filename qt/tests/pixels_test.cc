// Qt's widgets drawn by the Brindle style against the GTK+ 1.2 engine's figures for the
// same widgets and states (reference.cc, run on a private X server): every cell must agree
// pixel for pixel. Built for each Qt; the style is loaded as programs load it, by its key.
// Qt must say nothing on the way.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSizeGrip>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QThread>
#include <QVBoxLayout>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cases.h"
#include "run_program.h"
#include "xvfb.h"

namespace {

using namespace brindle_qt_test;

// Qt's widgets with their style options in reach.
struct Button : QPushButton {
  using QPushButton::initStyleOption;
};
// initStyleOption is protected in QScrollBar; the using-declaration makes it public, so that a
// test can take the bar's own option and alter it before drawing.
struct ScrollBar : QScrollBar {
  explicit ScrollBar(Qt::Orientation o) : QScrollBar(o) {}
  using QScrollBar::initStyleOption;
};

// Asks the application at each call, so it needs the style that main sets before the tests run.
QStyle *style() { return QApplication::style(); }

// The fill is needed because a new QImage's pixels are uninitialised. The default grey is the
// palette's Window colour, 0xc6c6c6, so parts that a widget leaves unpainted look as they would on
// a window.
QImage blank(const CaseSize &c, QRgb background = 0xffc6c6c6) {
  QImage image(c.width, c.height, QImage::Format_RGB32);
  image.fill(background);
  return image;
}

// A real widget of the cell's size, as it paints itself.
QImage of_widget(QWidget &widget, const CaseSize &c) {
  widget.resize(c.width, c.height);
  // The widget is not shown first, so the style's polish is asked for here, before it paints.
  widget.ensurePolished();
  QImage image = blank(c);
  QPainter painter(&image);
  // DrawChildren without DrawWindowBackground leaves the blank's grey wherever the widget itself
  // paints nothing.
  widget.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
  return image;
}

// The style's drawing from an option, as the widget's paint event asks for it.
template <typename Draw>
QImage painted(const CaseSize &c, Draw draw, QRgb background = 0xffc6c6c6) {
  // The draw callback gets the painter and the whole cell as its rectangle, from (0, 0); a
  // background other than the window's grey is passed for tooltips.
  QImage image = blank(c, background);
  QPainter painter(&image);
  draw(&painter, QRect(0, 0, c.width, c.height));
  return image;
}

// Down and enabled are set on a real button. Hover and focus come in through `add`, as state flags
// put into the button's option, because a button that is not on the screen has neither. With
// State_None the button paints itself.
QImage button(const CaseSize &c, QStyle::State add, bool down, bool enabled) {
  Button b;
  b.setDown(down);
  b.setEnabled(enabled);
  if (add == QStyle::State_None) return of_widget(b, c);
  // The size has to be set before initStyleOption, which copies the widget's rectangle into the
  // option.
  b.resize(c.width, c.height);
  b.ensurePolished();
  return painted(c, [&](QPainter *p, const QRect &) {
    QStyleOptionButton o;
    b.initStyleOption(&o);
    // Added after initStyleOption, which sets the state afresh and would wipe out flags put in
    // earlier.
    o.state |= add;
    style()->drawControl(QStyle::CE_PushButton, &o, p, &b);
  });
}

// `down` shows the box held by the mouse without toggling it: the check-pressed cell is Unchecked
// and down at once. Tristate is turned on for the partly checked state alone.
QImage check(const CaseSize &c, Qt::CheckState state, bool enabled, bool down = false) {
  QCheckBox box;
  box.setTristate(state == Qt::PartiallyChecked);
  box.setCheckState(state);
  box.setEnabled(enabled);
  box.setDown(down);
  return of_widget(box, c);
}

QImage radio(const CaseSize &c, bool on, bool enabled) {
  QRadioButton r;
  r.setChecked(on);
  r.setEnabled(enabled);
  return of_widget(r, c);
}

// Range and page come before the value, because setValue clamps to the range in force. An
// unpressed bar paints itself; a held stepper is drawn from the bar's option instead, with no
// mouse events needed.
QImage scroll_bar(const CaseSize &c, Qt::Orientation o, bool pressed, bool enabled,
                  int value = kScrollValue) {
  ScrollBar bar(o);
  bar.setRange(0, 100);
  bar.setPageStep(kScrollPage);
  bar.setValue(value);
  bar.setEnabled(enabled);
  if (!pressed) return of_widget(bar, c);
  bar.resize(c.width, c.height);
  return painted(c, [&](QPainter *p, const QRect &) {
    QStyleOptionSlider opt;
    bar.initStyleOption(&opt);
    // Sunken applies to the sub-control named as active, here the stepper at the end of the bar
    // that adds a line.
    opt.activeSubControls = QStyle::SC_ScrollBarAddLine;
    opt.state |= QStyle::State_Sunken;
    style()->drawComplexControl(QStyle::CC_ScrollBar, &opt, p, &bar);
  });
}

// An interval of 25 over 0 to 100 gives five marks, as many as kTickPlaces has. Marks widen the
// cell by kTickRoom a side: 15 + 5 + 5 = 25 pixels with both sides marked, 15 + 5 = 20 with the
// left alone.
QImage slider(const CaseSize &c, Qt::Orientation o,
              QSlider::TickPosition ticks = QSlider::NoTicks) {
  QSlider s(o);
  s.setRange(0, 100);
  s.setValue(kScaleValue);
  s.setTickPosition(ticks);
  s.setTickInterval(kTickInterval);
  return of_widget(s, c);
}

// Serves the sunken panel and the separator alike; the separator is an HLine in a cell just 2
// pixels high, the line width set here.
QImage frame(const CaseSize &c, QFrame::Shape shape) {
  QFrame f;
  f.setFrameShape(shape);
  f.setFrameShadow(QFrame::Sunken);
  f.setLineWidth(2);
  return of_widget(f, c);
}

// A tab widget's frame, then its tab bar over the frame's edge by the frame's thickness:
// the second tab, then the selected first.
QImage tabs(const CaseSize &c, bool bottom) {
  return painted(c, [&](QPainter *p, const QRect &r) {
    // In the 90 x 50 cell the frame and the tabs share two rows. With tabs on top, these fill rows
    // 0 to 19 and the frame starts at 18. At the bottom, the tabs start at 50 - 20 = 30 and the
    // frame, cut by 18, ends at row 31.
    const int bar = bottom ? r.height() - kTabHeight : 0;
    QStyleOptionTabWidgetFrame frame;
    frame.state = QStyle::State_Enabled;
    frame.rect = bottom ? r.adjusted(0, 0, 0, -(kTabHeight - 2)) : r.adjusted(0, kTabHeight - 2, 0, 0);
    frame.shape = bottom ? QTabBar::RoundedSouth : QTabBar::RoundedNorth;
    // Tells the frame where the selected tab meets its edge, in the same coordinates as
    // frame.rect; it has to equal the rectangle that tab is drawn in below.
    frame.selectedTabRect = QRect(0, bar, kTabWidth, kTabHeight);
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, p);
    QStyleOptionTab tab;
    tab.shape = frame.shape;
    tab.state = QStyle::State_Enabled;
    tab.rect = QRect(kTabWidth, bar, kTabWidth, kTabHeight);
    style()->drawControl(QStyle::CE_TabBarTabShape, &tab, p);
    // The option is reused, so Selected is added to the Enabled already there. Drawn last, this
    // tab's pixels stay on top in the two rows it shares with the frame.
    tab.state |= QStyle::State_Selected;
    tab.rect = QRect(0, bar, kTabWidth, kTabHeight);
    style()->drawControl(QStyle::CE_TabBarTabShape, &tab, p);
  });
}

QImage menu(const CaseSize &c) {
  // The panel goes first, as it covers the whole cell. The items lie 2 pixels in from the sides,
  // 92 - 4 = 88 wide: the selected one on rows 2 to 19, the separator on rows 20 to 25.
  return painted(c, [](QPainter *p, const QRect &r) {
    QStyleOption panel;
    panel.state = QStyle::State_Enabled;
    panel.rect = r;
    style()->drawPrimitive(QStyle::PE_PanelMenu, &panel, p);
    QStyleOptionMenuItem item;
    item.state = QStyle::State_Enabled | QStyle::State_Selected;
    item.menuItemType = QStyleOptionMenuItem::Normal;
    item.rect = QRect(2, 2, r.width() - 4, kMenuItemHeight);
    style()->drawControl(QStyle::CE_MenuItem, &item, p);
    // Resets the reused option's state, or the separator would be drawn as selected.
    item.state = QStyle::State_Enabled;
    item.menuItemType = QStyleOptionMenuItem::Separator;
    item.rect = QRect(2, 2 + kMenuItemHeight, r.width() - 4, kMenuSeparatorHeight);
    style()->drawControl(QStyle::CE_MenuItem, &item, p);
  });
}

// Draws the option of type O with the given state through `draw`.
template <typename O, typename Draw>
QImage option(const CaseSize &c, QStyle::State state, Draw draw, QRgb background = 0xffc6c6c6) {
  // The option must be of the exact type the element expects, since its constructor records the
  // type and version that qstyleoption_cast checks. O cannot be deduced, so callers name it;
  // `draw` then fills in the fields beyond state and rectangle.
  return painted(c, [&](QPainter *p, const QRect &r) {
    O o;
    o.state = state;
    o.rect = r;
    draw(o, p);
  }, background);
}

// Last link of the chain from qt_cell through panels. A case that none of the three knows comes
// out as a null image, whose size of 0 x 0 fails the size check in the test, so a new Case needs a
// branch in one of them.
QImage bars(const CaseSize &c) {
  const QStyle::State on = QStyle::State_Enabled;
  switch (c.id) {
    case Case::progress_bar: {
      QProgressBar bar;
      bar.setRange(0, 100);
      bar.setValue(kProgressValue);
      // Without the text the cell holds no glyphs, whose pixels would depend on the fonts
      // installed.
      bar.setTextVisible(false);
      return of_widget(bar, c);
    }
    case Case::spin_box:
      return option<QStyleOptionSpinBox>(c, on, [](QStyleOptionSpinBox &o, QPainter *p) {
        o.subControls = QStyle::SC_All;
        o.frame = true;
        // Both steps are enabled, as for a value between its limits; a missing flag stands for an
        // arrow that cannot step.
        o.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        style()->drawComplexControl(QStyle::CC_SpinBox, &o, p);
      });
    case Case::combo_box:
    case Case::combo_box_editable:
      return option<QStyleOptionComboBox>(c, on, [&](QStyleOptionComboBox &o, QPainter *p) {
        o.subControls = QStyle::SC_All;
        // The two combo box cells share their size and state, and this flag is all that tells
        // their options apart.
        o.editable = c.id == Case::combo_box_editable;
        style()->drawComplexControl(QStyle::CC_ComboBox, &o, p);
      });
    case Case::header_sorted:
      return option<QStyleOptionHeader>(c, on | QStyle::State_Raised,
                                        [](QStyleOptionHeader &o, QPainter *p) {
        o.sortIndicator = QStyleOptionHeader::SortUp;
        style()->drawControl(QStyle::CE_Header, &o, p);
      });
    case Case::menu_bar_item_open:
      return option<QStyleOptionMenuItem>(
          c, on | QStyle::State_Selected | QStyle::State_Sunken,
          [](QStyleOptionMenuItem &o, QPainter *p) { style()->drawControl(QStyle::CE_MenuBarItem, &o, p); });
    case Case::splitter:
      // State_Horizontal is the splitter's direction, not the handle's: the panes stand side by
      // side, so the handle between them is tall, 12 x 30.
      return option<QStyleOption>(c, on | QStyle::State_Horizontal, [](QStyleOption &o, QPainter *p) {
        style()->drawControl(QStyle::CE_Splitter, &o, p);
      });
    case Case::tabs: return tabs(c, false);
    case Case::tabs_bottom: return tabs(c, true);
    case Case::menu: return menu(c);
    default: return QImage();
  }
}

QImage panels(const CaseSize &c) {
  const QStyle::State on = QStyle::State_Enabled;
  // Makes a draw callback for a primitive that needs nothing beyond state and rectangle. The
  // element is captured by value, because the callback is used after this lambda has returned.
  const auto primitive = [](QStyle::PrimitiveElement e) {
    return [e](QStyleOption &o, QPainter *p) { style()->drawPrimitive(e, &o, p); };
  };
  switch (c.id) {
    case Case::selection_focused:
    case Case::selection_unfocused: {
      // State_Active, not State_HasFocus, carries the difference between the two selection cells;
      // the rest of their options is the same.
      const QStyle::State focus = c.id == Case::selection_focused ? QStyle::State_Active : QStyle::State_None;
      return option<QStyleOptionViewItem>(c, on | QStyle::State_Selected | focus,
                                          [](QStyleOptionViewItem &o, QPainter *p) {
        style()->drawPrimitive(QStyle::PE_PanelItemViewItem, &o, p);
      });
    }
    case Case::tool_tip:
      // Painted over the palette's ToolTipBase, 0xffffe1, in place of the window's grey.
      return option<QStyleOption>(c, on, primitive(QStyle::PE_PanelTipLabel), 0xffffffe1);
    case Case::group_box:
      return option<QStyleOptionFrame>(c, on, [](QStyleOptionFrame &o, QPainter *p) {
        style()->drawPrimitive(QStyle::PE_FrameGroupBox, &o, p);
      });
    case Case::tool_button_prelight:
      return option<QStyleOption>(c, on | QStyle::State_AutoRaise | QStyle::State_MouseOver,
                                  primitive(QStyle::PE_PanelButtonTool));
    case Case::arrow_insensitive:
      // An arrow is insensitive by the absence of State_Enabled, so an empty state is the whole of
      // this case.
      return option<QStyleOption>(c, QStyle::State_None, primitive(QStyle::PE_IndicatorArrowDown));
    case Case::arrow_small:
      return option<QStyleOption>(c, on, primitive(QStyle::PE_IndicatorArrowDown));
    default: return bars(c);
  }
}

// Turns a case into Qt's picture of it. Cases with real widgets are mostly settled here; the rest
// fall through to panels and then to bars, which draw chiefly from options.
QImage qt_cell(const CaseSize &c) {
  const QStyle::State none = QStyle::State_None;
  switch (c.id) {
    case Case::button: return button(c, none, false, true);
    case Case::button_prelight: return button(c, QStyle::State_MouseOver, false, true);
    case Case::button_pressed: return button(c, none, true, true);
    case Case::button_insensitive: return button(c, none, false, false);
    case Case::button_focused: return button(c, QStyle::State_HasFocus, false, true);
    // The cell is 48 x 36, 8 pixels more each way than the other buttons' 40 x 28, and the whole
    // of it belongs to the widget.
    case Case::button_default: {
      Button b;
      b.setDefault(true);
      return of_widget(b, c);
    }
    case Case::check_off: return check(c, Qt::Unchecked, true);
    case Case::check_on: return check(c, Qt::Checked, true);
    case Case::check_pressed: return check(c, Qt::Unchecked, true, true);
    case Case::check_mixed: return check(c, Qt::PartiallyChecked, true);
    case Case::check_on_insensitive: return check(c, Qt::Checked, false);
    case Case::check_mixed_insensitive: return check(c, Qt::PartiallyChecked, false);
    case Case::radio_off: return radio(c, false, true);
    case Case::radio_on: return radio(c, true, true);
    case Case::radio_on_insensitive: return radio(c, true, false);
    case Case::scroll_bar_vertical: return scroll_bar(c, Qt::Vertical, false, true);
    case Case::scroll_bar_horizontal: return scroll_bar(c, Qt::Horizontal, false, true);
    case Case::scroll_bar_stepper_pressed: return scroll_bar(c, Qt::Vertical, true, true);
    case Case::scroll_bar_at_start: return scroll_bar(c, Qt::Vertical, false, true, 0);
    case Case::scroll_bar_insensitive: return scroll_bar(c, Qt::Vertical, false, false);
    case Case::slider_horizontal: return slider(c, Qt::Horizontal);
    case Case::slider_vertical: return slider(c, Qt::Vertical);
    case Case::slider_ticks_both:
      return slider(c, Qt::Horizontal, QSlider::TicksBothSides);
    case Case::slider_ticks_left: return slider(c, Qt::Vertical, QSlider::TicksLeft);
    case Case::frame_sunken: return frame(c, QFrame::Panel);
    case Case::separator: return frame(c, QFrame::HLine);
    default: return panels(c);
  }
}

// A cell as letters: '.' where both agree, else Qt's colour: 'w' white, 'k' black, 'g'
// grey, 'b' blue, 'x' another.
std::string differences(const brindle::Cell &engine, const QImage &qt, int *count) {
  std::string picture;
  *count = 0;
  for (int y = 0; y < engine.height; ++y) {
    for (int x = 0; x < engine.width; ++x) {
      // The engine's bytes are packed as RGB, row after row without padding: in a cell 40 wide,
      // pixel (3, 2) starts at byte 3 * (2 * 40 + 3) = 249. Qt's alpha is left out of the
      // comparison.
      const unsigned char *e = engine.rgb + 3 * (y * engine.width + x);
      const QRgb q = qt.pixel(x, y);
      if (qRed(q) == e[0] && qGreen(q) == e[1] && qBlue(q) == e[2]) {
        picture += '.';
        continue;
      }
      ++*count;
      const int r = qRed(q), g = qGreen(q), b = qBlue(q);
      // White and black are tried before grey, since their three channels are equal too. The
      // selection's 0x00287c becomes 'b', as 124 exceeds both 0 and 40; the tooltip's 0xffffe1 has
      // blue as its lowest channel and becomes 'x'.
      picture += r == 255 && g == 255 && b == 255 ? 'w'
                 : r == 0 && g == 0 && b == 0     ? 'k'
                 : r == g && g == b               ? 'g'
                 : b > r && b > g                 ? 'b'
                                                  : 'x';
    }
    picture += '\n';
  }
  return picture;
}

// Fails where a pixel of Qt's cell differs from the other toolkit's, showing them as
// letters; both cells are then saved beside the test for a look.
void expect_same_pixels(const brindle::Cell &other, const QImage &qt) {
  int count = 0;
  const std::string picture = differences(other, qt, &count);
  // An EXPECT and not an ASSERT, so the function goes on to save both pictures, and the caller to
  // its next cell.
  EXPECT_EQ(count, 0) << count << " pixels differ:\n" << picture;
  if (count == 0) return;
  // The name's first place takes the cell, the second the side: for the button under Qt 5,
  // qt5-button-qt.png and qt5-button-engine.png. Both are filled by one arg call, so a percent
  // sign in a cell's name could not be taken for a place.
  const QString name = QStringLiteral(BRINDLE_QT_FIGURES_DIR "/qt" BRINDLE_QT_MAJOR "-%1-%2.png");
  qt.save(name.arg(QString::fromStdString(other.name), QStringLiteral("qt")));
  // The row length is given because QImage otherwise expects rows padded to 4 bytes: a scroll bar
  // 15 pixels wide has rows of 45 bytes, not 48. The image borrows the cell's bytes, which outlive
  // the save.
  QImage(other.rgb, other.width, other.height, 3 * other.width, QImage::Format_RGB888)
      .save(name.arg(QString::fromStdString(other.name), QStringLiteral("engine")));
}

// The reference program draws on the display Qt shows its windows on.
class QtPixels : public ::testing::Test {
 protected:
  // Runs once before the suite's tests, after main has started and exported the display that the
  // reference program needs. The result is kept in a static member, as no fixture object exists
  // yet.
  static void SetUpTestSuite() {
    output_ = brindle::run_program(BRINDLE_QT_REFERENCE, BRINDLE_QT_FIGURES_DIR "/qt" BRINDLE_QT_MAJOR ".rgb");
  }
  static brindle::ProgramOutput output_;
};

brindle::ProgramOutput QtPixels::output_;

TEST(QtStyle, IsFoundByItsKey) {
  EXPECT_TRUE(QStyleFactory::keys().contains(QStringLiteral("Brindle")));
  ASSERT_NE(style(), nullptr);
  EXPECT_EQ(style()->objectName().toLower(), QStringLiteral("brindle"));
  // The palette is the colour table's: window, selection, insensitive text, tooltips.
  const QPalette p = style()->standardPalette();
  EXPECT_EQ(p.color(QPalette::Window).rgb(), 0xffc6c6c6u);
  EXPECT_EQ(p.color(QPalette::Active, QPalette::Highlight).rgb(), 0xff00287cu);
  // The inactive selection has a colour of its own, which the focus test below expects on the
  // screen once the list has lost the focus.
  EXPECT_EQ(p.color(QPalette::Inactive, QPalette::Highlight).rgb(), 0xff55627au);
  EXPECT_EQ(p.color(QPalette::Disabled, QPalette::WindowText).rgb(), 0xff808080u);
  EXPECT_EQ(p.color(QPalette::ToolTipBase).rgb(), 0xffffffe1u);
}

// Cells are paired with kCases by position, so the reference program must write them in the
// table's order; the name check stops at the first one out of step. Pixel differences do not stop
// the loop, so one run reports every cell that differs.
TEST_F(QtPixels, EveryWidgetMatchesTheEnginesFigure) {
  ASSERT_EQ(output_.status, 0) << "the reference program failed";
  std::vector<brindle::Cell> cells;
  std::string error;
  ASSERT_TRUE(brindle::split_cells(output_, &cells, &error)) << error;
  // Must hold before the loop, which indexes kCases with the number of cells read.
  ASSERT_EQ(cells.size(), std::size(kCases));
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const CaseSize &c = kCases[i];
    SCOPED_TRACE(c.name);
    ASSERT_EQ(cells[i].name, c.name);
    const QImage qt = qt_cell(c);
    ASSERT_EQ(qt.size(), QSize(c.width, c.height));
    expect_same_pixels(cells[i], qt);
  }
}

// QSizeGrip's grip, as the GTK 2 twin draws a status bar's from the same figure: a real
// grip at a window's bottom right corner, and the other corners as Qt asks for them.
TEST(QtStyle, GripsMatchTheTwins) {
  const std::string program = BRINDLE_QT_GRIPS;
  if (program.empty()) GTEST_SKIP() << "the GTK 2 twin is not built";
  const brindle::ProgramOutput output =
      brindle::run_program(program, BRINDLE_QT_FIGURES_DIR "/grips" BRINDLE_QT_MAJOR ".rgb");
  ASSERT_EQ(output.status, 0) << "the GTK 2 program failed";
  std::vector<brindle::Cell> cells;
  std::string error;
  ASSERT_TRUE(brindle::split_cells(output, &cells, &error)) << error;
  ASSERT_EQ(cells.size(), std::size(kGrips));
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const GripCase &c = kGrips[i];
    SCOPED_TRACE(c.name);
    ASSERT_EQ(cells[i].name, c.name);
    // The id is a filler: of_widget and painted use just the width and height.
    const CaseSize size{Case::button, c.name, c.width, c.height};
    QImage qt;
    // The first entry of kGrips has to stay the bottom right one at the grip's natural 13 x 13,
    // because it alone is drawn by a real QSizeGrip. Moved to (87, 87) in the 100 x 100 window,
    // the grip lies in that corner, and QSizeGrip works out its corner from where it lies.
    if (i == 0) {
      QWidget window;
      window.resize(100, 100);
      QSizeGrip grip(&window);
      ASSERT_EQ(grip.sizeHint(), QSize(c.width, c.height));
      grip.move(100 - c.width, 100 - c.height);
      qt = of_widget(grip, size);
    } else {
      qt = painted(size, [&](QPainter *p, const QRect &r) {
        QStyleOptionSizeGrip o;
        o.state = QStyle::State_Enabled;
        o.rect = r;
        // Translates the table's corner to Qt's by name, as the two enums are separate types;
        // anything but the first three becomes the bottom right.
        o.corner = static_cast<Qt::Corner>(c.corner == GripCorner::top_left       ? Qt::TopLeftCorner
                                           : c.corner == GripCorner::top_right    ? Qt::TopRightCorner
                                           : c.corner == GripCorner::bottom_left  ? Qt::BottomLeftCorner
                                                                                  : Qt::BottomRightCorner);
        style()->drawControl(QStyle::CE_SizeGrip, &o, p);
      });
    }
    expect_same_pixels(cells[i], qt);
  }
}

// Qt lays its widgets at GTK+ 1.2's sizes: 15-pixel scroll bars and scales, 14-pixel
// indicators with their frame.
TEST(QtStyle, WidgetsTakeGtk12Sizes) {
  QScrollBar vertical(Qt::Vertical);
  QScrollBar horizontal(Qt::Horizontal);
  QSlider slider(Qt::Horizontal);
  QCheckBox box;
  // The sizes are read while the table is built, from widgets that have not been shown or resized,
  // so they are the style's answers alone. The check box asks for 16 pixels of height around an
  // indicator of 14.
  const struct {
    const char *what;
    int size, expected;
  } sizes[] = {
      {"vertical scroll bar width", vertical.sizeHint().width(), 15},
      {"horizontal scroll bar height", horizontal.sizeHint().height(), 15},
      {"scale height", slider.sizeHint().height(), 15},
      {"check box height without a label", box.sizeHint().height(), 16},
      {"indicator", style()->pixelMetric(QStyle::PM_IndicatorWidth), 14},
      {"scale slider length", style()->pixelMetric(QStyle::PM_SliderLength), 31},
  };
  for (const auto &s : sizes) EXPECT_EQ(s.size, s.expected) << s.what;
}

// A spin box at its size shows a special value's text from its start: the text is not
// scrolled under the field's left edge.
TEST(QtStyle, SpinBoxShowsItsSpecialTextWhole) {
  QSpinBox spin;
  // Qt shows the special text in place of the number when the value is the minimum, here 0, so the
  // range and the value belong together.
  spin.setRange(0, 100);
  spin.setSpecialValueText(QStringLiteral("Automatic"));
  spin.setValue(0);
  spin.resize(spin.sizeHint());
  // Grabbing the box paints it off screen and settles its layout first, which gives the line edit
  // its final place and width.
  spin.grab();
  QLineEdit *edit = spin.findChild<QLineEdit *>();
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->text(), QStringLiteral("Automatic"));
  edit->grab();
  // Asks which character lies 3 pixels in from the left at mid height. Position 0 means the text
  // starts there; scrolled by a character or more, the answer would be higher.
  EXPECT_EQ(edit->cursorPositionAt(QPoint(3, edit->height() / 2)), 0);
}

// A combo box at its size holds its text: an option menu's label in the room Qt draws it
// in (a pixel in from each side of the field), an editable one's from its start.
struct Combo : QComboBox {
  using QComboBox::initStyleOption;
};

TEST(QtStyle, ComboBoxesHoldTheirText) {
  const QString text = QStringLiteral("Option menu");
  for (const bool editable : {false, true}) {
    SCOPED_TRACE(editable ? "editable" : "option menu");
    Combo combo;
    combo.addItem(text);
    combo.setEditable(editable);
    combo.resize(combo.sizeHint());
    combo.grab();
    // A line edit exists just for the editable box, so the two kinds are measured differently:
    // this one by the character at its left edge, the option menu by the width of its field.
    if (editable) {
      QLineEdit *edit = combo.lineEdit();
      edit->grab();
      EXPECT_EQ(edit->cursorPositionAt(QPoint(3, edit->height() / 2)), 0);
      continue;
    }
    QStyleOptionComboBox o;
    // Filled after the resize, as the field's rectangle is worked out from the option's.
    combo.initStyleOption(&o);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, &combo);
    EXPECT_GE(field.width() - 2, combo.fontMetrics().horizontalAdvance(text));
  }
}

// A view's selection follows the focus, as the user moves it: the selection's blue while
// the view has it, base[ACTIVE] once another widget has taken it.
TEST(QtStyle, SelectionFollowsTheFocus) {
  QWidget window;
  // The layout belongs to the window, and adding the list and the entry makes them its children,
  // so all are freed with it and need no delete.
  auto *layout = new QVBoxLayout(&window);
  auto *list = new QListWidget;
  auto *entry = new QLineEdit;
  layout->addWidget(list);
  layout->addWidget(entry);
  list->addItem(QStringLiteral("one"));
  list->addItem(QStringLiteral("two"));
  list->setCurrentRow(0);
  window.resize(200, 200);
  window.show();
  window.activateWindow();
  // Activation comes from the X server as an event, so events are handled in up to 100 rounds with
  // 10 ms between them, about a second in all, before the test gives up.
  for (int i = 0; i < 100 && !window.isActiveWindow(); ++i) {
    QApplication::processEvents();
    QThread::msleep(10);
  }
  ASSERT_TRUE(window.isActiveWindow());
  const auto selected_colour = [&] {
    // Handles the events the focus change left behind, so that the grab shows the new state.
    QApplication::processEvents();
    const QRect row = list->visualItemRect(list->item(0));
    const QImage image = list->viewport()->grab().toImage();
    // Taken 2 pixels in from the row's right end at mid height, clear of the short text at the
    // left. The mask drops the alpha, so the expected colours have six digits.
    return image.pixel(row.right() - 2, row.center().y()) & 0xffffffu;
  };
  list->setFocus();
  EXPECT_TRUE(list->hasFocus());
  EXPECT_EQ(selected_colour(), 0x00287cu);
  // Focus moves within the same window, which stays active. The colour therefore has to follow the
  // view's own focus; the window's activity alone would leave the selection blue.
  entry->setFocus();
  EXPECT_TRUE(entry->hasFocus());
  EXPECT_EQ(selected_colour(), 0x55627au);
}

}  // namespace

// Qt on a private X server (Qt's xcb platform, no OpenGL), the style chosen as programs
// choose it.
int main(int argc, char **argv) {
  // Must be running and exported before QApplication connects to it. Declared first, it is also
  // destroyed last, after the application has closed its connection.
  brindle::TestDisplay display;
  std::string error;
  if (!display.start_and_export(&error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  // Every message Qt gives fails the run.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &message) {
    std::fprintf(stderr, "Qt said: %s\n", qPrintable(message));
    // _Exit runs no destructors and need not flush streams, so the message is pushed out first.
    // The status 3 tells this end from the 1 returned when the display does not start.
    std::fflush(stderr);
    std::_Exit(3);
  });
  // Set ahead of the application's construction, so that it starts with this style and not with
  // the platform's default.
  QApplication::setStyle(QStringLiteral("Brindle"));
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  // Runs while the application object is alive, which the widgets in the tests need.
  return RUN_ALL_TESTS();
}
