// brindle-qt-preview OUT.png: Qt's widgets drawn by the Brindle style (docs/preview-qt.png):
// a main window with its menu bar, a notebook of buttons, indicators, fields, a scale with
// tick marks, a progress bar and a list whose selection has the focus, a status bar with its
// grip; beside it the File menu popped up with an item highlighted.
// Run it on an X server with QT_PLUGIN_PATH naming the built plugins' folder.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QThread>
#include <QVBoxLayout>

#include <cstdio>

namespace {

// Lets Qt lay out, map and paint what it has been asked to.
void settle() {
  // Twenty rounds of 10 ms give at least 200 ms in all. Mapping and activation are answered by the
  // X server and the window manager some time after the request, so a single pass over the queue
  // could end before the answers arrive.
  for (int i = 0; i < 20; ++i) {
    QApplication::processEvents();
    QThread::msleep(10);
  }
}

QGroupBox *buttons() {
  auto *box = new QGroupBox(QStringLiteral("Buttons"));
  // The layout is installed on the box, so the widgets added to it become the box's children and
  // are deleted with it. The box itself has no parent until main places it in the page's layout.
  auto *grid = new QGridLayout(box);
  auto *plain = new QPushButton(QStringLiteral("Button"));
  auto *preferred = new QPushButton(QStringLiteral("Default"));
  preferred->setDefault(true);
  auto *off = new QPushButton(QStringLiteral("Insensitive"));
  off->setEnabled(false);
  grid->addWidget(plain, 0, 0);
  grid->addWidget(preferred, 0, 1);
  grid->addWidget(off, 0, 2);
  auto *on = new QCheckBox(QStringLiteral("Checked"));
  on->setChecked(true);
  auto *mixed = new QCheckBox(QStringLiteral("Mixed"));
  mixed->setTristate(true);
  // The partial state reaches the style as State_NoChange, which drawIndicator turns into the
  // etched shadow for the mark.
  mixed->setCheckState(Qt::PartiallyChecked);
  auto *dim = new QCheckBox(QStringLiteral("Insensitive"));
  dim->setChecked(true);
  dim->setEnabled(false);
  grid->addWidget(on, 1, 0);
  grid->addWidget(mixed, 1, 1);
  grid->addWidget(dim, 1, 2);
  auto *first = new QRadioButton(QStringLiteral("Radio"));
  // Radio buttons with the same parent exclude one another by default, so of the three in this box
  // this is the one that is on.
  first->setChecked(true);
  auto *second = new QRadioButton(QStringLiteral("Other"));
  auto *grey = new QRadioButton(QStringLiteral("Insensitive"));
  grey->setEnabled(false);
  grid->addWidget(first, 2, 0);
  grid->addWidget(second, 2, 1);
  grid->addWidget(grey, 2, 2);
  return box;
}

QGroupBox *values() {
  auto *box = new QGroupBox(QStringLiteral("Values"));
  auto *grid = new QGridLayout(box);
  auto *combo = new QComboBox;
  combo->addItems({QStringLiteral("Option menu"), QStringLiteral("Second")});
  auto *editable = new QComboBox;
  // An editable combo box takes another path through the style than the first one: an entry with
  // an arrow button instead of an option menu.
  editable->setEditable(true);
  editable->addItem(QStringLiteral("Combo"));
  auto *spin = new QSpinBox;
  spin->setRange(0, 100);
  spin->setValue(42);
  auto *entry = new QLineEdit(QStringLiteral("Entry"));
  grid->addWidget(combo, 0, 0);
  grid->addWidget(editable, 0, 1);
  grid->addWidget(spin, 1, 0);
  grid->addWidget(entry, 1, 1);
  auto *scale = new QSlider(Qt::Horizontal);
  scale->setRange(0, 100);
  scale->setValue(30);
  scale->setTickPosition(QSlider::TicksBelow);
  // With marks at 0, 10 and so on to 100, the scale gets eleven of them.
  scale->setTickInterval(10);
  auto *progress = new QProgressBar;
  progress->setRange(0, 100);
  progress->setValue(60);
  grid->addWidget(scale, 2, 0);
  grid->addWidget(progress, 2, 1);
  return box;
}

QListWidget *list() {
  auto *view = new QListWidget;
  view->addItems({QStringLiteral("Selected row"), QStringLiteral("Second row"),
                  QStringLiteral("Third row"), QStringLiteral("Fourth row"),
                  QStringLiteral("Fifth row"), QStringLiteral("Sixth row"),
                  QStringLiteral("Seventh row"), QStringLiteral("Eighth row")});
  // Selects the row as well, which shows the focused selection colour once main gives the list the
  // focus.
  view->setCurrentRow(0);
  view->setFixedWidth(130);
  return view;
}

QMenu *file_menu(QMenuBar *bar) {
  QMenu *menu = bar->addMenu(QStringLiteral("&File"));
  // The shortcut becomes part of the item's text after a tab character, where drawMenuItem finds
  // it and aligns it to the right.
  menu->addAction(QStringLiteral("&Open..."))->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
  // This has to stay the second action, because main highlights the action at index 1.
  menu->addAction(QStringLiteral("&Save"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
  QAction *check = menu->addAction(QStringLiteral("Show &grid"));
  check->setCheckable(true);
  check->setChecked(true);
  menu->addMenu(QStringLiteral("&Recent"))->addAction(QStringLiteral("README"));
  menu->addSeparator();
  menu->addAction(QStringLiteral("Print"))->setEnabled(false);
  menu->addAction(QStringLiteral("&Quit"));
  bar->addMenu(QStringLiteral("&Edit"))->addAction(QStringLiteral("Cut"));
  bar->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("About"));
  return menu;
}

}  // namespace

int main(int argc, char **argv) {
  QApplication::setStyle(QStringLiteral("Brindle"));
  QApplication app(argc, argv);
  // Checked after the application object is built, since QApplication takes the options it knows,
  // such as -platform, out of argc and argv. Wrong usage returns 2, a failure later on returns 1.
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
    return 2;
  }
  // Without the plugin the picture would show Qt's own look.
  if (QApplication::style()->objectName().compare(QStringLiteral("brindle"),
                                                  Qt::CaseInsensitive) != 0) {
    std::fprintf(stderr, "%s: the Brindle style did not load (the style is %s)\n", argv[0],
                 qPrintable(QApplication::style()->objectName()));
    return 1;
  }
  QMainWindow window;
  QMenu *menu = file_menu(window.menuBar());
  auto *tabs = new QTabWidget;
  auto *page = new QWidget;
  auto *columns = new QGridLayout(page);
  QListWidget *view = list();
  columns->addWidget(buttons(), 0, 0);
  columns->addWidget(values(), 1, 0);
  // The list spans both rows of the second column, beside the two group boxes.
  columns->addWidget(view, 0, 1, 2, 1);
  tabs->addTab(page, QStringLiteral("Widgets"));
  tabs->addTab(new QLabel(QStringLiteral("Another page")), QStringLiteral("Another"));
  window.setCentralWidget(tabs);
  window.statusBar()->showMessage(QStringLiteral("Ready"));
  window.move(0, 0);
  window.show();
  window.activateWindow();
  // The focus is asked for before the events are processed, so that the grab shows the selected
  // row in the selection's colour and not in the one for a view without focus.
  view->setFocus();
  settle();
  const QImage shown = window.grab().toImage();

  // The File menu with its second item highlighted.
  menu->popup(QPoint(shown.width() + 8, 8));
  settle();
  // The menu is already on screen by now. The call after this one gives it time to repaint with
  // the highlight before it is grabbed.
  menu->setActiveAction(menu->actions().at(1));
  settle();
  const QImage popped = menu->grab().toImage();
  menu->hide();

  constexpr int gap = 8;
  // The menu stands 8 pixels right of the window with 8 pixels around it. A window of 400 x 300
  // and a menu of 150 x 200 give 400 + 8 + 150 + 8 = 566 by max(300, 216) = 300.
  QImage picture(shown.width() + gap + popped.width() + gap,
                 std::max(shown.height(), gap + popped.height() + gap), QImage::Format_RGB32);
  // A new QImage holds undefined pixels, so the strip around the menu must be filled before
  // anything is drawn.
  picture.fill(window.palette().color(QPalette::Window));
  QPainter painter(&picture);
  painter.drawImage(0, 0, shown);
  painter.drawImage(shown.width() + gap, gap, popped);
  // Ends the painting before the image is saved, while the painter object itself lives on to the
  // end of main.
  painter.end();
  // The argument is in the locale's encoding, hence fromLocal8Bit. The format is named, so a path
  // without a .png ending is written as PNG too.
  if (!picture.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
