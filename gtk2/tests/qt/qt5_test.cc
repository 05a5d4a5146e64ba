// Qt 5 widgets with Qt's GTK 2 style, drawn by the twin: the arrows of spin boxes,
// scrollbars and menu buttons, partly checked and disabled boxes, menu check indicators,
// selections as the focus moves and progress text, a header's sort arrow, a focused combo
// box, alternating rows and the size grip, read from Qt's own grab of the widgets. GTK
// must report nothing.

#include <gtest/gtest.h>
#include <glib.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QSizeGrip>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOption>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "glib_warnings.h"
#include "xvfb.h"

namespace {

using brindle_gtk2_test::messages;

// Qt's widgets with their style options in reach.
struct SpinBox : QSpinBox {
  using QSpinBox::initStyleOption;
};
struct ScrollBar : QScrollBar {
  explicit ScrollBar(Qt::Orientation o) : QScrollBar(o) {}
  using QScrollBar::initStyleOption;
};
struct ToolButton : QToolButton {
  using QToolButton::initStyleOption;
};
struct CheckBox : QCheckBox {
  explicit CheckBox(const char *text) : QCheckBox(text) {}
  using QCheckBox::initStyleOption;
};

// The window of widgets, made once QApplication exists.
struct Window {
  QWidget window;
  SpinBox *spin = new SpinBox;
  ScrollBar *vertical = new ScrollBar(Qt::Vertical);
  ScrollBar *horizontal = new ScrollBar(Qt::Horizontal);
  ToolButton *menu_button = new ToolButton;
  CheckBox *unchecked = new CheckBox("Unchecked");
  CheckBox *partly = new CheckBox("Partly checked");
  CheckBox *checked = new CheckBox("Checked");
  QProgressBar *progress = new QProgressBar;
  QTreeWidget *tree = new QTreeWidget;
  QLineEdit *entry = new QLineEdit("Entry");
  QSizeGrip *grip = new QSizeGrip(&window);

  Window() {
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(spin);
    vertical->setFixedHeight(80);
    layout->addWidget(vertical);
    layout->addWidget(horizontal);
    menu_button->setText("Menu");
    menu_button->setPopupMode(QToolButton::MenuButtonPopup);
    menu_button->setMenu(new QMenu(menu_button));
    layout->addWidget(menu_button);
    partly->setTristate(true);
    partly->setCheckState(Qt::PartiallyChecked);
    checked->setChecked(true);
    layout->addWidget(unchecked);
    layout->addWidget(partly);
    layout->addWidget(checked);
    progress->setValue(60);
    layout->addWidget(progress);
    tree->setAlternatingRowColors(true);
    tree->setHeaderHidden(true);
    for (int i = 0; i < 4; ++i) {
      auto *item = new QTreeWidgetItem(tree, QStringList() << QString("Row %1").arg(i));
      new QTreeWidgetItem(item, QStringList() << "Child");
    }
    tree->setCurrentItem(tree->topLevelItem(2));
    layout->addWidget(tree);
    layout->addWidget(entry);
    layout->addWidget(grip, 0, Qt::AlignRight);
    window.resize(280, 520);
  }
};

int qt_argc = 1;
char qt_name[] = "gtk2_qt5_test";
char *qt_argv[] = {qt_name, nullptr};
QApplication *application = nullptr;

class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(display_.start_and_export(&error)) << error;
    // Qt's GTK 2 style calls GTK, which reports through GLib's logging, in this process.
    brindle_gtk2_test::collect_warnings();
    application = new QApplication(qt_argc, qt_argv);
  }
  void TearDown() override {
    delete application;
    application = nullptr;
    display_.stop();
  }

 private:
  brindle::TestDisplay display_;
};

const auto *const environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

void settle() {
  for (int i = 0; i < 20; ++i) QApplication::processEvents();
}

class Qt5 : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    widgets = new Window;
    widgets->window.show();
    QApplication::setActiveWindow(&widgets->window);
    widgets->entry->setFocus();
    settle();
  }
  static void TearDownTestSuite() {
    delete widgets;
    widgets = nullptr;
  }
  // The window as Qt's style draws it.
  static QImage grab() { return widgets->window.grab().toImage().convertToFormat(QImage::Format_RGB32); }
  static QRect in_window(QWidget *widget, const QRect &r) {
    return QRect(widget->mapTo(&widgets->window, r.topLeft()), r.size());
  }
  static Window *widgets;
};

Window *Qt5::widgets = nullptr;

bool is_black(QRgb c) { return (c & 0xffffff) == 0; }

// An arrow's pixels: black, or the theme's insensitive text colour where the arrow cannot
// be used (a spin box or scrollbar at the end of its range).
bool is_arrow(QRgb c) { return is_black(c) || (c & 0xffffff) == 0x808080; }

// The rows (or, for a left or right arrow, the columns) of the arrow's pixels in `r`: their
// extents across, from the tip to the base.
struct Stripe {
  int from;
  int to;
};

std::vector<Stripe> stripes(const QImage &image, const QRect &r, bool vertical) {
  std::vector<Stripe> found;
  const int lines = vertical ? r.height() : r.width();
  const int length = vertical ? r.width() : r.height();
  for (int i = 0; i < lines; ++i) {
    int from = -1;
    int to = -1;
    for (int j = 0; j < length; ++j) {
      const int x = vertical ? r.x() + j : r.x() + i;
      const int y = vertical ? r.y() + i : r.y() + j;
      if (!is_arrow(image.pixel(x, y))) continue;
      if (from < 0) from = j;
      to = j;
    }
    if (from >= 0) found.push_back({from, to});
  }
  return found;
}

// A solid, centred triangle of at least `rows` rows (or columns), each one pixel wider on
// both sides than the one before it, counting from the tip.
void expect_triangle(const QImage &image, const QRect &r, bool vertical, bool tip_first,
                     std::size_t rows, const char *name) {
  std::vector<Stripe> s = stripes(image, r, vertical);
  ASSERT_GE(s.size(), rows) << name << ": " << s.size() << " rows of the arrow in "
                            << r.width() << " x " << r.height();
  if (!tip_first) std::reverse(s.begin(), s.end());
  for (std::size_t i = 0; i < s.size(); ++i) {
    EXPECT_EQ(s[i].to - s[i].from, int(2 * i)) << name << ": row " << i << " from the tip";
    EXPECT_EQ(s[i].from + s[i].to, s[0].from + s[0].to) << name << ": row " << i;
  }
  const int length = vertical ? r.width() : r.height();
  EXPECT_LE(std::abs(s[0].from + s[0].to - (length - 1)), 1) << name << ": not centred";
}

TEST_F(Qt5, TheTwinDrawsThroughQtsGtk2Style) {
  EXPECT_EQ(QApplication::style()->objectName().toStdString(), "gtk2");
  std::ifstream maps("/proc/self/maps");
  std::string line;
  bool loaded = false;
  while (std::getline(maps, line)) loaded = loaded || line.find(BRINDLE_GTK2_ENGINE) != std::string::npos;
  EXPECT_TRUE(loaded) << BRINDLE_GTK2_ENGINE " is not mapped";
}

// Qt draws a spin box's arrows into pixmaps of 5 x 3 pixels, a scrollbar's into the stepper
// less four pixels on each side, and the menu button's into a small part of its button.
TEST_F(Qt5, ArrowsAreVisibleTrianglesInSpinBoxesScrollbarsAndMenuButtons) {
  const QImage image = grab();
  QStyle *style = QApplication::style();

  QStyleOptionSpinBox spin;
  widgets->spin->initStyleOption(&spin);
  for (auto [control, up, name] :
       {std::tuple{QStyle::SC_SpinBoxUp, true, "spin box up"},
        std::tuple{QStyle::SC_SpinBoxDown, false, "spin box down"}}) {
    const QRect r = style->subControlRect(QStyle::CC_SpinBox, &spin, control, widgets->spin);
    expect_triangle(image, in_window(widgets->spin, r.adjusted(2, 2, -2, -2)), true, up, 3,
                    name);
  }

  // Steppers of 11 pixels leave Qt's arrow 3 x 3: a 3-pixel base and its tip.
  for (ScrollBar *bar : {widgets->vertical, widgets->horizontal}) {
    QStyleOptionSlider option;
    bar->initStyleOption(&option);
    const bool vertical = bar->orientation() == Qt::Vertical;
    for (auto [control, first] : {std::pair{QStyle::SC_ScrollBarSubLine, true},
                                  std::pair{QStyle::SC_ScrollBarAddLine, false}}) {
      const QRect r = style->subControlRect(QStyle::CC_ScrollBar, &option, control, bar);
      // The control is the stepper with the trough's border around it: inside the
      // stepper's frame. The arrow of a vertical bar points up or down.
      expect_triangle(image, in_window(bar, r.adjusted(4, 4, -4, -4)), vertical, first, 2,
                      vertical ? "vertical scrollbar" : "horizontal scrollbar");
    }
  }

  QStyleOptionToolButton tool;
  widgets->menu_button->initStyleOption(&tool);
  const QRect menu = style->subControlRect(QStyle::CC_ToolButton, &tool,
                                           QStyle::SC_ToolButtonMenu, widgets->menu_button);
  expect_triangle(image, in_window(widgets->menu_button, menu.adjusted(2, 2, -2, -2)), true,
                  false, 3, "menu button");
}

// A disabled check box or radio button differs from its enabled twin: its mark is drawn
// as insensitive text is, in #808080 over a white copy, and of the black only the frame's
// (or the ring's) is left.
TEST_F(Qt5, DisabledIndicatorsAreDrawnAsInsensitiveText) {
  QRadioButton radio("Radio");
  radio.setChecked(true);
  radio.show();
  settle();
  struct Case {
    const char *name;
    QAbstractButton *button;
    QStyle::SubElement indicator;
  };
  const Case cases[] = {{"check box", widgets->checked, QStyle::SE_CheckBoxIndicator},
                        {"radio button", &radio, QStyle::SE_RadioButtonIndicator}};
  for (const Case &c : cases) {
    const auto indicator = [&](bool enabled) {
      c.button->setEnabled(enabled);
      settle();
      QStyleOptionButton option;
      option.initFrom(c.button);
      const QRect r = QApplication::style()->subElementRect(c.indicator, &option, c.button);
      return c.button->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(r);
    };
    const QImage disabled = indicator(false);
    const QImage enabled = indicator(true);
    ASSERT_FALSE(enabled.isNull()) << c.name;
    EXPECT_NE(disabled, enabled) << c.name;
    int grey = 0, white_below = 0, black_gone = 0, black_added = 0;
    for (int y = 1; y < disabled.height(); ++y)
      for (int x = 1; x < disabled.width(); ++x) {
        const QRgb p = disabled.pixel(x, y) & 0xffffff;
        const bool was_black = is_black(enabled.pixel(x, y));
        grey += p == 0x808080;
        white_below += p == 0xffffff && (disabled.pixel(x - 1, y - 1) & 0xffffff) == 0x808080;
        black_gone += was_black && !is_black(p);
        black_added += !was_black && is_black(p);
      }
    EXPECT_GT(grey, 3) << c.name;
    EXPECT_GT(white_below, 0) << c.name;
    EXPECT_GT(black_gone, 3) << c.name << ": the mark is still black";
    EXPECT_EQ(black_added, 0) << c.name;
  }
}

// GTK 2 asks for a partly checked box with an etched shadow: it shows its own mark, neither
// the unchecked field nor the check mark.
TEST_F(Qt5, APartlyCheckedBoxDiffersFromUncheckedAndChecked) {
  const QImage image = grab();
  const auto indicator = [&](CheckBox *box) {
    QStyleOptionButton option;
    box->initStyleOption(&option);
    const QRect r = QApplication::style()->subElementRect(QStyle::SE_CheckBoxIndicator,
                                                          &option, box);
    return image.copy(in_window(box, r));
  };
  const QImage partly = indicator(widgets->partly);
  ASSERT_FALSE(partly.isNull());
  EXPECT_NE(partly, indicator(widgets->unchecked));
  EXPECT_NE(partly, indicator(widgets->checked));
  EXPECT_NE(indicator(widgets->unchecked), indicator(widgets->checked));
}

// The checked item's indicator shows whole, frame and all, inside the rectangle Qt clips
// it to (the theme's 12 pixels); an unchecked item shows none.
TEST_F(Qt5, MenuCheckIndicatorsShowTheirFrameAndUncheckedItemsNone) {
  QMenu menu;
  QAction *on = menu.addAction("Checked item");
  on->setCheckable(true);
  on->setChecked(true);
  QAction *off = menu.addAction("Unchecked item");
  off->setCheckable(true);
  menu.popup(QPoint(400, 20));
  settle();
  const QImage image = menu.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const auto marks = [&](QAction *action) {
    // Left of the text: the indicator's column.
    const QRect item = menu.actionGeometry(action);
    const QRgb bg = image.pixel(item.right() - 2, item.center().y());
    QRect found;
    for (int y = item.top(); y <= item.bottom(); ++y)
      for (int x = item.left() + 2; x < item.left() + 26; ++x)
        if (image.pixel(x, y) != bg) found |= QRect(x, y, 1, 1);
    return found;
  };
  const QRect checked = marks(on);
  EXPECT_EQ(checked.width(), 12);
  EXPECT_EQ(checked.height(), 12);
  // The frame's outer corner is neither the field's white nor the mark's black.
  const QRgb corner = image.pixel(checked.topLeft());
  EXPECT_NE(corner & 0xffffff, 0xffffffu);
  EXPECT_FALSE(is_black(corner));
  EXPECT_TRUE(marks(off).isNull()) << marks(off).width() << " x " << marks(off).height();
  menu.hide();
  settle();
}

double luminance(QRgb c) { return 0.2126 * qRed(c) + 0.7152 * qGreen(c) + 0.0722 * qBlue(c); }

double text_contrast(const QImage &image, const QRect &r, QRgb fill) {
  double most = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      most = std::max(most, std::abs(luminance(image.pixel(x, y)) - luminance(fill)));
  return most;
}

// The selected row's text stands out from the selection whether or not its view has the
// focus (without it Qt writes it in GTK's ACTIVE text colour over the selected row), and so
// does a progress bar's text over its fill (Qt reads the bar's PRELIGHT text colour).
TEST_F(Qt5, SelectionAndProgressTextIsReadable) {
  constexpr double readable = 120;
  QTreeWidgetItem *selected = widgets->tree->currentItem();
  ASSERT_TRUE(selected->isSelected());
  for (bool focused : {true, false}) {
    (focused ? static_cast<QWidget *>(widgets->tree) : widgets->entry)->setFocus();
    settle();
    ASSERT_EQ(widgets->tree->hasFocus(), focused);
    const QImage image = grab();
    const QRect row = in_window(widgets->tree->viewport(),
                                widgets->tree->visualItemRect(selected));
    const QRgb fill = image.pixel(row.right() - 2, row.center().y());
    EXPECT_GT(text_contrast(image, row.adjusted(0, 1, -4, -1), fill), readable)
        << (focused ? "focused" : "unfocused") << " selection " << std::hex << fill;
  }
  widgets->entry->setFocus();
  settle();

  const QImage image = grab();
  const QRect bar = in_window(widgets->progress, widgets->progress->rect());
  // The fill starts at the bar's left, inside the trough's frame; the text is centred.
  const QRgb fill = image.pixel(bar.left() + 5, bar.center().y());
  ASSERT_NE(fill, image.pixel(bar.right() - 5, bar.center().y())) << "no fill";
  QRect filled;
  for (int y = bar.top(); y <= bar.bottom(); ++y)
    for (int x = bar.left(); x <= bar.right(); ++x)
      if (image.pixel(x, y) == fill) filled |= QRect(x, y, 1, 1);
  ASSERT_GT(filled.width(), bar.width() / 2);
  EXPECT_GT(text_contrast(image, filled, fill), readable) << std::hex << fill;
}

// A view's selected row takes GTK 2's selection colour while the view has the focus, and
// the unfocused one (the theme's base[ACTIVE]) when another widget of the window or
// another window has it, as GTK 2's own tree views do.
TEST_F(Qt5, TheSelectionFollowsTheFocus) {
  constexpr QRgb focused_fill = 0x00287c;
  constexpr QRgb unfocused_fill = 0x55627a;
  QWidget other;
  other.resize(60, 40);
  other.move(400, 300);
  struct Case {
    const char *name;
    QWidget *focus;
    bool other_window;
    QRgb fill;
  };
  const Case cases[] = {
      {"view focused", widgets->tree, false, focused_fill},
      {"another widget focused", widgets->entry, false, unfocused_fill},
      {"view focused in an inactive window", widgets->tree, true, unfocused_fill},
  };
  QTreeWidgetItem *selected = widgets->tree->currentItem();
  ASSERT_TRUE(selected->isSelected());
  for (const Case &c : cases) {
    QApplication::setActiveWindow(&widgets->window);
    c.focus->setFocus();
    if (c.other_window) {
      other.show();
      QApplication::setActiveWindow(&other);
    }
    settle();
    ASSERT_EQ(widgets->window.isActiveWindow(), !c.other_window) << c.name;
    const QImage image = grab();
    const QRect row = in_window(widgets->tree->viewport(),
                                widgets->tree->visualItemRect(selected));
    EXPECT_EQ(image.pixel(row.right() - 2, row.center().y()) & 0xffffff, c.fill)
        << c.name << ": " << std::hex << image.pixel(row.right() - 2, row.center().y());
    other.hide();
  }
  QApplication::setActiveWindow(&widgets->window);
  widgets->entry->setFocus();
  settle();
}

// A sorted column's header shows the sort arrow at the size GTK 2's default style gives a
// 10 x 10 request: 9 x 5, black, alone.
TEST_F(Qt5, ASortArrowIsAsLargeAsGtk2s) {
  QTreeWidget view;
  view.setColumnCount(2);
  view.setHeaderLabels({"Name", "Size"});
  for (const char *name : {"b", "a"}) new QTreeWidgetItem(&view, {name, "1"});
  view.setSortingEnabled(true);
  view.sortByColumn(0, Qt::AscendingOrder);
  view.resize(240, 120);
  view.show();
  settle();
  QHeaderView *header = view.header();
  const QImage image = header->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // Right of the title, in the first section.
  const QRect section(header->sectionViewportPosition(0), 0, header->sectionSize(0),
                      header->height());
  QRect arrow;
  for (int y = section.top() + 2; y <= section.bottom() - 2; ++y)
    for (int x = section.center().x(); x <= section.right() - 3; ++x)
      if (is_black(image.pixel(x, y))) arrow |= QRect(x, y, 1, 1);
  EXPECT_EQ(arrow.width(), 9);
  EXPECT_EQ(arrow.height(), 5);
}

// A focused combo box keeps the light top and left edge of its raised frame.
TEST_F(Qt5, AFocusedComboBoxKeepsItsLightEdge) {
  QComboBox combo;
  combo.addItems({"First", "Second"});
  combo.show();
  QApplication::setActiveWindow(&combo);
  combo.setFocus(Qt::TabFocusReason);
  settle();
  ASSERT_TRUE(combo.hasFocus());
  const QImage image = combo.grab().toImage().convertToFormat(QImage::Format_RGB32);
  // The frame's outermost light row and column, clear of its corners.
  QRect light;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      if ((image.pixel(x + 6, y) & 0xffffff) == 0xffffff &&
          (image.pixel(x, y + 6) & 0xffffff) == 0xffffff)
        light |= QRect(x, y, 1, 1);
  EXPECT_FALSE(light.isNull()) << "no white top and left line near the corner";
}

// Odd rows are shaded across the whole row, the expander's column too; even rows are not.
// The size grip shows ridges in two colours besides the background.
TEST_F(Qt5, AlternatingRowsAndTheSizeGrip) {
  const QImage image = grab();
  const auto row_pixels = [&](int index) {
    const QRect r = in_window(widgets->tree->viewport(),
                              widgets->tree->visualItemRect(widgets->tree->topLevelItem(index)));
    const QRect view = in_window(widgets->tree->viewport(), widgets->tree->viewport()->rect());
    return std::pair{image.pixel(view.left() + 1, r.center().y()),
                     image.pixel(view.right() - 2, r.center().y())};
  };
  const auto [even_left, even_right] = row_pixels(0);
  const auto [odd_left, odd_right] = row_pixels(1);
  EXPECT_EQ(even_left, even_right);
  EXPECT_EQ(odd_left, odd_right);
  EXPECT_NE(odd_right, even_right);
  EXPECT_EQ(row_pixels(3).second, odd_right);

  const QRect g = in_window(widgets->grip, widgets->grip->rect());
  const QRgb bg = image.pixel(g.topLeft());
  std::vector<std::pair<QRgb, int>> colours;
  for (int y = g.top(); y <= g.bottom(); ++y)
    for (int x = g.left(); x <= g.right(); ++x) {
      const QRgb c = image.pixel(x, y);
      if (c == bg) continue;
      auto it = std::find_if(colours.begin(), colours.end(),
                             [c](const auto &e) { return e.first == c; });
      if (it == colours.end())
        colours.push_back({c, 1});
      else
        ++it->second;
    }
  int ridged = 0;
  for (const auto &[colour, count] : colours) ridged += count >= 9;
  EXPECT_GE(ridged, 2) << "grip " << g.width() << " x " << g.height();
}

// Last: whatever the tests above drew, GTK reported nothing.
TEST_F(Qt5, ZzGtkReportedNothing) {
  for (const std::string &message : *messages()) ADD_FAILURE() << message;
}

}  // namespace

int main(int argc, char **argv) {
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
