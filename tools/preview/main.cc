// brindle-preview: loads a theme's gtkrc and its engine as GTK+ 1.2 does, and draws every
// figure of the engine in every widget state on one labelled sheet, written as a PNG or
// shown in a window.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "brindle/host.h"
#include "brindle/rc.h"
#include "gallery.h"
#include "png_file.h"
#include "sheet.h"
#include "xvfb.h"

namespace {

constexpr const char kUsage[] =
    "usage: brindle-preview [--gtkrc FILE] [--out FILE] [--scale N] [--window]\n"
    "                       [--display NAME | --xvfb] [--engine-dir DIR]\n"
    "\n"
    "Draws every figure of the theme's engine in every widget state.\n"
    "  --gtkrc FILE      the theme's resource file (default: the installed Brindle theme\n"
    "                    next to this program, else the one in the source tree)\n"
    "  --out FILE        the PNG to write (default: ./brindle-preview.png)\n"
    "  --scale N         enlarge each pixel to N x N (1 to 16, default 1)\n"
    "  --window          show the sheet in a window instead ('q' or closing it quits)\n"
    "  --display NAME    the X display (default: $DISPLAY)\n"
    "  --xvfb            draw on a private Xvfb (the default when there is no display)\n"
    "  --engine-dir DIR  where engines are looked for after the gtkrc's module_path\n";

// An empty gtkrc or engine_dir means the option was not given; default_locations fills it in after
// parsing.
struct Options {
  std::string gtkrc;
  std::string out = "brindle-preview.png";
  int scale = 1;
  bool window = false;
  // Optional, so that a given --display is told apart from none: main lets it win over $DISPLAY
  // and over --xvfb.
  std::optional<std::string> display;
  bool xvfb = false;
  std::string engine_dir;
};

bool file_exists(const std::string &path) { return access(path.c_str(), R_OK) == 0; }

// <prefix> when this program runs from <prefix>/bin.
std::string installed_prefix() {
  char self[4096];
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return {};
  // readlink writes no terminating null, so the string is built from the returned length.
  std::string path(self, static_cast<std::size_t>(n));
  const std::size_t bin = path.rfind("/bin/");
  // Only a program directly inside bin counts: /opt/x/bin/brindle-preview gives /opt/x, while
  // /opt/bin/sub/tool has another slash after "/bin/" and gives nothing. A program in /bin itself
  // yields an empty prefix, which default_locations takes as not installed.
  if (bin == std::string::npos || path.find('/', bin + 5) != std::string::npos) return {};
  return path.substr(0, bin);
}

// The installed theme and engine folder when this program is installed with them;
// otherwise the source tree's theme and the build's engine folder.
void default_locations(Options &o) {
  const std::string prefix = installed_prefix();
  const std::string installed = prefix + "/share/themes/Brindle/gtk/gtkrc";
  // One decision serves both defaults, so a default theme and a default engine folder come from
  // the same place. Each is filled in only where the option was left out.
  const bool use_installed = !prefix.empty() && file_exists(installed);
  if (o.gtkrc.empty()) o.gtkrc = use_installed ? installed : BRINDLE_SOURCE_GTKRC;
  if (o.engine_dir.empty())
    o.engine_dir = use_installed ? prefix + "/lib/gtk/themes/engines" : BRINDLE_BUILD_ENGINE_DIR;
}

gboolean parse_scale(const gchar *, const gchar *value, gpointer data, GError **error) {
  char *end = nullptr;
  const long n = std::strtol(value, &end, 10);
  // No digits leave end at value, and trailing text as in "2x" leaves *end non-null. A number too
  // large for long comes back as LONG_MAX and fails the upper bound.
  if (end == value || *end != '\0' || n < 1 || n > 16) {
    g_set_error_literal(error, G_OPTION_ERROR, G_OPTION_ERROR_FAILED,
                        "--scale takes a number from 1 to 16");
    return FALSE;
  }
  // data is the Options pointer that parse_options gave to the option group. The scale is
  // therefore stored during parsing, while the other options go through locals first.
  static_cast<Options *>(data)->scale = static_cast<int>(n);
  return TRUE;
}

// GLib parses the options; the messages are the tool's own, and --help prints its usage.
bool parse_options(int argc, char **argv, Options &o) {
  // GLib allocates the strings it stores here; null afterwards means the option was absent.
  gchar *gtkrc = nullptr, *out = nullptr, *display = nullptr, *engine_dir = nullptr;
  gboolean window = FALSE, xvfb = FALSE, help = FALSE;
  const GOptionEntry entries[] = {
      {"gtkrc", 0, 0, G_OPTION_ARG_FILENAME, &gtkrc, nullptr, nullptr},
      {"out", 0, 0, G_OPTION_ARG_FILENAME, &out, nullptr, nullptr},
      {"scale", 0, 0, G_OPTION_ARG_CALLBACK, reinterpret_cast<gpointer>(parse_scale), nullptr,
       nullptr},
      {"window", 0, 0, G_OPTION_ARG_NONE, &window, nullptr, nullptr},
      {"display", 0, 0, G_OPTION_ARG_STRING, &display, nullptr, nullptr},
      {"xvfb", 0, 0, G_OPTION_ARG_NONE, &xvfb, nullptr, nullptr},
      {"engine-dir", 0, 0, G_OPTION_ARG_FILENAME, &engine_dir, nullptr, nullptr},
      {"help", 'h', 0, G_OPTION_ARG_NONE, &help, nullptr, nullptr},
      {}};
  GOptionContext *context = g_option_context_new(nullptr);
  // The group is made by hand because its user data, &o, is what GLib passes to parse_scale.
  GOptionGroup *group = g_option_group_new("brindle-preview", nullptr, nullptr, &o, nullptr);
  g_option_group_add_entries(group, entries);
  g_option_context_set_main_group(context, group);
  // With GLib's own help off, --help reaches the entry above and prints kUsage.
  g_option_context_set_help_enabled(context, FALSE);
  // What GLib does not know is left in argv, and named below.
  g_option_context_set_ignore_unknown_options(context, TRUE);
  // Copied before parsing, because GLib takes the options it handles out of argv.
  const std::string last = argc > 1 ? argv[argc - 1] : "";
  GError *error = nullptr;
  bool ok = g_option_context_parse(context, &argc, &argv, &error);
  if (!ok) {
    // A value GLib found missing is the last argument's.
    if (error->code == G_OPTION_ERROR_BAD_VALUE)
      std::fprintf(stderr, "brindle-preview: %s needs a value\n", last.c_str());
    else
      std::fprintf(stderr, "brindle-preview: %s\n", error->message);
    g_error_free(error);
  } else if (help) {
    // The order of the branches matters: a parse error comes before --help, and --help before
    // unknown options or a clash of --window with --xvfb.
    std::fputs(kUsage, stdout);
    std::exit(0);
  } else if (argc > 1) {
    // The program name stays in argv[0], so argv[1] is the first argument GLib did not take,
    // whether an option or a plain word.
    std::fprintf(stderr, "brindle-preview: unknown option %s\n%s", argv[1], kUsage);
    ok = false;
  } else if (window && xvfb) {
    std::fprintf(stderr, "brindle-preview: --window shows the sheet on your display, not on Xvfb\n");
    ok = false;
  }
  g_option_context_free(context);
  // Only options that were given overwrite the fields, so the defaults in Options survive.
  if (gtkrc != nullptr) o.gtkrc = gtkrc;
  if (out != nullptr) o.out = out;
  if (display != nullptr) o.display = display;
  if (engine_dir != nullptr) o.engine_dir = engine_dir;
  o.window = window;
  o.xvfb = xvfb;
  for (gchar *text : {gtkrc, out, display, engine_dir}) g_free(text);
  return ok;
}

// ---- Output ----------------------------------------------------------------------------

// The enlarged sheet is the one large allocation: without room for it the tool says so and
// writes nothing.
bool write_enlarged(const Options &o, const brindle::Image &image, std::string *error) {
  try {
    // The enlarged image is an argument, so it is complete before write_png creates its temporary
    // file; running out of memory there leaves the output folder untouched.
    return brindle::write_png(o.out, brindle::enlarged(image, o.scale), brindle::PngChannels::kRgb,
                              error);
  } catch (const std::bad_alloc &) {
    *error = "not enough memory for the sheet at --scale " + std::to_string(o.scale) + " (" +
             std::to_string(image.width * o.scale) + " x " +
             std::to_string(image.height * o.scale) + " pixels)";
    return false;
  }
}

// Draws on a pixmap, reads it back and writes the PNG. Each step runs only if the ones before it
// succeeded, so error holds the first failure, and the result is the exit status.
int write_sheet(const Options &o, preview::Styles &styles) {
  const preview::Layout l = preview::layout();
  GdkPixmap *sheet = host::pixmap_new(l.width, l.height, "sheet");
  std::string error;
  bool ok;
  {
    // The block ends the life of windows before the sheet it points to is freed.
    preview::Windows windows(preview::Windows::Mode::kDetached, sheet);
    ok = preview::draw_sheet(sheet, styles, windows, &error);
  }
  brindle::Image image{l.width, l.height, {}};
  if (ok) {
    image.argb = host::read_pixels(sheet, 0, 0, l.width, l.height);
    // enlarged and write_png index by width and height, so a result of another size must stop
    // here.
    ok = image.argb.size() == static_cast<std::size_t>(l.width) * static_cast<std::size_t>(l.height);
    if (!ok) error = "could not read the sheet back from the X server";
  }
  host::drawable_free(sheet);
  // X reports errors some time after the request that caused them, so the count is looked at only
  // after drawing and reading back. Any error counted means no file is written.
  if (ok && host::x_error_count() != 0) {
    ok = false;
    error = "the X server reported an error: " + host::last_x_error();
  }
  if (ok) ok = write_enlarged(o, image, &error);
  if (!ok) {
    std::fprintf(stderr, "brindle-preview: %s\n", error.c_str());
    return 1;
  }
  std::printf("brindle-preview: wrote %s (%d x %d)\n", o.out.c_str(), image.width * o.scale,
              image.height * o.scale);
  return 0;
}

// The sheet window is a managed window, unlike the host's test windows, so that a window
// manager decorates it and can close it.
void make_managed(GdkWindow *sheet, int width, int height) {
  ::Display *dpy = host::x_display();
  const ::Window xid = host::drawable_xid(sheet);
  // A window manager takes notice of override_redirect when a window is mapped, so the window is
  // unmapped, changed and then mapped again at the end.
  XUnmapWindow(dpy, xid);
  XSetWindowAttributes attributes;
  attributes.override_redirect = False;
  XChangeWindowAttributes(dpy, xid, CWOverrideRedirect, &attributes);
  XStoreName(dpy, xid, "Brindle preview");
  XSizeHints hints{};
  hints.flags = PMinSize | PMaxSize;
  // Equal minimum and maximum sizes ask the window manager to keep the window at the sheet's fixed
  // size.
  hints.min_width = hints.max_width = width;
  hints.min_height = hints.max_height = height;
  XSetWMNormalHints(dpy, xid, &hints);
  Atom delete_window = XInternAtom(dpy, "WM_DELETE_WINDOW", False);
  // Having announced this protocol, the window gets a ClientMessage when the user closes it, and
  // show_sheet can leave its loop in order.
  XSetWMProtocols(dpy, xid, &delete_window, 1);
  // Selected before mapping, so that the first Expose is not missed.
  XSelectInput(dpy, xid, ExposureMask | KeyPressMask | StructureNotifyMask);
  XMapWindow(dpy, xid);
}

// Draws the sheet once, then redraws it on exposure until the user quits. Returns the exit status.
int show_sheet(preview::Styles &styles) {
  const preview::Layout l = preview::layout();
  GdkWindow *sheet = host::window_new(l.width, l.height, "sheet");
  host::drawable_fill(sheet, host::rgb_of(styles.get("GtkWindow")->bg[GTK_STATE_NORMAL]));
  make_managed(sheet, l.width, l.height);
  ::Display *dpy = host::x_display();
  const Atom delete_window = XInternAtom(dpy, "WM_DELETE_WINDOW", False);
  int status = 0;
  {
    // Lives across the whole event loop, so redraws find the child windows again, and ends before
    // the sheet is freed.
    preview::Windows windows(preview::Windows::Mode::kChildren, sheet);
    std::string error;
    // This first drawing also makes the figures' windows, so it has to come before windows.all()
    // is asked for them.
    if (!preview::draw_sheet(sheet, styles, windows, &error)) {
      std::fprintf(stderr, "brindle-preview: %s\n", error.c_str());
      status = 1;
    }
    // A figure's own windows are exposed apart from the sheet.
    for (GdkWindow *own : windows.all())
      XSelectInput(dpy, host::drawable_xid(own), ExposureMask);
    // A failed first drawing skips the loop and goes straight to the cleanup.
    bool running = status == 0;
    while (running) {
      XEvent event;
      XNextEvent(dpy, &event);
      switch (event.type) {
        case Expose:
          // count is the number of Expose events still to follow for the same window; only the
          // last of a series starts a redraw.
          if (event.xexpose.count == 0) {
            // Redraw once for a burst of exposures.
            while (XCheckTypedEvent(dpy, Expose, &event)) {
            }
            std::string error;
            preview::draw_sheet(sheet, styles, windows, &error);
            XFlush(dpy);
          }
          break;
        case KeyPress: {
          // XLookupString does not terminate the text and writes nothing for keys without any; the
          // zeroed buffer and the spare byte cover both.
          char text[8] = {};
          KeySym key;
          XLookupString(&event.xkey, text, sizeof text - 1, &key, nullptr);
          if (text[0] == 'q' || text[0] == 'Q' || key == XK_Escape) running = false;
          break;
        }
        case ClientMessage:
          // The first data word of the message names the protocol, here the request to close.
          if (static_cast<Atom>(event.xclient.data.l[0]) == delete_window) running = false;
          break;
        case DestroyNotify:
          running = false;
          break;
        default:
          break;
      }
    }
  }
  host::drawable_free(sheet);
  return status;
}

}  // namespace

// Exit status 2 stands for options that cannot be used, 1 for a failure later on and 0 for
// success.
int main(int argc, char **argv) {
  Options o;
  if (!parse_options(argc, argv, o)) return 2;
  default_locations(o);

  // Without a display, a private X server for the run.
  brindle::Xvfb xvfb;
  std::string display;
  // The display is chosen in this order: --display, then a non-empty $DISPLAY unless --xvfb is
  // given, then a private Xvfb. --window refuses that last choice, as nobody would see the sheet.
  if (o.display) {
    display = *o.display;
  } else if (const char *env = std::getenv("DISPLAY"); env != nullptr && *env && !o.xvfb) {
    display = env;
  } else if (o.window) {
    std::fprintf(stderr, "brindle-preview: --window needs a display (--display or $DISPLAY)\n");
    return 2;
  } else {
    std::string error;
    if (!xvfb.start(&error)) {
      std::fprintf(stderr, "brindle-preview: %s\n", error.c_str());
      return 1;
    }
    display = xvfb.display();
  }
  std::string error;
  if (!host::open_display(display.c_str(), &error)) {
    std::fprintf(stderr, "brindle-preview: %s\n", error.c_str());
    return 1;
  }

  // Starts as failure, so the branches that only print a message need not set it.
  int status = 1;
  try {
    host::RcFile rc(o.engine_dir);
    host::RcError rc_error;
    if (!rc.parse_file(o.gtkrc, &rc_error)) {
      std::fprintf(stderr, "brindle-preview: %s\n", rc_error.text().c_str());
    } else if (rc.engines().empty()) {
      std::fprintf(stderr, "brindle-preview: %s: binds no style to an engine\n", o.gtkrc.c_str());
    } else {
      // styles refers to rc and is declared after it, so it is destroyed first. Both are gone
      // before the display is closed below.
      preview::Styles styles(rc);
      status = o.window ? show_sheet(styles) : write_sheet(o, styles);
    }
  } catch (const std::bad_alloc &) {
    std::fprintf(stderr, "brindle-preview: not enough memory\n");
    status = 1;
  }
  // The connection is closed while its server still runs; only then is the private server stopped.
  host::close_display();
  xvfb.stop();
  return status;
}
