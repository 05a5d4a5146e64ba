// Host services of the stand-in platform, for tests and tools: a display, styles built
// from colours the way GTK builds them, windows and pixmaps, pixels read back from the X
// server, GTK's engine loader, a trace of the platform calls an engine makes, and the
// host's own bookkeeping (clip rectangles, live pixmaps, X errors, requests).
//
// Not part of GTK's API: an engine never includes this.
#ifndef BRINDLE_HOST_H
#define BRINDLE_HOST_H

#include <gtk/gtk.h>

#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <variant>
#include <vector>

typedef struct _XDisplay Display;

namespace host {

// GTK's state names as resource files write them, by GtkStateType.
inline constexpr const char *kStateNames[] = {"NORMAL", "ACTIVE", "PRELIGHT", "SELECTED",
                                              "INSENSITIVE"};
static_assert(std::size(kStateNames) == GTK_STATE_INSENSITIVE + 1);

// The same in lower case, as file names and messages write them.
inline std::string lower_state_name(int state) {
  std::string name = kStateNames[state];
  for (char &c : name) c = static_cast<char>(c - 'A' + 'a');
  return name;
}

// ---- Display -------------------------------------------------------------------------

// Opens the X display (NULL: $DISPLAY). The screen must offer a 24-bit TrueColor visual.
bool open_display(const char *name, std::string *error = nullptr);
void close_display();
::Display *x_display();

// X errors since the display was opened. GDK would end the program on one; the host
// counts them so that tests can insist there are none.
int x_error_count();
std::string last_x_error();

// The X server's request counter, and the round trips the host made for its callers.
std::uint64_t x_requests();
std::uint64_t x_round_trips();
void x_sync();

// ---- Colours -------------------------------------------------------------------------

// 0xRRGGBB as a 24-bit TrueColor visual holds it.
std::uint32_t rgb_of(const GdkColor &color);
GdkColor color_rgb(std::uint16_t red, std::uint16_t green, std::uint16_t blue);
GdkColor color_hex(std::uint32_t rgb);

// GTK's shading: in HLS, lightness and saturation times k, each clamped to [0, 1].
GdkColor shade(const GdkColor &color, double k);

// A style's background pixmap that is GDK_PARENT_RELATIVE, not a pixmap.
inline GdkPixmap *parent_relative() { return reinterpret_cast<GdkPixmap *>(GDK_PARENT_RELATIVE); }

// ---- Styles --------------------------------------------------------------------------

struct StyleRecipe {
  // Colours left unset take GTK's defaults.
  std::optional<GdkColor> fg[5];
  std::optional<GdkColor> bg[5];
  std::optional<GdkColor> text[5];
  std::optional<GdkColor> base[5];
  std::string font = "fixed";
  GdkPixmap *bg_pixmap[5] = {};  // referenced by the style
  // GTK hands out GCs from a cache keyed by their values, so equal colours share one GC.
  // Off by default, so that a trace can name every GC by its one role.
  bool share_gcs = false;
};

// A realised style of GTK's default class, with every colour and GC filled in.
GtkStyle *style_new(const StyleRecipe &recipe = {});
void style_unref(GtkStyle *style);

// GTK's default style class (thickness 2 and 2; it draws nothing).
GtkStyleClass *default_style_class();

// Every GC of the style (all roles) without a clip rectangle.
bool style_gcs_unclipped(const GtkStyle *style, std::string *clipped_role = nullptr);

// ---- Drawables -----------------------------------------------------------------------

constexpr std::uint32_t kPaper = 0x204060;  // what a new drawable is filled with

// A mapped toplevel window with backing store, filled with kPaper.
GdkWindow *window_new(int width, int height, const char *name = "win");
// A mapped child window of `parent` at (x, y), filled with kPaper, with backing store: the
// kind of window GTK+ 1.2 gives a scrollbar's trough, slider and steppers. Free children
// before their parent.
GdkWindow *window_new_child(GdkWindow *parent, int x, int y, int width, int height,
                            const char *name = "child");
// A pixmap of the screen's depth, filled with kPaper.
GdkPixmap *pixmap_new(int width, int height, const char *name = "pix");
// A window's X resources are released, but the handle stays valid and draws nothing,
// as a destroyed GdkWindow does.
void window_destroy(GdkWindow *window);
// Releases a drawable made by window_new or pixmap_new.
void drawable_free(GdkWindow *drawable);
void drawable_fill(GdkWindow *drawable, std::uint32_t rgb);
unsigned long drawable_xid(GdkWindow *drawable);

// Pixels read back from the server (XGetImage), row by row, as 0xRRGGBB.
std::vector<std::uint32_t> read_pixels(GdkWindow *drawable, int x, int y, int width,
                                       int height);

// Pixmaps made through gdk_pixmap_new that are still alive.
int live_engine_pixmaps();

// ---- Types and widgets ---------------------------------------------------------------

GtkType type_register(const char *name, GtkType parent);
GtkType type_from_name(const char *name);  // 0 if unknown
std::string type_name(GtkType type);
// A widget of the type; the host owns it until widget_free.
GtkWidget *widget_new(GtkType type);
// A widget whose object has no class at all.
GtkWidget *widget_new_classless();
void widget_free(GtkWidget *widget);

// ---- Engines -------------------------------------------------------------------------

struct Engine {
  void *handle = nullptr;
  std::string name;
  std::string path;
  GtkThemeEngine hooks{};
  void (*exit)() = nullptr;
};

// Finds libNAME.so in the directories of module_path, in order, opens it and calls its
// theme_init with a zeroed record, as GTK does. NULL and an error text when it fails.
Engine *engine_load(const char *name, const std::vector<std::string> &module_path,
                    std::string *error = nullptr);
// theme_exit, then the module is closed.
void engine_unload(Engine *engine);

GtkRcStyle *rc_style_new(const char *name);
void rc_style_free(GtkRcStyle *rc_style);

// Hands the text after an engine block's opening brace to the engine's parse hook.
// Answers the token it returned and the scanner's next token after the call.
struct ParseResult {
  guint token;
  guint next_token;
};
ParseResult engine_parse(Engine *engine, GtkRcStyle *rc_style, const char *text_after_brace);

// A style made from a resource style bound to the engine, as GTK makes one.
GtkStyle *style_from_rc(GtkRcStyle *rc_style, const StyleRecipe &recipe = {});

// A style of a resource style whose engine block is empty (`engine "NAME" { }`): the
// block handed to the engine's parse hook, then the style made from the resource style.
// NULL when the engine refuses the block. *rc_style is the resource style, to be freed
// with rc_style_free after the style.
GtkStyle *engine_style(Engine *engine, const StyleRecipe &recipe, GtkRcStyle **rc_style,
                       const char *rc_name = "engine");

// ---- Trace ---------------------------------------------------------------------------

// One platform call made while tracing. GCs are named by their roles, drawables by their
// names; the style argument is left out.
struct TraceCall {
  // A number, or an argument as the trace writes it: a name or role, TRUE or FALSE, NULL,
  // "&width", a rectangle "{x, y, w, h}", a quoted detail or string, a point list.
  using Arg = std::variant<long long, std::string>;

  int depth = 0;          // one for each request that came back into the engine through GTK
  std::string call;       // "gdk_draw_line"
  std::vector<Arg> args;
  int gc_arg = -1;        // which argument is the GC, -1 when the call takes none

  // The GC's role ("light_gc[0]"), empty when the call takes none.
  std::string gc() const;
  // Argument i, which must be a number.
  long long number(std::size_t i) const { return std::get<long long>(args.at(i)); }
  // The call as a line of the trace: two spaces per depth, then "call(arg, arg)".
  std::string text() const;
};

void trace_start();
// The calls made since trace_start, as records and as the lines they print.
std::vector<TraceCall> trace_stop_calls();
std::vector<std::string> trace_stop();
bool tracing();

// ---- Messages ------------------------------------------------------------------------

// Collects every message logged while it lives (NULL, "Gtk" and "Gdk" domains, all
// levels), instead of printing it.
class LogCapture {
 public:
  struct Message {
    std::string domain;
    GLogLevelFlags level;
    std::string text;
  };
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture &) = delete;
  LogCapture &operator=(const LogCapture &) = delete;
  const std::vector<Message> &messages() const { return messages_; }
  void clear() { messages_.clear(); }

 private:
  static void handler(const gchar *domain, GLogLevelFlags level, const gchar *message,
                      gpointer self);
  std::vector<Message> messages_;
  guint ids_[3];
};

}  // namespace host

#endif
