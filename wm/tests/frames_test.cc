// wm_frames_test MANAGER: the real window manager (xfwm4, openbox or marco) with the theme
// Brindle on a private Xvfb, framing two windows of this test: the frames' pixels read
// back from the server against the theme's colours and its own button images and masks.
// Exits 77 (skipped) where the manager is not installed.
//
// Always a private X server, never BRINDLE_TEST_DISPLAY: a window manager takes over the
// display it runs on.

// GoogleTest before Xlib, whose None is a macro.
#include <gtest/gtest.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <png.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "colour_table.h"
#include "xvfb.h"

namespace {

// ---- What each manager shows ----------------------------------------------------------

// How a button is found on the frame: by the theme's whole image of it (xfwm4, Marco), or
// by its glyph's mask on a bevel Openbox draws itself.
struct ManagerFacts {
  const char *name;
  const char *folder;  // the theme's folder for it
  bool images;         // buttons as images NAME-STATE.png, else masks NAME.xbm
  const char *minimize, *maximize, *close, *menu;  // file names; menu nullptr: none
  bool engine_bevel;   // the frame is the engine's raised box, else a black outline
  const char *shade, *stick, *above;  // buttons off the default layout; nullptr: none
};

constexpr ManagerFacts kManagers[] = {
    {"xfwm4", "xfwm4", true, "hide", "maximize", "close", "menu", true, "shade", "stick",
     nullptr},
    {"marco", "metacity-1", true, "minimize", "maximize", "close", "menu", true, "shade",
     "stick", "above"},
    {"openbox", "openbox-3", false, "iconify", "max", "close", nullptr, false, "shade", "desk",
     nullptr},
};

const ManagerFacts *g_manager = nullptr;  // set by main from its argument

// ---- Pixels ------------------------------------------------------------------------------

struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint32_t> rgb;  // 0xRRGGBB; a mask's clear pixels are kClear
  std::uint32_t at(int x, int y) const { return rgb[static_cast<std::size_t>(y * width + x)]; }
};
constexpr std::uint32_t kClear = 0xff000000;

Picture read_png(const std::string &path) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  Picture p;
  if (!png_image_begin_read_from_file(&png, path.c_str())) return p;
  png.format = PNG_FORMAT_RGBA;
  std::vector<png_byte> bytes(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, bytes.data(), 0, nullptr)) return p;
  p.width = static_cast<int>(png.width);
  p.height = static_cast<int>(png.height);
  for (std::size_t i = 0; i < bytes.size(); i += 4)
    p.rgb.push_back(bytes[i + 3] == 0 ? kClear
                                      : std::uint32_t{bytes[i]} << 16 | bytes[i + 1] << 8 |
                                            bytes[i + 2]);
  return p;
}

// An X bitmap as a picture: its set bits in `ink`, the rest in `ground`.
Picture read_xbm(const std::string &path, std::uint32_t ink, std::uint32_t ground) {
  unsigned width = 0, height = 0;
  unsigned char *bits = nullptr;
  int hx, hy;
  Picture p;
  if (XReadBitmapFileData(path.c_str(), &width, &height, &bits, &hx, &hy) != BitmapSuccess)
    return p;
  p.width = static_cast<int>(width);
  p.height = static_cast<int>(height);
  const unsigned stride = (width + 7) / 8;
  for (unsigned y = 0; y < height; ++y)
    for (unsigned x = 0; x < width; ++x)
      p.rgb.push_back(bits[y * stride + x / 8] >> (x % 8) & 1 ? ink : ground);
  XFree(bits);
  return p;
}

// Where `needle` shows in `hay`: every position at which each of its pixels that is not
// clear is in `hay`, and none of its clear ones is `avoid`.
std::vector<std::pair<int, int>> find(const Picture &hay, const Picture &needle,
                                      std::uint32_t avoid = kClear) {
  std::vector<std::pair<int, int>> found;
  for (int y = 0; y + needle.height <= hay.height; ++y)
    for (int x = 0; x + needle.width <= hay.width; ++x) {
      bool same = true;
      for (int j = 0; j < needle.height && same; ++j)
        for (int i = 0; i < needle.width && same; ++i) {
          const std::uint32_t want = needle.at(i, j), got = hay.at(x + i, y + j);
          same = want == kClear ? got != avoid : got == want;
        }
      if (same) found.emplace_back(x, y);
    }
  return found;
}

// A picture written as rows of letters, each letter a colour of `legend`, '.' clear.
Picture art(const std::vector<std::string> &rows, const std::map<char, std::uint32_t> &legend) {
  Picture p{static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), {}};
  for (const std::string &row : rows)
    for (char c : row) p.rgb.push_back(c == '.' ? kClear : legend.at(c));
  return p;
}

double luminance(std::uint32_t rgb) {
  const auto channel = [](std::uint32_t c) {
    const double v = c / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(rgb >> 16 & 0xff) + 0.7152 * channel(rgb >> 8 & 0xff) +
         0.0722 * channel(rgb & 0xff);
}

// WCAG's contrast ratio of two colours.
double contrast(std::uint32_t a, std::uint32_t b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// ---- The theme's colours ---------------------------------------------------------------

struct Colours {
  std::uint32_t bg, bg_active, light, dark, light_active, dark_active, black, selected,
      on_selected, insensitive, fg;
};

// From the one table, with GTK's light and dark shades of the background.
Colours theme_colours(std::string *error) {
  std::vector<brindle_gtk3::Colour> table;
  Colours c{};
  if (!brindle_gtk3::read_table(BRINDLE_COLOURS, &table, error)) return c;
  const host::StyleRecipe r = brindle_gtk3::recipe_of(table, "brindle");
  const auto rgb = [](const std::optional<GdkColor> &colour) {
    return colour ? host::rgb_of(*colour) : 0u;
  };
  c.bg = rgb(r.bg[GTK_STATE_NORMAL]);
  c.bg_active = rgb(r.bg[GTK_STATE_ACTIVE]);
  c.light = host::rgb_of(host::shade(*r.bg[GTK_STATE_NORMAL], 1.3));
  c.dark = host::rgb_of(host::shade(*r.bg[GTK_STATE_NORMAL], 0.7));
  c.light_active = host::rgb_of(host::shade(*r.bg[GTK_STATE_ACTIVE], 1.3));
  c.dark_active = host::rgb_of(host::shade(*r.bg[GTK_STATE_ACTIVE], 0.7));
  c.black = 0x000000;
  c.selected = rgb(r.bg[GTK_STATE_SELECTED]);
  c.on_selected = rgb(r.fg[GTK_STATE_SELECTED]);
  c.insensitive = rgb(r.fg[GTK_STATE_INSENSITIVE]);
  c.fg = rgb(r.fg[GTK_STATE_NORMAL]);
  return c;
}

// ---- The session: X server, manager, two windows ------------------------------------------

using Clock = std::chrono::steady_clock;

// Polls `done` every 20 ms for up to five seconds.
template <typename Done>
bool wait_until(Done done) {
  const auto end = Clock::now() + std::chrono::seconds(5);
  while (!done()) {
    if (Clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

class Session {
 public:
  bool start(std::string *error);
  void stop();
  ~Session() { stop(); }

  ::Display *dpy = nullptr;
  ::Window one = 0, two = 0;  // the test's windows, "Brindle one" above "Brindle two"
  std::string work;           // the scratch home; work + "/stderr" is the manager's

  ::Window frame_of(::Window client) const;
  ::Window active() const;
  bool activate(::Window client);
  // The frame's pixels, and where the client sits in it.
  Picture grab(::Window client, int *client_x, int *client_y) const;

 private:
  ::Window make_window(const char *title, int x, int y);
  Time server_time();
  brindle::Xvfb xvfb_;
  pid_t manager_ = -1;
};

bool Session::start(std::string *error) {
  char dir[] = "/tmp/brindle-wm-XXXXXX";
  if (mkdtemp(dir) == nullptr) {
    *error = "no scratch folder";
    return false;
  }
  work = dir;
  if (!xvfb_.start(error)) return false;
  dpy = XOpenDisplay(xvfb_.display().c_str());
  if (dpy == nullptr) {
    *error = "cannot open " + xvfb_.display();
    return false;
  }
  // The session in a process group of its own, which stop() ends whole (the manager, its
  // D-Bus daemon and xfconfd); what it prints besides the manager goes to its log.
  manager_ = fork();
  if (manager_ == 0) {
    setpgid(0, 0);
    const std::string log = work + "/session.log";
    if (freopen(log.c_str(), "w", stdout) == nullptr) _exit(127);
    dup2(fileno(stdout), STDERR_FILENO);
    setenv("DISPLAY", xvfb_.display().c_str(), 1);
    execlp("bash", "bash", BRINDLE_SESSION, g_manager->name, BRINDLE_DATA, work.c_str(),
           static_cast<char *>(nullptr));
    _exit(127);
  }
  // The manager has taken the screen when it owns the screen's manager selection and has
  // named itself on the root window (Openbox frames no window mapped in between).
  const Atom selection = XInternAtom(dpy, "WM_S0", False);
  const Atom check = XInternAtom(dpy, "_NET_SUPPORTING_WM_CHECK", False);
  const auto named = [&] {
    int count = 0;
    Atom *atoms = XListProperties(dpy, DefaultRootWindow(dpy), &count);
    bool found = false;
    for (int i = 0; i < count; ++i) found = found || atoms[i] == check;
    if (atoms != nullptr) XFree(atoms);
    return found;
  };
  if (!wait_until([&] { return XGetSelectionOwner(dpy, selection) != None && named(); })) {
    *error = std::string(g_manager->name) + " did not start";
    return false;
  }
  XWarpPointer(dpy, None, DefaultRootWindow(dpy), 0, 0, 0, 0, 1000, 1000);
  one = make_window("Brindle one", 60, 60);
  two = make_window("Brindle two", 60, 260);
  // Openbox drops map requests that come while it starts: asked again until framed.
  const auto framed = [&] {
    for (::Window w : {one, two})
      if (frame_of(w) == w) XMapWindow(dpy, w);
    XSync(dpy, False);
    return frame_of(one) != one && frame_of(two) != two;
  };
  if (!wait_until(framed)) {
    *error = std::string(g_manager->name) + " framed no window";
    return false;
  }
  return true;
}

void Session::stop() {
  if (manager_ > 0) {
    kill(-manager_, SIGTERM);
    waitpid(manager_, nullptr, 0);
    // xfconfd saves its channels as it goes: the scratch home is removed after.
    wait_until([&] { return kill(-manager_, 0) != 0; });
    manager_ = -1;
  }
  if (!work.empty() && std::getenv("BRINDLE_KEEP") == nullptr) std::filesystem::remove_all(work);
  if (dpy != nullptr) XCloseDisplay(dpy);
  dpy = nullptr;
  xvfb_.stop();
}

::Window Session::make_window(const char *title, int x, int y) {
  ::Window w = XCreateSimpleWindow(dpy, DefaultRootWindow(dpy), x, y, 300, 100, 0, 0, 0xffffff);
  XSizeHints size{};
  size.flags = USPosition | USSize;
  size.x = x;
  size.y = y;
  size.width = 300;
  size.height = 100;
  XWMHints hints{};
  hints.flags = InputHint | StateHint;
  hints.input = True;
  hints.initial_state = NormalState;
  XTextProperty name;
  char *text = const_cast<char *>(title);
  XStringListToTextProperty(&text, 1, &name);
  XSetWMProperties(dpy, w, &name, &name, nullptr, 0, &size, &hints, nullptr);
  XFree(name.value);
  Atom protocols[] = {XInternAtom(dpy, "WM_DELETE_WINDOW", False)};
  XSetWMProtocols(dpy, w, protocols, 1);
  // Mapped by a user's action just now, as a program started from a menu would be.
  const long now = static_cast<long>(server_time());
  XChangeProperty(dpy, w, XInternAtom(dpy, "_NET_WM_USER_TIME", False), XA_CARDINAL, 32,
                  PropModeReplace, reinterpret_cast<const unsigned char *>(&now), 1);
  XSelectInput(dpy, w, StructureNotifyMask);
  XMapWindow(dpy, w);
  XSync(dpy, False);
  return w;
}

// The server's time: the stamp of a property change on the root window.
Time Session::server_time() {
  ::Window root = DefaultRootWindow(dpy);
  const Atom atom = XInternAtom(dpy, "BRINDLE_TIME", False);
  XSelectInput(dpy, root, PropertyChangeMask);
  XChangeProperty(dpy, root, atom, XA_STRING, 8, PropModeReplace, nullptr, 0);
  XEvent e;
  XWindowEvent(dpy, root, PropertyChangeMask, &e);
  XSelectInput(dpy, root, NoEventMask);
  return e.xproperty.time;
}

::Window Session::frame_of(::Window client) const {
  ::Window w = client, root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  while (XQueryTree(dpy, w, &root, &parent, &children, &count)) {
    if (children != nullptr) XFree(children);
    if (parent == root) return w;
    w = parent;
  }
  return client;
}

::Window Session::active() const {
  Atom type;
  int format;
  unsigned long items, after;
  unsigned char *data = nullptr;
  ::Window w = 0;
  if (XGetWindowProperty(dpy, DefaultRootWindow(dpy), XInternAtom(dpy, "_NET_ACTIVE_WINDOW", False),
                         0, 1, False, XA_WINDOW, &type, &format, &items, &after, &data) == Success &&
      data != nullptr) {
    if (items == 1) w = *reinterpret_cast<::Window *>(data);
    XFree(data);
  }
  return w;
}

// Asks the manager to activate the window as a pager would, and waits until it has.
bool Session::activate(::Window client) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = client;
  e.xclient.message_type = XInternAtom(dpy, "_NET_ACTIVE_WINDOW", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = 2;
  e.xclient.data.l[1] = static_cast<long>(server_time());
  XSendEvent(dpy, DefaultRootWindow(dpy), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &e);
  XFlush(dpy);
  const bool done = wait_until([&] { return active() == client; });
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the frames redrawn
  return done;
}

// The frame as the manager tells its size (_NET_FRAME_EXTENTS: Marco's frame window
// is wider, with borders one cannot see for resizing), read from the root window: what
// the screen shows, whatever the frame window's visual.
Picture Session::grab(::Window client, int *client_x, int *client_y) const {
  Atom type;
  int format;
  unsigned long items, after;
  unsigned char *data = nullptr;
  long extents[4] = {};  // left, right, top, bottom
  if (XGetWindowProperty(dpy, client, XInternAtom(dpy, "_NET_FRAME_EXTENTS", False), 0, 4, False,
                         XA_CARDINAL, &type, &format, &items, &after, &data) == Success &&
      data != nullptr) {
    if (items == 4) std::copy_n(reinterpret_cast<long *>(data), 4, extents);
    XFree(data);
  }
  XWindowAttributes a;
  XGetWindowAttributes(dpy, client, &a);
  ::Window child;
  int x, y;
  XTranslateCoordinates(dpy, client, DefaultRootWindow(dpy), 0, 0, &x, &y, &child);
  *client_x = static_cast<int>(extents[0]);
  *client_y = static_cast<int>(extents[2]);
  const int width = a.width + static_cast<int>(extents[0] + extents[1]);
  const int height = a.height + static_cast<int>(extents[2] + extents[3]);
  XImage *image = XGetImage(dpy, DefaultRootWindow(dpy), x - *client_x, y - *client_y,
                            static_cast<unsigned>(width), static_cast<unsigned>(height),
                            AllPlanes, ZPixmap);
  Picture p{width, height, {}};
  for (int j = 0; j < height; ++j)
    for (int i = 0; i < width; ++i)
      p.rgb.push_back(static_cast<std::uint32_t>(XGetPixel(image, i, j)) & 0xffffff);
  XDestroyImage(image);
  return p;
}

// ---- The tests ---------------------------------------------------------------------------

class FrameTest : public testing::Test {
 protected:
  // One session for the suite: the manager starts once.
  static void SetUpTestSuite() {
    error_.clear();
    colours_ = theme_colours(&error_);
    session_ = std::make_unique<Session>();
    if (error_.empty()) session_->start(&error_);
  }
  static void TearDownTestSuite() { session_.reset(); }
  void SetUp() override { ASSERT_EQ(error_, ""); }

  std::string theme_file(const std::string &name) const {
    return std::string(BRINDLE_DATA) + "/themes/Brindle/" + g_manager->folder + "/" + name;
  }
  // A button as it shows on the frame: its image, or its mask in the glyph's colour.
  Picture button(const char *name, const char *state) const {
    if (g_manager->images) return read_png(theme_file(std::string(name) + "-" + state + ".png"));
    const std::string s = state;
    const bool pressed = s == "pressed";
    return read_xbm(theme_file(std::string(name) + (pressed ? "_pressed" : "") + ".xbm"),
                    s == "inactive" ? colours_.insensitive : colours_.black,
                    pressed ? colours_.bg_active : colours_.bg);
  }
  // The frame above the client: where the title and its buttons are.
  Picture title_area(::Window client, int *client_y) const {
    int cx;
    Picture all = session_->grab(client, &cx, client_y);
    all.height = *client_y;
    all.rgb.resize(static_cast<std::size_t>(all.width * all.height));
    return all;
  }

  static inline Colours colours_;
  static inline std::unique_ptr<Session> session_;
  static inline std::string error_;
};

// The title bar's fill is the colour most of the frame above the client has; the text
// is what differs from it most in the bar's left half, after the menu button.
TEST_F(FrameTest, TitleColoursAndTextInBothStates) {
  const struct {
    const char *state;
    bool active;
    std::uint32_t fill;
  } cases[] = {{"active", true, colours_.selected}, {"inactive", false, colours_.insensitive}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.state);
    ASSERT_TRUE(session_->activate(c.active ? session_->one : session_->two));
    int client_y;
    const Picture top = title_area(session_->one, &client_y);
    std::map<std::uint32_t, int> count;
    for (std::uint32_t p : top.rgb) ++count[p];
    std::uint32_t fill = 0;
    for (const auto &[colour, n] : count)
      if (n > count[fill]) fill = colour;
    EXPECT_EQ(fill, c.fill) << std::hex << "the title is #" << fill;
    std::uint32_t text = fill;
    int ink = 0;
    // The bar's rows: those with its fill between the text and the buttons.
    for (int y = 0; y < top.height; ++y)
      for (int x = 24; x < top.width / 2 && top.at(top.width * 3 / 4, y) == fill; ++x) {
        const std::uint32_t p = top.at(x, y);
        if (contrast(p, fill) >= 3) ++ink;
        if (contrast(p, fill) > contrast(text, fill)) text = p;
      }
    EXPECT_GT(ink, 30) << "too few pixels of the title's text";
    EXPECT_GE(contrast(text, fill), 4.5) << std::hex << "#" << text << " on #" << fill;
  }
}

// The frame's edges at the middle of each side and at two corners.
TEST_F(FrameTest, FrameBevel) {
  ASSERT_TRUE(session_->activate(session_->one));
  int cx, cy;
  const Picture f = session_->grab(session_->one, &cx, &cy);
  const int r = f.width - 1, b = f.height - 1, mx = f.width / 2, my = (cy + f.height) / 2;
  const Colours &k = colours_;
  struct Point {
    const char *edge;
    int x, y;
    std::uint32_t colour;
  };
  const std::vector<Point> engine = {
      {"outer top", mx, 0, k.light},        {"inner top", mx, 1, k.bg},
      {"outer left", 0, my, k.light},       {"inner left", 1, my, k.bg},
      {"border left", 2, my, k.bg},         {"border left", 3, my, k.bg},
      {"inner bottom", mx, b - 1, k.dark},  {"outer bottom", mx, b, k.black},
      {"inner right", r - 1, my, k.dark},   {"outer right", r, my, k.black},
      {"border right", r - 3, my, k.bg},    {"border bottom", mx, b - 2, k.bg},
      {"top right corner", r, 0, k.black},  {"bottom left corner", 0, b, k.black},
      {"inner top right", r - 1, 1, k.bg},  {"inner bottom left", 1, b - 1, k.bg},
  };
  const std::vector<Point> outline = {
      {"top", mx, 0, k.black},    {"left", 0, my, k.black},        {"right", r, my, k.black},
      {"bottom", mx, b, k.black}, {"border left", 1, my, k.bg},    {"border bottom", mx, b - 1, k.bg},
  };
  for (const Point &p : g_manager->engine_bevel ? engine : outline)
    EXPECT_EQ(f.at(p.x, p.y), p.colour) << p.edge << std::hex << ": #" << f.at(p.x, p.y);
  EXPECT_GE(cx, g_manager->engine_bevel ? 4 : 3) << "the client covers the frame's border";
}

// Each button shows once on the title, in the window's state.
TEST_F(FrameTest, ButtonGlyphsInBothStates) {
  const char *names[] = {g_manager->menu, g_manager->minimize, g_manager->maximize,
                         g_manager->close};
  for (const char *state : {"active", "inactive"}) {
    ASSERT_TRUE(session_->activate(std::string(state) == "active" ? session_->one : session_->two));
    int cy;
    const Picture top = title_area(session_->one, &cy);
    for (const char *name : names) {
      if (name == nullptr) continue;
      SCOPED_TRACE(std::string(name) + " " + state);
      const Picture want = button(name, state);
      ASSERT_GT(want.width, 0) << "the theme has no such image";
      EXPECT_EQ(find(top, want).size(), 1u);
    }
  }
}

// A pressed button shows its pressed image; the pointer taken off it before the release,
// it is raised again and the window stays.
TEST_F(FrameTest, PressedButtons) {
  for (const char *name : {g_manager->close, g_manager->maximize, g_manager->minimize}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(session_->activate(session_->one));
    int cy;
    const auto at = find(title_area(session_->one, &cy), button(name, "active"));
    ASSERT_EQ(at.size(), 1u);
    ::Window child;
    int fx, fy;
    XTranslateCoordinates(session_->dpy, session_->one, DefaultRootWindow(session_->dpy), 0, 0,
                          &fx, &fy, &child);
    fy -= cy;  // the frame's top, cy above the client
    int cx;
    session_->grab(session_->one, &cx, &cy);
    fx -= cx;
    const Picture pressed = button(name, "pressed");
    const int x = fx + at[0].first + pressed.width / 2, y = fy + at[0].second + pressed.height / 2;
    XTestFakeMotionEvent(session_->dpy, -1, x, y, CurrentTime);
    XTestFakeButtonEvent(session_->dpy, 1, True, CurrentTime);
    XSync(session_->dpy, False);
    const bool shown = wait_until([&] {
      return find(title_area(session_->one, &cy), pressed).size() == 1;
    });
    XTestFakeMotionEvent(session_->dpy, -1, 1000, 1000, CurrentTime);
    XTestFakeButtonEvent(session_->dpy, 1, False, CurrentTime);
    XSync(session_->dpy, False);
    EXPECT_TRUE(shown) << "no pressed button";
    EXPECT_TRUE(wait_until([&] {
      return find(title_area(session_->one, &cy), button(name, "active"))
                 .size() == 1;
    })) << "not raised again";
    EXPECT_NE(session_->frame_of(session_->one), session_->one) << "the window went";
  }
}

// The glyphs as drawn by hand, '#' in the glyph's colour: black on an active window, the
// insensitive grey on an inactive one. With a clear margin, in which the colour is not.
TEST_F(FrameTest, GlyphShapes) {
  const struct {
    const char *button;
    std::vector<std::string> rows;
  } glyphs[] = {
      {"close", {"..........", ".##....##.", "..##..##..", "...####...", "....##....",
                 "...####...", "..##..##..", ".##....##.", ".........."}},
      {"maximize", {"...........", ".#########.", ".#########.", ".#.......#.", ".#.......#.",
                    ".#.......#.", ".#.......#.", ".#.......#.", ".#.......#.", ".#########.",
                    "..........."}},
      {"minimize", {"........", ".######.", ".######.", "........"}},
      {"menu", {".........", ".#######.", "..#####..", "...###...", "....#....", "........."}},
  };
  const std::map<std::string, const char *> names = {{"close", g_manager->close},
      {"maximize", g_manager->maximize}, {"minimize", g_manager->minimize}, {"menu", g_manager->menu}};
  for (const bool active : {true, false}) {
    ASSERT_TRUE(session_->activate(active ? session_->one : session_->two));
    int cy;
    const Picture top = title_area(session_->one, &cy);
    const std::uint32_t ink = active ? colours_.black : colours_.insensitive;
    for (const auto &g : glyphs) {
      if (names.at(g.button) == nullptr) continue;  // Openbox shows the window's icon
      SCOPED_TRACE(std::string(g.button) + (active ? " active" : " inactive"));
      EXPECT_EQ(find(top, art(g.rows, {{'#', ink}}), ink).size(), 1u);
    }
  }
}

// The buttons no default layout shows, in the theme's images or masks: the window rolled
// up, on every workspace, kept above.
TEST_F(FrameTest, GlyphShapesOffTheLayout) {
  const struct {
    const char *name;
    std::vector<std::string> rows;
  } glyphs[] = {
      {g_manager->shade, {"..........", ".########.", ".########.", ".........."}},
      {g_manager->stick, {"......", ".####.", ".####.", ".####.", ".####.", "......"}},
      {g_manager->above, {".........", "....#....", "...###...", "..#####..", ".#######.",
                          "........."}},
  };
  for (const auto &g : glyphs) {
    if (g.name == nullptr) continue;
    SCOPED_TRACE(g.name);
    // An Openbox mask starts at the glyph's top left pixel: no margin there.
    std::vector<std::string> rows(g.rows.begin() + (g_manager->images ? 0 : 1), g.rows.end());
    if (!g_manager->images)
      for (std::string &row : rows) row.erase(0, 1);
    EXPECT_EQ(find(button(g.name, "active"), art(rows, {{'#', colours_.black}}),
                   colours_.black).size(), 1u);
  }
}

// The engine's close button, 16 x 14, raised and then pressed, as drawn by hand: its light
// (L), background (B), dark (D) and black (K) edges and the glyph (#); pressed, sunken in
// the ACTIVE state's colours (d, A, l), the glyph one pixel right and down.
TEST_F(FrameTest, CloseButtonRaisedAndPressed) {
  if (!g_manager->images) GTEST_SKIP() << "Openbox draws its buttons' bevels itself";
  const Colours &k = colours_;
  const Picture raised = art({"LLLLLLLLLLLLLLLK", "LBBBBBBBBBBBBBBK", "LBBBBBBBBBBBBBDK",
                              "LBBB##BBBB##BBDK", "LBBBB##BB##BBBDK", "LBBBBB####BBBBDK",
                              "LBBBBBB##BBBBBDK", "LBBBBB####BBBBDK", "LBBBB##BB##BBBDK",
                              "LBBB##BBBB##BBDK", "LBBBBBBBBBBBBBDK", "LBBBBBBBBBBBBBDK",
                              "LBDDDDDDDDDDDDDK", "KKKKKKKKKKKKKKKK"},
                             {{'L', k.light}, {'B', k.bg}, {'D', k.dark}, {'K', k.black},
                              {'#', k.black}});
  const Picture pressed = art({"dddddddddddddddd", "dKKKKKKKKKKKKKKl", "dKAAAAAAAAAAAAAl",
                               "dKAAAAAAAAAAAAAl", "dKAAA##AAAA##AAl", "dKAAAA##AA##AAAl",
                               "dKAAAAA####AAAAl", "dKAAAAAA##AAAAAl", "dKAAAAA####AAAAl",
                               "dKAAAA##AA##AAAl", "dKAAA##AAAA##AAl", "dKAAAAAAAAAAAAAl",
                               "dKAAAAAAAAAAAAAl", "dlllllllllllllll"},
                              {{'d', k.dark_active}, {'A', k.bg_active}, {'l', k.light_active},
                               {'K', k.black}, {'#', k.black}});
  ASSERT_TRUE(session_->activate(session_->one));
  int cy;
  const Picture top = title_area(session_->one, &cy);
  const auto at = find(top, raised);
  ASSERT_EQ(at.size(), 1u);
  // Two pixels of title right of it and above it, inside the frame's four.
  EXPECT_EQ(at[0], std::make_pair(top.width - 4 - 2 - 16, 4 + 2));
  // Pressed on the image the theme has for it, which PressedButtons finds on the frame.
  const Picture image = button(g_manager->close, "pressed");
  EXPECT_EQ(find(image, pressed).size(), 1u);
}

// Clicked, the maximise button maximises the window and shows the restore glyph, two
// windows, as drawn by hand; clicked again, the window is back to its size.
TEST_F(FrameTest, MaximisedShowsRestore) {
  const Picture restore = art({"..........", "...######.", "...######.", "...#....#.",
                               ".######.#.", ".######.#.", ".#....###.", ".#....#...",
                               ".#....#...", ".######...", ".........."},
                              {{'#', colours_.black}});
  ASSERT_TRUE(session_->activate(session_->one));
  const auto width = [&] {
    XWindowAttributes a;
    XGetWindowAttributes(session_->dpy, session_->one, &a);
    return a.width;
  };
  const int before = width();
  for (const bool maximised : {true, false}) {
    SCOPED_TRACE(maximised ? "maximised" : "restored");
    int cy;
    const Picture icon = maximised ? button(g_manager->maximize, "active") : restore;
    const auto at = find(title_area(session_->one, &cy), icon, colours_.black);
    ASSERT_EQ(at.size(), 1u);
    ::Window child;
    int x, y;
    XTranslateCoordinates(session_->dpy, session_->one, DefaultRootWindow(session_->dpy), 0, 0,
                          &x, &y, &child);
    XTestFakeMotionEvent(session_->dpy, -1, x + at[0].first + icon.width / 2,
                         y - cy + at[0].second + icon.height / 2, CurrentTime);
    XTestFakeButtonEvent(session_->dpy, 1, True, CurrentTime);
    XTestFakeButtonEvent(session_->dpy, 1, False, CurrentTime);
    XSync(session_->dpy, False);
    // The pointer stays until the click is taken: xfwm4 asks where it is on the release.
    EXPECT_TRUE(wait_until([&] { return (width() > before) == maximised; }));
    XTestFakeMotionEvent(session_->dpy, -1, 1000, 1000, CurrentTime);
    if (maximised) {
      EXPECT_TRUE(wait_until([&] {
        return find(title_area(session_->one, &cy), restore, colours_.black).size() == 1;
      })) << "no restore glyph";
    }
  }
}

// Run last: whatever the manager said about the theme and the windows, it says at once.
TEST_F(FrameTest, ManagerSaysNothing) {
  std::ifstream in(session_->work + "/stderr");
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "");
}

}  // namespace

int main(int argc, char **argv) {
  testing::InitGoogleTest(&argc, argv);
  for (const ManagerFacts &m : kManagers)
    if (argc == 2 && m.name == std::string(argv[1])) g_manager = &m;
  if (g_manager == nullptr) {
    std::fprintf(stderr, "usage: %s xfwm4|openbox|marco [GTEST OPTIONS]\n", argv[0]);
    return 2;
  }
  const std::string which = std::string("command -v ") + g_manager->name + " >/dev/null";
  if (std::system(which.c_str()) != 0) {
    std::printf("%s is not installed: skipped\n", g_manager->name);
    return 77;
  }
  return RUN_ALL_TESTS();
}
