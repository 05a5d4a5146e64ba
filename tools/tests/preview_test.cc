// brindle-preview end to end: the tool runs on the tests' X server, reads a gtkrc, loads
// the engine through its module_path and writes a PNG whose size follows from the sheet
// and whose cells hold the colours the engine draws there; a bad gtkrc writes nothing.

#include <gtest/gtest.h>
#include <png.h>
#include <sys/wait.h>
#include <csignal>
#include <unistd.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine_test.h"
#include "sheet.h"

namespace brindle_test {
namespace {

struct ToolRun {
  int exit_code = -1;
  std::string out;
  std::string err;
};

struct Png {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;
  std::uint32_t at(int x, int y) const {
    const std::size_t i = 3 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                               static_cast<std::size_t>(x));
    return static_cast<std::uint32_t>(rgb[i]) << 16 | static_cast<std::uint32_t>(rgb[i + 1]) << 8 |
           rgb[i + 2];
  }
};

// Read with libpng's own checks: a file it does not take is no PNG.
bool read_png(const std::string &path, Png *png) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_RGB;
  png->width = static_cast<int>(image.width);
  png->height = static_cast<int>(image.height);
  png->rgb.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, png->rgb.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  return true;
}

std::string hex(std::uint32_t rgb) {
  char text[16];
  std::snprintf(text, sizeof text, "#%06x", rgb);
  return text;
}

// "#rrggbb" as X reads it: the digits are the high byte of each 16-bit channel.
GdkColor from_hex(std::uint32_t rgb) {
  return host::color_rgb(static_cast<std::uint16_t>((rgb >> 16 & 0xff) << 8),
                         static_cast<std::uint16_t>((rgb >> 8 & 0xff) << 8),
                         static_cast<std::uint16_t>((rgb & 0xff) << 8));
}
std::uint32_t light_of(std::uint32_t rgb) { return host::rgb_of(host::shade(from_hex(rgb), 1.3)); }
std::uint32_t dark_of(std::uint32_t rgb) { return host::rgb_of(host::shade(from_hex(rgb), 0.7)); }

// Backgrounds of the test theme, per state.
constexpr std::uint32_t kBg[5] = {0x8080a0, 0x70a070, 0xa09070, 0x203090, 0x909090};
constexpr std::uint32_t kTooltipBg = 0xf0e080;  // given as integers in the theme

class Preview : public EngineTest {
 protected:
  std::string write_file(const std::string &name, const std::string &text) {
    return temp_.write(name, text);
  }
  std::vector<std::string> files() const { return temp_.files(); }

  // The tool on the tests' own X server; `before` is a command that runs it.
  ToolRun run(std::vector<std::string> args, const std::vector<std::string> &before = {}) {
    args.insert(args.begin(), {BRINDLE_PREVIEW, "--display", DisplayString(host::x_display())});
    args.insert(args.begin(), before.begin(), before.end());
    std::vector<gchar *> argv;
    for (std::string &a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    gchar *out = nullptr, *err = nullptr;
    gint status = 0;
    GError *error = nullptr;
    ToolRun r;
    if (!g_spawn_sync(nullptr, argv.data(), nullptr, G_SPAWN_DEFAULT, nullptr, nullptr, &out,
                      &err, &status, &error)) {
      ADD_FAILURE() << error->message;
      g_error_free(error);
      return r;
    }
    r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = out ? out : "";
    r.err = err ? err : "";
    g_free(out);
    g_free(err);
    return r;
  }

  // A theme whose every state has a background of its own, found through module_path
  // only, with a widget binding for the tooltip.
  std::string test_theme() {
    std::ostringstream rc;
    rc << "module_path \"/nonexistent:" << BRINDLE_ENGINE_DIR << "\"\n"
       << "style \"test\" {\n  engine \"_brindle\" { }\n";
    for (int i = 0; i < 5; ++i)
      rc << "  bg[" << host::kStateNames[i] << "] = \"" << hex(kBg[i]) << "\"\n";
    rc << "}\n"
       << "style \"tip\" = \"test\" { bg[NORMAL] = { 61680, 57568, 32896 } }\n"
       << "widget_class \"*\" style \"test\"\n"
       << "widget \"gtk-tooltips*\" style \"tip\"\n";
    return write_file("test.rc", rc.str());
  }

  TempDir temp_;
  const std::string dir_ = temp_.path();
};

TEST_F(Preview, SheetOfTheSourceThemeHasTheLayoutsSizeAndScalesByWholePixels) {
  const preview::Layout layout = preview::layout();
  const std::string one = dir_ + "/one.png", three = dir_ + "/three.png";
  const ToolRun r1 = run({"--out", one});
  ASSERT_EQ(r1.exit_code, 0) << r1.err;
  const ToolRun r3 = run({"--gtkrc", BRINDLE_SOURCE_GTKRC, "--out", three, "--scale", "3"});
  ASSERT_EQ(r3.exit_code, 0) << r3.err;

  Png small, big;
  ASSERT_TRUE(read_png(one, &small));
  ASSERT_TRUE(read_png(three, &big));
  EXPECT_EQ(small.width, layout.width);
  EXPECT_EQ(small.height, layout.height);
  ASSERT_EQ(big.width, 3 * small.width);
  ASSERT_EQ(big.height, 3 * small.height);
  int differing = 0;
  for (int y = 0; y < big.height; ++y)
    for (int x = 0; x < big.width; ++x)
      if (big.at(x, y) != small.at(x / 3, y / 3)) ++differing;
  EXPECT_EQ(differing, 0);
  EXPECT_NE(r1.out.find("one.png"), std::string::npos) << r1.out;
}

TEST_F(Preview, CellsHoldTheColoursTheEngineDrawsThere) {
  const std::string out = dir_ + "/sheet.png";
  const ToolRun r = run({"--gtkrc", test_theme(), "--out", out, "--engine-dir", "/nonexistent"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Png png;
  ASSERT_TRUE(read_png(out, &png));
  const preview::Layout layout = preview::layout();
  const auto row_of = [](const char *label) {
    const auto figures = preview::gallery();
    for (std::size_t i = 0; i < figures.size(); ++i)
      if (std::string(figures[i].label) == label) return i;
    ADD_FAILURE() << "no row " << label;
    return std::size_t{0};
  };
  const std::uint32_t black = 0x000000;

  for (std::size_t column = 0; column < 5; ++column) {
    SCOPED_TRACE(host::kStateNames[column]);
    const std::uint32_t bg = kBg[column];

    // A button's box lies one pixel inside its allocation. Raised: light outer top, bg
    // inner top, dark inner bottom, black outer bottom; pressed: dark, black, bg, light.
    const preview::Rect raised = layout.cell(row_of("button raised"), column);
    const int mid = raised.x + 8;
    EXPECT_EQ(hex(png.at(mid, raised.y + 1)), hex(light_of(bg)));
    EXPECT_EQ(hex(png.at(mid, raised.y + 2)), hex(bg));
    EXPECT_EQ(hex(png.at(mid, raised.y + raised.height - 3)), hex(dark_of(bg)));
    EXPECT_EQ(hex(png.at(mid, raised.y + raised.height - 2)), hex(black));
    EXPECT_EQ(hex(png.at(raised.x, raised.y)), hex(kBg[0]));  // the focus ring's place
    const preview::Rect pressed = layout.cell(row_of("button pressed"), column);
    EXPECT_EQ(hex(png.at(mid, pressed.y + 1)), hex(dark_of(bg)));
    EXPECT_EQ(hex(png.at(mid, pressed.y + 2)), hex(black));
    EXPECT_EQ(hex(png.at(mid, pressed.y + pressed.height - 3)), hex(bg));
    EXPECT_EQ(hex(png.at(mid, pressed.y + pressed.height - 2)), hex(light_of(bg)));

    // The focus rectangle: a black outline on the allocation's edge.
    const preview::Rect focus = layout.cell(row_of("focus"), column);
    EXPECT_EQ(hex(png.at(focus.x + 8, focus.y)), hex(black));
    EXPECT_EQ(hex(png.at(focus.x, focus.y + 8)), hex(black));

    // The scrollbar's trough, between the back stepper (2 to 12) and the slider (from
    // 26): the checker of the normal state's bg and light, in phase with the trough's
    // own window, whatever the state.
    const preview::Rect trough = layout.cell(row_of("scrollbar"), column);
    int wrong = 0;
    for (int y = 0; y < trough.height; ++y)
      for (int x = 14; x < 25; ++x) {
        const std::uint32_t want = (x + y) % 2 == 0 ? kBg[0] : light_of(kBg[0]);
        if (png.at(trough.x + x, trough.y + y) != want) ++wrong;
      }
    EXPECT_EQ(wrong, 0);

    // The progress bar: the selected bg one pixel inside the frame, and the trough's
    // light fill beyond it.
    const preview::Rect progress = layout.cell(row_of("progress bar"), column);
    EXPECT_EQ(hex(png.at(progress.x + 4, progress.y + progress.height / 2)), hex(kBg[3]));
    EXPECT_EQ(hex(png.at(progress.x + progress.width - 5, progress.y + progress.height / 2)),
              hex(light_of(kBg[0])));

    // The tooltip's style comes from its widget binding; its outline is black.
    const preview::Rect tip = layout.cell(row_of("tooltip"), column);
    EXPECT_EQ(hex(png.at(tip.x, tip.y)), hex(black));
    EXPECT_EQ(hex(png.at(tip.x + 2, tip.y + 2)), hex(column == 0 ? kTooltipBg : bg));
  }

  // The sheet lies on the window style's normal bg, and the labels are drawn on it.
  EXPECT_EQ(hex(png.at(0, 0)), hex(kBg[0]));
  int label_pixels = 0;
  for (int y = layout.row_top[0]; y < layout.row_top[1]; ++y)
    for (int x = 0; x < preview::kMargin + preview::kLabelWidth; ++x)
      if (png.at(x, y) == black) ++label_pixels;
  EXPECT_GT(label_pixels, 20);
}

struct BadTheme {
  const char *name;
  const char *text;
  const char *where;  // FILE:LINE:COLUMN after the folder
};

TEST_F(Preview, MalformedGtkrcIsReportedWithItsPlaceAndWritesNothing) {
  const std::string engine_line = std::string("module_path \"") + BRINDLE_ENGINE_DIR + "\"\n";
  const BadTheme cases[] = {
      {"colour.rc", "style \"a\" {\n  bg[NORMAL] = { 1.0, 0.5 }\n}\n", "colour.rc:3:27: "},
      {"engine.rc", "style \"a\" {\n  engine \"_brindle\" { shape = 1 }\n}\n", "engine.rc:3:27: "},
      {"binding.rc", "style \"a\" { }\nwidget_class \"*\" style \"b\"\n", "binding.rc:3:26: "},
  };
  for (const BadTheme &c : cases) {
    SCOPED_TRACE(c.name);
    const std::string rc = write_file(c.name, engine_line + c.text);
    const std::string out = dir_ + "/out.png";
    write_file("out.png", "an older picture");
    const ToolRun r = run({"--gtkrc", rc, "--out", out});
    EXPECT_NE(r.exit_code, 0);
    EXPECT_NE(r.err.find(dir_ + "/" + c.where), std::string::npos) << r.err;
    std::ifstream old(out);
    std::string kept((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, "an older picture");
    for (const std::string &name : files())
      EXPECT_FALSE(name.starts_with("out.png.")) << "a temporary file was left: " << name;
  }
}

// Options the tool cannot use: a message naming the fault, exit status 2, nothing written;
// --help prints the usage and exits with 0.
TEST_F(Preview, BadOptionsAreNamedExitWithTwoAndWriteNothing) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const std::string range = "brindle-preview: --scale takes a number from 1 to 16\n";
  const Case cases[] = {
      {{"--scale", "0"}, range},
      {{"--scale", "17"}, range},
      {{"--scale", "2x"}, range},
      {{"--scale"}, "brindle-preview: --scale needs a value\n"},
      {{"--gtkrc"}, "brindle-preview: --gtkrc needs a value\n"},
      {{"--bogus"}, "brindle-preview: unknown option --bogus\nusage: brindle-preview "},
      {{"sheet.png"}, "brindle-preview: unknown option sheet.png\nusage: brindle-preview "},
      {{"--window", "--xvfb"},
       "brindle-preview: --window shows the sheet on your display, not on Xvfb\n"},
  };
  const std::string out = dir_ + "/out.png";
  for (const Case &c : cases) {
    SCOPED_TRACE(c.args.front());
    std::vector<std::string> args = {"--out", out};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const ToolRun r = run(args);
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_EQ(r.err.substr(0, c.message.size()), c.message);
    EXPECT_TRUE(files().empty());
  }
  const ToolRun help = run({"--help"});
  EXPECT_EQ(help.exit_code, 0);
  EXPECT_TRUE(help.out.starts_with("usage: brindle-preview [--gtkrc FILE]")) << help.out;
  EXPECT_EQ(help.err, "");
}

// The sheet window on the display, found by its title.
::Window find_sheet_window(::Display *dpy) {
  ::Window root, parent, *children = nullptr;
  unsigned count = 0;
  ::Window found = 0;
  if (!XQueryTree(dpy, DefaultRootWindow(dpy), &root, &parent, &children, &count)) return 0;
  for (unsigned i = 0; i < count && found == 0; ++i) {
    char *name = nullptr;
    if (XFetchName(dpy, children[i], &name) && name != nullptr &&
        std::string(name) == "Brindle preview")
      found = children[i];
    if (name != nullptr) XFree(name);
  }
  if (children != nullptr) XFree(children);
  return found;
}

bool window_shows(::Display *dpy, ::Window window, const Png &png) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(dpy, window, &attributes) || attributes.map_state != IsViewable ||
      attributes.width != png.width || attributes.height != png.height)
    return false;
  XImage *image = XGetImage(dpy, window, 0, 0, static_cast<unsigned>(png.width),
                            static_cast<unsigned>(png.height), AllPlanes, ZPixmap);
  if (image == nullptr) return false;
  bool same = true;
  for (int y = 0; y < png.height && same; ++y)
    for (int x = 0; x < png.width && same; ++x)
      same = (XGetPixel(image, x, y) & 0xffffff) == png.at(x, y);
  XDestroyImage(image);
  return same;
}

template <typename Done>
bool within_seconds(double seconds, Done done) {
  for (int i = 0; i < static_cast<int>(seconds * 50); ++i) {
    if (done()) return true;
    g_usleep(20000);
  }
  return done();
}

TEST_F(Preview, WindowShowsTheSheetRedrawsItOnExposeAndQuits) {
  const std::string out = dir_ + "/reference.png";
  const ToolRun reference = run({"--out", out});
  ASSERT_EQ(reference.exit_code, 0) << reference.err;
  Png png;
  ASSERT_TRUE(read_png(out, &png));
  ::Display *dpy = host::x_display();
  const Atom protocols = XInternAtom(dpy, "WM_PROTOCOLS", False);
  const Atom delete_window = XInternAtom(dpy, "WM_DELETE_WINDOW", False);

  for (const char *quit : {"q", "close"}) {
    SCOPED_TRACE(quit);
    std::string args[] = {BRINDLE_PREVIEW, "--display", DisplayString(dpy), "--window"};
    std::vector<gchar *> argv;
    for (std::string &a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    GPid pid = 0;
    ASSERT_TRUE(g_spawn_async(nullptr, argv.data(), nullptr, G_SPAWN_DO_NOT_REAP_CHILD, nullptr,
                              nullptr, &pid, nullptr));
    ::Window window = 0;
    const bool found = within_seconds(10, [&] { return (window = find_sheet_window(dpy)) != 0; });
    const bool shown = found && within_seconds(10, [&] { return window_shows(dpy, window, png); });
    EXPECT_TRUE(shown) << "the window does not show the sheet the PNG holds";
    if (shown) {
      // Cleared with exposures: only the tool's redraw brings the sheet back.
      XClearArea(dpy, window, 0, 0, 0, 0, True);
      XSync(dpy, False);
      EXPECT_TRUE(within_seconds(10, [&] { return window_shows(dpy, window, png); }))
          << "not redrawn on Expose";
    }
    if (found) {
      XEvent event{};
      if (std::string(quit) == "q") {
        event.xkey.type = KeyPress;
        event.xkey.window = window;
        event.xkey.root = DefaultRootWindow(dpy);
        event.xkey.keycode = XKeysymToKeycode(dpy, XStringToKeysym("q"));
        event.xkey.same_screen = True;
        XSendEvent(dpy, window, False, KeyPressMask, &event);
      } else {
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = protocols;
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(delete_window);
        XSendEvent(dpy, window, False, NoEventMask, &event);
      }
      XSync(dpy, False);
    }
    int status = 0;
    const bool exited = within_seconds(10, [&] { return waitpid(pid, &status, WNOHANG) == pid; });
    if (!exited) {
      kill(pid, SIGTERM);
      waitpid(pid, &status, 0);
    }
    EXPECT_TRUE(exited) << "the tool did not quit";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    g_spawn_close_pid(pid);
  }
}

// In 64 MiB of address space the sheet fits at scale 4 (30 MB of pixels) but not at 8 or
// 16 (123 and 492 MB): the tool says so, exits with 1 and leaves an older picture as it was.
TEST_F(Preview, WithoutMemoryForTheEnlargedSheetItSaysSoAndWritesNothing) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reserves far more address space than the limit";
#endif
  const std::vector<std::string> limited = {"/bin/sh", "-c", "ulimit -v 65536 && exec \"$@\"",
                                            "sh"};
  const std::string out = dir_ + "/out.png";
  const ToolRun fits = run({"--out", out, "--scale", "4"}, limited);
  ASSERT_EQ(fits.exit_code, 0) << fits.err;
  Png png;
  ASSERT_TRUE(read_png(out, &png));
  EXPECT_EQ(png.width, 4 * preview::layout().width);
  for (const char *scale : {"8", "16"}) {
    SCOPED_TRACE(std::string("--scale ") + scale);
    write_file("out.png", "an older picture");
    const ToolRun r = run({"--out", out, "--scale", scale}, limited);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_TRUE(r.err.starts_with(std::string("brindle-preview: not enough memory for the sheet "
                                              "at --scale ") + scale + " ("))
        << r.err;
    std::ifstream old(out);
    std::string kept((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, "an older picture");
    EXPECT_EQ(files(), std::vector<std::string>{"out.png"});
  }
}

TEST_F(Preview, WithoutADisplayItDrawsOnAPrivateXvfb) {
  const std::string out = dir_ + "/private.png";
  std::string args[] = {BRINDLE_PREVIEW, "--xvfb", "--out", out};
  std::vector<gchar *> argv;
  for (std::string &a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  gint status = 0;
  gchar *err = nullptr;
  ASSERT_TRUE(g_spawn_sync(nullptr, argv.data(), nullptr, G_SPAWN_STDOUT_TO_DEV_NULL, nullptr,
                           nullptr, nullptr, &err, &status, nullptr));
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << err;
  g_free(err);
  Png png;
  ASSERT_TRUE(read_png(out, &png));
  EXPECT_EQ(png.width, preview::layout().width);
}

}  // namespace
}  // namespace brindle_test
