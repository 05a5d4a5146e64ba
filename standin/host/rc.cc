// Resource files read as GTK+ 1.2 reads them: GLib's GScanner with GTK's configuration and
// symbols, styles, engine blocks handed to the engine's parse hook on the same scanner,
// module_path, include, and widget_class and widget bindings. Errors are the scanner's
// own, at its line and position.

#include "brindle/rc.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <iterator>

#include "state.h"

namespace host {
namespace {

// GTK+ 1.2's resource-file keywords, all in scope 0, each the token G_TOKEN_LAST + 1 + its
// index. Those this reader does not take are still keywords, so that they are reported as such.
constexpr const char *kSymbols[] = {
    "include", kStateNames[0], kStateNames[1], kStateNames[2], kStateNames[3], kStateNames[4],
    "fg", "bg", "base",
    "text", "font", "fontset", "bg_pixmap", "pixmap_path", "style", "binding", "bind", "widget",
    "widget_class", "class", "engine", "module_path"};
enum Symbol : guint {
  kInclude = G_TOKEN_LAST + 1, kNormal, kActive, kPrelight, kSelected, kInsensitive, kFg, kBg,
  kBase, kText, kFont, kFontset, kBgPixmap, kPixmapPath, kStyle, kBinding, kBind, kWidget,
  kWidgetClass, kClass, kEngine, kModulePath, kSymbolEnd};
static_assert(kSymbolEnd - kInclude == std::size(kSymbols));

// The state keywords, by GtkStateType.
constexpr guint kStates[5] = {kNormal, kActive, kPrelight, kSelected, kInsensitive};

// The four colour roles: the keyword, GTK's flag for it, where the resource style keeps
// it and where a host style takes it.
struct ColorRole {
  guint token;
  GtkRcFlags flag;
  GdkColor (GtkRcStyle::*rc)[5];
  std::optional<GdkColor> (StyleRecipe::*recipe)[5];
};
constexpr ColorRole kColorRoles[] = {
    {kFg, GTK_RC_FG, &GtkRcStyle::fg, &StyleRecipe::fg},
    {kBg, GTK_RC_BG, &GtkRcStyle::bg, &StyleRecipe::bg},
    {kText, GTK_RC_TEXT, &GtkRcStyle::text, &StyleRecipe::text},
    {kBase, GTK_RC_BASE, &GtkRcStyle::base, &StyleRecipe::base},
};

// GTK's scanner configuration for resource files.
char kSkip[] = " \t\n";
char kIdentifierFirst[] = G_CSET_a_2_z "_" G_CSET_A_2_Z;
char kIdentifierNth[] = G_CSET_a_2_z "_-0123456789" G_CSET_A_2_Z;
char kCommentSingle[] = "#\n";
const GScannerConfig kConfig = {
    .cset_skip_characters = kSkip, .cset_identifier_first = kIdentifierFirst,
    .cset_identifier_nth = kIdentifierNth, .cpair_comment_single = kCommentSingle,
    .case_sensitive = TRUE, .skip_comment_multi = TRUE, .skip_comment_single = TRUE,
    .scan_comment_multi = TRUE, .scan_identifier = TRUE, .scan_identifier_1char = FALSE,
    .scan_identifier_NULL = FALSE, .scan_symbols = TRUE, .scan_binary = TRUE,
    .scan_octal = TRUE, .scan_float = TRUE, .scan_hex = TRUE, .scan_hex_dollar = TRUE,
    .scan_string_sq = TRUE, .scan_string_dq = TRUE, .numbers_2_int = TRUE,
    .int_2_float = FALSE, .identifier_2_string = FALSE, .char_2_token = TRUE,
    .symbol_2_token = TRUE, .scope_0_fallback = FALSE, .store_int64 = FALSE, .padding_dummy = 0};

const char *symbol_name(guint token) {
  return token >= kInclude && token < kSymbolEnd ? kSymbols[token - kInclude] : nullptr;
}

std::string directory_of(const std::string &path) {
  gchar *dir = g_path_get_dirname(path.c_str());
  std::string out = dir;
  g_free(dir);
  return out;
}

// A resource file's text. Only regular files are read: a directory fails, but a FIFO
// would block and a device such as /dev/zero would never end.
bool read_text(const std::string &path, std::string *text, std::string *why) {
  if (g_file_test(path.c_str(), G_FILE_TEST_EXISTS) &&
      !g_file_test(path.c_str(), G_FILE_TEST_IS_REGULAR)) {
    *why = "not a regular file";
    return false;
  }
  gchar *contents = nullptr;
  gsize length = 0;
  GError *gerror = nullptr;
  if (!g_file_get_contents(path.c_str(), &contents, &length, &gerror)) {
    *why = gerror->message;
    g_error_free(gerror);
    return false;
  }
  text->assign(contents, length);
  g_free(contents);
  return true;
}

// A colour as X parses it: "#rgb" to "#rrrrggggbbbb" (the digits are each channel's high
// bits) or a name from the server's database.
std::optional<GdkColor> parse_color_name(const std::string &name) {
  ::Display *dpy = x_display();
  XColor xc;
  if (dpy == nullptr ||
      !XParseColor(dpy, DefaultColormap(dpy, DefaultScreen(dpy)), name.c_str(), &xc))
    return std::nullopt;
  return color_rgb(xc.red, xc.green, xc.blue);
}

void set_color(GtkRcStyle *rc, const ColorRole &role, int state, const GdkColor &color) {
  (rc->*role.rc)[state] = color;
  rc->color_flags[state] = static_cast<GtkRcFlags>(rc->color_flags[state] | role.flag);
}

// Each include is a level of recursion, and a file may include another twice: bounds on
// both keep a malformed theme, an include cycle among them, from exhausting the stack or
// reading without end.
constexpr int kMaxIncludeDepth = 64;
constexpr int kMaxIncludes = 1000;

}  // namespace

std::string RcError::text() const {
  if (line <= 0) return file + ": " + message;
  return file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message;
}

bool rc_pattern_match(const std::string &pattern, const std::string &text) {
  return g_pattern_match_simple(pattern.c_str(), text.c_str());
}

std::optional<GdkColor> RcStyleRecipe::color(GtkRcFlags role, GtkStateType state) const {
  for (const ColorRole &r : kColorRoles)
    if (r.flag == role && (rc_style->color_flags[state] & role) != 0)
      return (rc_style->*r.rc)[state];
  return std::nullopt;
}

std::optional<std::string> RcStyleRecipe::font() const {
  if (rc_style->font_name == nullptr) return std::nullopt;
  return std::string(rc_style->font_name);
}

StyleRecipe RcStyleRecipe::style_recipe() const {
  StyleRecipe recipe;
  for (const ColorRole &r : kColorRoles)
    for (int i = 0; i < 5; ++i) (recipe.*r.recipe)[i] = color(r.flag, GtkStateType(i));
  if (rc_style->font_name != nullptr) recipe.font = rc_style->font_name;
  return recipe;
}

GScanner *detail::rc_scanner_new() {
  GScanner *scanner = g_scanner_new(&kConfig);
  for (guint token = kInclude; token < kSymbolEnd; ++token)
    g_scanner_scope_add_symbol(scanner, 0, symbol_name(token), GUINT_TO_POINTER(token));
  return scanner;
}

// ---- The parser ------------------------------------------------------------------------

class RcParser {
 public:
  RcParser(RcFile &rc, const std::string &file, const std::string &dir, const std::string &text,
           int depth)
      : rc_(rc), file_(file), dir_(dir), text_(text), depth_(depth),
        scanner_(detail::rc_scanner_new()) {
    scanner_->user_data = this;
    scanner_->msg_handler = on_message;
    g_scanner_input_text(scanner_, text_.data(), static_cast<guint>(text_.size()));
  }
  ~RcParser() { g_scanner_destroy(scanner_); }
  RcParser(const RcParser &) = delete;
  RcParser &operator=(const RcParser &) = delete;

  bool run(RcError *error) {
    error_ = error;
    for (;;) {
      const guint token = next();
      bool ok;
      if (token == G_TOKEN_EOF)  // the scanner also ends at a NUL byte: the rest is not lost
        return scanner_->text >= scanner_->text_end ||
               fail("unexpected NUL byte: not a resource file");
      else if (token == kInclude)
        ok = parse_include();
      else if (token == kModulePath)
        ok = parse_module_path();
      else if (token == kStyle)
        ok = parse_style();
      else if (token == kWidget || token == kWidgetClass)
        ok = parse_binding(token == kWidgetClass);
      else
        ok = unexpected(G_TOKEN_NONE, "expected style, widget_class, widget, include or module_path");
      if (!ok) return false;
    }
  }

 private:
  guint next() { return g_scanner_get_next_token(scanner_); }

  static void on_message(GScanner *scanner, gchar *message, gboolean /*error*/) {
    static_cast<RcParser *>(scanner->user_data)->fail(message);
  }

  // An error where the scanner stands: the end of the token it read last.
  bool fail(const std::string &message) {
    if (error_ != nullptr && error_->message.empty())
      *error_ = RcError{file_, static_cast<int>(g_scanner_cur_line(scanner_)),
                        static_cast<int>(g_scanner_cur_position(scanner_)), message};
    return false;
  }

  // The scanner's message for the token it read last, where `expected` was wanted
  // (G_TOKEN_NONE: `what` says what was).
  bool unexpected(guint expected, const char *what = nullptr) {
    g_scanner_unexp_token(scanner_, static_cast<GTokenType>(expected), nullptr, "keyword",
                          symbol_name(scanner_->token), what, TRUE);
    return false;
  }

  bool expect(guint token, const char *what = nullptr) {
    if (next() == token) return true;
    return unexpected(what != nullptr ? guint{G_TOKEN_NONE} : token, what);
  }

  bool expect_string(std::string *out) {
    if (!expect(G_TOKEN_STRING)) return false;
    *out = scanner_->value.v_string;
    return true;
  }

  // ---- Top level ----

  bool parse_include() {
    std::string name;
    if (!expect_string(&name)) return false;
    if (depth_ >= kMaxIncludeDepth)
      return fail("include of \"" + name + "\" nests more than " +
                  std::to_string(kMaxIncludeDepth) + " files deep (an include cycle?)");
    if (++rc_.includes_ > kMaxIncludes)
      return fail("include of \"" + name + "\" goes past " + std::to_string(kMaxIncludes) +
                  " includes in all");
    const std::string path = g_path_is_absolute(name.c_str()) ? name : dir_ + "/" + name;
    std::string text, why;
    if (!read_text(path, &text, &why)) return fail("cannot include \"" + name + "\": " + why);
    return RcParser(rc_, path, directory_of(path), text, depth_ + 1).run(error_);
  }

  bool parse_module_path() {
    std::string paths;
    if (!expect_string(&paths)) return false;
    gchar **dirs = g_strsplit(paths.c_str(), ":", -1);
    for (gchar **dir = dirs; *dir != nullptr; ++dir)
      if (**dir != '\0') rc_.module_path_.push_back(*dir);
    g_strfreev(dirs);
    return true;
  }

  bool parse_binding(bool widget_class) {
    RcFile::Binding binding{widget_class, {}, {}};
    if (!expect_string(&binding.pattern) || !expect(kStyle, "expected 'style' after the pattern") ||
        !expect_string(&binding.style))
      return false;
    if (rc_.find(binding.style) == nullptr) return fail("no style named \"" + binding.style + "\"");
    rc_.bindings_.push_back(std::move(binding));
    return true;
  }

  // ---- Styles ----

  bool parse_style() {
    std::string name;
    if (!expect_string(&name)) return false;
    RcStyleRecipe *style = rc_.style_named(name);
    if (g_scanner_peek_next_token(scanner_) == '=') {
      next();
      std::string parent_name;
      if (!expect_string(&parent_name)) return false;
      const RcStyleRecipe *parent = rc_.find(parent_name);
      if (parent == nullptr) return fail("no style named \"" + parent_name + "\"");
      if (parent != style) inherit(style, *parent);  // from itself: nothing to take
    }
    if (!expect(G_TOKEN_LEFT_CURLY)) return false;
    for (;;) {
      const guint token = next();
      if (token == G_TOKEN_RIGHT_CURLY) return true;
      bool ok;
      if (token == kFont)
        ok = parse_font(style);
      else if (token == kEngine)
        ok = parse_engine(style);
      else if (const auto role = std::find_if(std::begin(kColorRoles), std::end(kColorRoles),
                                              [&](const ColorRole &r) { return r.token == token; });
               role != std::end(kColorRoles))
        ok = parse_color_setting(style, *role);
      else
        ok = unexpected(G_TOKEN_NONE, "expected fg, bg, text, base, font, engine or '}'");
      if (!ok) return false;
    }
  }

  static void inherit(RcStyleRecipe *style, const RcStyleRecipe &parent) {
    GtkRcStyle *rc = style->rc_style;
    const GtkRcStyle *from = parent.rc_style;
    for (const ColorRole &r : kColorRoles) std::copy_n(from->*r.rc, 5, rc->*r.rc);
    std::copy_n(from->color_flags, 5, rc->color_flags);
    g_free(rc->font_name);
    rc->font_name = g_strdup(from->font_name);
    style->engine = parent.engine;
    rc->engine = from->engine;
    rc->engine_data = nullptr;
  }

  bool parse_state(int *state) {
    if (!expect('[')) return false;
    const guint token = next();
    const auto it = std::find(std::begin(kStates), std::end(kStates), token);
    if (it == std::end(kStates))
      return unexpected(G_TOKEN_NONE, "expected NORMAL, ACTIVE, PRELIGHT, SELECTED or INSENSITIVE");
    *state = static_cast<int>(it - std::begin(kStates));
    return expect(']');
  }

  // A channel of { r, g, b }: an integer is the 16-bit value itself, a float a fraction
  // of full intensity, as GTK reads them; both are clamped.
  bool parse_channel(std::uint16_t *channel) {
    const guint token = next();
    double value;
    if (token == G_TOKEN_INT)
      value = static_cast<double>(scanner_->value.v_int);
    else if (token == G_TOKEN_FLOAT)
      value = scanner_->value.v_float * 65535.0;
    else
      return unexpected(G_TOKEN_NONE, "expected a number in the colour");
    *channel = static_cast<std::uint16_t>(std::clamp(value, 0.0, 65535.0));
    return true;
  }

  bool parse_color(GdkColor *color) {
    const guint token = next();
    if (token == G_TOKEN_LEFT_CURLY) {
      std::uint16_t rgb[3];
      if (!parse_channel(&rgb[0]) || !expect(',') || !parse_channel(&rgb[1]) || !expect(',') ||
          !parse_channel(&rgb[2]) || !expect(G_TOKEN_RIGHT_CURLY))
        return false;
      *color = color_rgb(rgb[0], rgb[1], rgb[2]);
      return true;
    }
    if (token != G_TOKEN_STRING)
      return unexpected(G_TOKEN_NONE, "expected a colour, { r, g, b } or \"#rrggbb\"");
    const std::string name = scanner_->value.v_string;
    const std::optional<GdkColor> parsed = parse_color_name(name);
    if (!parsed) return fail("not a colour: \"" + name + "\"");
    *color = *parsed;
    return true;
  }

  bool parse_color_setting(RcStyleRecipe *style, const ColorRole &role) {
    int state = 0;
    GdkColor color;
    if (!parse_state(&state) || !expect('=') || !parse_color(&color)) return false;
    set_color(style->rc_style, role, state, color);
    return true;
  }

  bool parse_font(RcStyleRecipe *style) {
    std::string name;
    if (!expect('=') || !expect_string(&name)) return false;
    g_free(style->rc_style->font_name);
    style->rc_style->font_name = g_strdup(name.c_str());
    return true;
  }

  // The engine is found along the module path, and its parse hook reads the block from
  // just past the opening brace, the closing brace included, as GTK hands it over.
  bool parse_engine(RcStyleRecipe *style) {
    std::string name;
    if (!expect_string(&name) || !expect(G_TOKEN_LEFT_CURLY)) return false;
    std::string why;
    Engine *engine = rc_.engine_named(name, &why);
    if (engine == nullptr) return fail(why);
    GtkRcStyle *rc = style->rc_style;
    if (rc->engine != nullptr && rc->engine != &engine->hooks &&
        rc->engine->destroy_rc_style != nullptr)
      rc->engine->destroy_rc_style(rc);
    rc->engine = &engine->hooks;
    rc->engine_data = nullptr;
    style->engine = engine;
    const guint expected = engine->hooks.parse_rc_style(scanner_, rc);
    if (expected == G_TOKEN_NONE) return true;
    const std::string what = "engine \"" + name + "\" does not take this block";
    return unexpected(expected, what.c_str());
  }

  RcFile &rc_;
  const std::string file_;
  const std::string dir_;
  const std::string &text_;
  const int depth_;  // files being read, this one included
  GScanner *scanner_;
  RcError *error_ = nullptr;
};

// ---- The file set ----------------------------------------------------------------------

RcFile::RcFile(std::string default_module_dir) : default_module_dir_(std::move(default_module_dir)) {}

RcFile::~RcFile() {
  // Resource styles first: their engines' destroy hooks must still be loaded.
  for (auto *styles : {&merged_, &styles_})
    for (auto &style : *styles) rc_style_free(style->rc_style);
  for (Engine *engine : engines_) engine_unload(engine);
}

bool RcFile::parse_file(const std::string &path, RcError *error) {
  std::string text, why;
  if (!read_text(path, &text, &why)) {
    if (error != nullptr) *error = RcError{path, 0, 0, why};
    return false;
  }
  return parse_string(text, path, directory_of(path), error);
}

bool RcFile::parse_string(const std::string &text, const std::string &name,
                          const std::string &dir, RcError *error) {
  includes_ = 0;  // the bound is for each parse and what it includes
  if (error != nullptr) *error = RcError{};
  return RcParser(*this, name, dir, text, 1).run(error);
}

const RcStyleRecipe *RcFile::find(const std::string &name) const {
  const auto it = by_name_.find(name);
  return it != by_name_.end() ? it->second : nullptr;
}

RcStyleRecipe *RcFile::style_named(const std::string &name) {
  if (const auto it = by_name_.find(name); it != by_name_.end()) return it->second;
  styles_.push_back(std::make_unique<RcStyleRecipe>(RcStyleRecipe{name, rc_style_new(name.c_str())}));
  return by_name_[name] = styles_.back().get();
}

std::vector<std::string> RcFile::module_path() const {
  std::vector<std::string> path = module_path_;
  if (!default_module_dir_.empty()) path.push_back(default_module_dir_);
  return path;
}

Engine *RcFile::engine_named(const std::string &name, std::string *error) {
  for (Engine *engine : engines_)
    if (engine->name == name) return engine;
  Engine *engine = engine_load(name.c_str(), module_path(), error);
  if (engine != nullptr) engines_.push_back(engine);
  return engine;
}

std::optional<RcStyleRecipe> RcFile::lookup(const std::string &class_path,
                                            const std::string &widget_path) {
  const std::string &name_path = widget_path.empty() ? class_path : widget_path;
  std::vector<const RcStyleRecipe *> matched;
  std::string name;
  for (bool widget_class : {false, true})
    for (auto it = bindings_.rbegin(); it != bindings_.rend(); ++it)
      if (it->widget_class == widget_class &&
          rc_pattern_match(it->pattern, widget_class ? class_path : name_path)) {
        matched.push_back(find(it->style));
        name += (name.empty() ? "" : "+") + it->style;
      }
  if (matched.empty()) return std::nullopt;
  if (matched.size() == 1) return *matched.front();

  // The first style that sets a field gives it. Styles made from a merge keep its resource
  // style, so each lookup makes its own.
  merged_.push_back(std::make_unique<RcStyleRecipe>(RcStyleRecipe{name, rc_style_new(name.c_str())}));
  RcStyleRecipe *merged = merged_.back().get();
  GtkRcStyle *rc = merged->rc_style;
  for (const RcStyleRecipe *style : matched) {
    for (const ColorRole &r : kColorRoles)
      for (int i = 0; i < 5; ++i)
        if ((rc->color_flags[i] & r.flag) == 0 && (style->rc_style->color_flags[i] & r.flag) != 0)
          set_color(rc, r, i, (style->rc_style->*r.rc)[i]);
    if (rc->font_name == nullptr) rc->font_name = g_strdup(style->rc_style->font_name);
    if (merged->engine == nullptr) merged->engine = style->engine;
  }
  if (merged->engine != nullptr) rc->engine = &merged->engine->hooks;
  return *merged;
}

GtkStyle *RcFile::style_for(const std::string &class_path, const std::string &widget_path) {
  const std::optional<RcStyleRecipe> recipe = lookup(class_path, widget_path);
  if (!recipe) return nullptr;
  return style_from_rc(recipe->rc_style, recipe->style_recipe());
}

}  // namespace host
