// Resource files read as GTK+ 1.2 reads them: GLib's GScanner with GTK's configuration and
// symbols, styles, engine blocks handed to the engine's parse hook on the same scanner,
// module_path, include, and widget_class and widget bindings.

#include "brindle/rc.h"

#include <X11/Xlib.h>
#include <limits.h>
#include <stdlib.h>

#include <algorithm>
#include <cstring>

#include "state.h"

namespace host {

// ---- Errors and patterns ---------------------------------------------------------------

std::string RcError::text() const {
  // A line of 0 means the error has no position, as when parse_file cannot read the file at all;
  // the text is then just the file and the message.
  if (line <= 0) return file + ": " + message;
  return file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message;
}

bool rc_pattern_match(const std::string &pattern, const std::string &text) {
  // Greedy glob with one backtrack point: the last '*' seen.
  std::size_t p = 0, t = 0, star = std::string::npos, resume = 0;
  // For "a*c" against "abcc": 'a' matches, the star is noted, 'b' fails against 'c' so the star
  // takes it, the first 'c' matches but leaves text over, so the star takes that one too and the
  // last 'c' ends the match.
  while (t < text.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == text[t])) {
      ++p;
      ++t;
    } else if (p < pattern.size() && pattern[p] == '*') {
      // The star is first tried as an empty run: p steps past it while t stays, and both places
      // are kept for a later mismatch to return to.
      star = p++;
      resume = t;
    } else if (star != std::string::npos) {
      // The last star takes one more character and the rest of the pattern is tried again from
      // there. resume grows each time, so the loop ends.
      p = star + 1;
      t = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // The whole text must match, not a prefix. Once it is used up, what is left of the pattern may
  // be stars alone: "ab*" matches "ab", "ab?" does not.
  return p == pattern.size();
}

// Takes over colours and font alone. The name, engine and rc_style stay behind; style_for passes
// the GtkRcStyle separately.
StyleRecipe RcStyleRecipe::style_recipe() const {
  StyleRecipe recipe;
  for (int i = 0; i < 5; ++i) {
    recipe.fg[i] = fg[i];
    recipe.bg[i] = bg[i];
    recipe.text[i] = text[i];
    recipe.base[i] = base[i];
  }
  if (font) recipe.font = *font;
  return recipe;
}

// ---- The scanner as GTK configures it --------------------------------------------------

namespace {

// Values start past G_TOKEN_LAST, so they cannot collide with GLib's own tokens or with single
// characters, which are below 256. The engines' parse hooks read from the same scanner and get
// these numbers for these words.
enum Symbol : guint {
  kInclude = G_TOKEN_LAST + 1,
  kNormal,
  kActive,
  kPrelight,
  kSelected,
  kInsensitive,
  kFg,
  kBg,
  kBase,
  kText,
  kFont,
  kFontset,
  kBgPixmap,
  kPixmapPath,
  kStyle,
  kBinding,
  kBind,
  kWidget,
  kWidgetClass,
  kClass,
  kEngine,
  kModulePath,
};

// Read in both directions: rc_scanner_new registers name to token, and symbol_name turns a token
// back into its word for error messages.
struct SymbolName {
  const char *name;
  guint token;
};

// GTK+ 1.2's resource-file keywords, all in scope 0. Those this reader does not take are
// still keywords, so that they are reported as such.
constexpr SymbolName kSymbols[] = {
    {"include", kInclude},       {"NORMAL", kNormal},
    {"ACTIVE", kActive},         {"PRELIGHT", kPrelight},
    {"SELECTED", kSelected},     {"INSENSITIVE", kInsensitive},
    {"fg", kFg},                 {"bg", kBg},
    {"base", kBase},             {"text", kText},
    {"font", kFont},             {"fontset", kFontset},
    {"bg_pixmap", kBgPixmap},    {"pixmap_path", kPixmapPath},
    {"style", kStyle},           {"binding", kBinding},
    {"bind", kBind},             {"widget", kWidget},
    {"widget_class", kWidgetClass}, {"class", kClass},
    {"engine", kEngine},         {"module_path", kModulePath},
};

// The scanner keeps pointers to these sets rather than copies, so they need static storage.
// next_token_start repeats the skip characters and comment forms by hand, and must change with
// them or error positions drift.
char kSkip[] = " \t\n";
char kIdentifierFirst[] = G_CSET_a_2_z "_" G_CSET_A_2_Z;
char kIdentifierNth[] = G_CSET_a_2_z "_-0123456789" G_CSET_A_2_Z;
char kCommentSingle[] = "#\n";

// Starts from all zeros, so a flag not named here is off. Engine hooks read their blocks under
// this same configuration, so a change here alters their tokens too.
GScannerConfig scanner_config() {
  GScannerConfig c{};
  c.cset_skip_characters = kSkip;
  c.cset_identifier_first = kIdentifierFirst;
  c.cset_identifier_nth = kIdentifierNth;
  c.cpair_comment_single = kCommentSingle;
  c.case_sensitive = TRUE;
  c.skip_comment_multi = TRUE;
  c.skip_comment_single = TRUE;
  c.scan_comment_multi = TRUE;
  c.scan_identifier = TRUE;
  // A one-letter name comes back as that character's own token instead of an identifier.
  c.scan_identifier_1char = FALSE;
  c.scan_identifier_NULL = FALSE;
  c.scan_symbols = TRUE;
  c.scan_binary = TRUE;
  c.scan_octal = TRUE;
  c.scan_float = TRUE;
  c.scan_hex = TRUE;
  c.scan_hex_dollar = TRUE;
  c.scan_string_sq = TRUE;
  c.scan_string_dq = TRUE;
  // Binary, octal and hex numbers all arrive as G_TOKEN_INT, so parse_channel treats 0xffff and
  // 65535 alike.
  c.numbers_2_int = TRUE;
  // Integers must stay distinct from floats: in a colour, 1 and 1.0 mean very different
  // intensities.
  c.int_2_float = FALSE;
  c.identifier_2_string = FALSE;
  c.char_2_token = TRUE;
  // Keywords come back as their Symbol value rather than as G_TOKEN_SYMBOL, which lets the parser
  // use them directly as switch cases.
  c.symbol_2_token = TRUE;
  c.scope_0_fallback = FALSE;
  return c;
}

const char *symbol_name(guint token) {
  for (const SymbolName &s : kSymbols)
    if (s.token == token) return s.name;
  return nullptr;
}

// "themes/gtkrc" gives "themes", "/gtkrc" gives "/", and a bare "gtkrc" gives ".", so a name can
// be joined to the result with a slash in each case.
std::string directory_of(const std::string &path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// A resource file's text. Only regular files are read: a directory fails, but a FIFO
// would block and a device such as /dev/zero would never end.
bool read_text(const std::string &path, std::string *text, std::string *why) {
  // A path that does not exist passes this check on purpose, so that g_file_get_contents supplies
  // the reason.
  if (g_file_test(path.c_str(), G_FILE_TEST_EXISTS) &&
      !g_file_test(path.c_str(), G_FILE_TEST_IS_REGULAR)) {
    *why = "not a regular file";
    return false;
  }
  gchar *contents = nullptr;
  gsize length = 0;
  GError *gerror = nullptr;
  if (!g_file_get_contents(path.c_str(), &contents, &length, &gerror)) {
    *why = gerror != nullptr ? gerror->message : "unreadable";
    g_clear_error(&gerror);
    return false;
  }
  // Assigned with its length, so NUL bytes survive and run can report them.
  text->assign(contents, length);
  g_free(contents);
  return true;
}

// Each include is a level of recursion, and a file may include another twice: bounds
// on both keep a malformed theme from exhausting the stack or reading without end.
constexpr std::size_t kMaxIncludeDepth = 64;
// The depth bound does not limit the work alone: if each file includes the next one twice, ten
// levels already ask for 2046 includes.
constexpr int kMaxIncludes = 1000;

// The key for the cycle check: links and ".." are resolved, so two spellings of one file compare
// equal. A path that cannot be resolved stands for itself.
std::string canonical(const std::string &path) {
  char resolved[PATH_MAX];
  if (realpath(path.c_str(), resolved) != nullptr) return resolved;
  return path;
}

// "#rgb" to "#rrrrggggbbbb", as X parses them: the digits are the colour's high bits.
std::optional<GdkColor> parse_hex(const std::string &recipe) {
  if (recipe.size() < 4 || recipe[0] != '#') return std::nullopt;
  const std::size_t digits = recipe.size() - 1;
  // Leaves 3, 6, 9 or 12 digits, that is one to four for each channel.
  if (digits % 3 != 0 || digits / 3 > 4) return std::nullopt;
  const std::size_t n = digits / 3;
  std::uint32_t channel[3] = {};
  for (std::size_t c = 0; c < 3; ++c) {
    for (std::size_t i = 0; i < n; ++i) {
      const char ch = recipe[1 + c * n + i];
      const int v = g_ascii_xdigit_value(ch);
      if (v < 0) return std::nullopt;
      channel[c] = channel[c] * 16 + static_cast<std::uint32_t>(v);
    }
    // Moves the digits to the top of the 16 bits without repeating them: "#ff8000" gives 0xff00,
    // 0x8000 and 0, and "#fff" gives 0xf000 in each channel.
    channel[c] <<= 16 - 4 * n;
  }
  return color_rgb(static_cast<std::uint16_t>(channel[0]), static_cast<std::uint16_t>(channel[1]),
                   static_cast<std::uint16_t>(channel[2]));
}

// A colour name from the X server's database, when a display is open.
std::optional<GdkColor> parse_named(const std::string &recipe) {
  ::Display *dpy = x_display();
  // With no display open a name such as "red" is refused, and the file fails at that colour; the
  // "#" and brace forms still work.
  if (dpy == nullptr) return std::nullopt;
  XColor xc;
  if (!XParseColor(dpy, DefaultColormap(dpy, DefaultScreen(dpy)), recipe.c_str(), &xc))
    return std::nullopt;
  return color_rgb(xc.red, xc.green, xc.blue);
}

}  // namespace

// The caller owns the scanner and frees it with g_scanner_destroy. GLib copies the configuration
// struct, so the local one may go out of scope.
GScanner *detail::rc_scanner_new() {
  const GScannerConfig config = scanner_config();
  GScanner *scanner = g_scanner_new(&config);
  for (const SymbolName &s : kSymbols)
    g_scanner_scope_add_symbol(scanner, 0, s.name, GUINT_TO_POINTER(s.token));
  return scanner;
}

// ---- The parser ------------------------------------------------------------------------

class RcParser {
 public:
  // The scanner reads straight from the caller's buffer and offsets are measured against it, so
  // text must outlive the parser and stay unchanged.
  RcParser(RcFile &rc, std::string file, std::string dir, const std::string &text)
      : rc_(rc), file_(std::move(file)), dir_(std::move(dir)), text_(text) {
    scanner_ = detail::rc_scanner_new();
    g_scanner_input_text(scanner_, text_.data(), static_cast<guint>(text_.size()));
  }
  ~RcParser() { g_scanner_destroy(scanner_); }
  // A copy would share the scanner and destroy it twice.
  RcParser(const RcParser &) = delete;
  RcParser &operator=(const RcParser &) = delete;

  // Stops at the first error, with *error filled in unless it is null. Nothing is rolled back:
  // styles, bindings and folders read before the error stay in the RcFile.
  bool run(RcError *error) {
    error_ = error;
    for (;;) {
      const guint token = next();
      switch (token) {
        case G_TOKEN_EOF:
          // GLib's scanner also ends at a NUL byte; the rest of the file must not be lost.
          if (token_start_ < text_.size()) return fail("unexpected NUL byte: not a resource file");
          return true;
        case kInclude:
          if (!parse_include()) return false;
          break;
        case kModulePath:
          if (!parse_module_path()) return false;
          break;
        case kStyle:
          if (!parse_style()) return false;
          break;
        case kWidget:
        case kWidgetClass:
          if (!parse_binding(token == kWidgetClass)) return false;
          break;
        default:
          // Keywords such as class, binding and pixmap_path also end up here, and are named as
          // keywords in the message.
          return fail("unexpected " + describe(token) +
                      ": expected style, widget_class, widget, include or module_path");
      }
    }
  }

 private:
  // ---- Tokens, and where each begins ----

  // Where the scanner's next token begins: GTK's skip characters and comments passed over
  // from the scanner's read position. Only known while no token is peeked.
  std::size_t next_token_start() const {
    const char *begin = text_.data();
    const char *end = begin + text_.size();
    // GLib leaves this pointer null when it is given no bytes, so an empty file's end token begins
    // at offset 0, which equals its size.
    const char *p = scanner_->text != nullptr ? scanner_->text : end;
    while (p < end) {
      if (*p == ' ' || *p == '\t' || *p == '\n') {
        ++p;
      } else if (*p == '#') {
        // The scanner ends a comment at its newline, or just past a NUL byte.
        while (p < end && *p != '\n' && *p++ != '\0') {
        }
      } else if (*p == '/' && p + 1 < end && p[1] == '*') {
        // An unclosed comment is the token: the error points at its start.
        const char *close = std::strstr(p + 2, "*/");
        // The search also ends at a NUL byte, at the latest the one that closes the std::string,
        // so it cannot run off the buffer.
        if (close == nullptr || close >= end) break;
        p = close + 2;
      } else {
        break;
      }
    }
    return static_cast<std::size_t>(p - begin);
  }

  // Must run before GLib reads a token, because afterwards the read position lies past it. If a
  // token is already peeked, the start noted at that peek still holds.
  void remember_start() {
    if (scanner_->next_token == G_TOKEN_NONE) {
      start_ = next_token_start();
      start_known_ = true;
    }
  }

  // token_start_ and the scanner's current value still belong to the last token consumed, so
  // errors raised after a peek point there until next is called.
  guint peek() {
    remember_start();
    return g_scanner_peek_next_token(scanner_);
  }

  // Hands the noted start to token_start_ and clears it, so it cannot be used for a second token.
  // An unknown start becomes npos, for which fail_at has a fallback.
  guint next() {
    remember_start();
    const guint token = g_scanner_get_next_token(scanner_);
    token_start_ = start_known_ ? start_ : std::string::npos;
    start_known_ = false;
    return token;
  }

  // Reads the scanner's current value, so it must be called before another token is taken.
  std::string describe(guint token) const {
    switch (token) {
      case G_TOKEN_EOF:
        return token_start_ < text_.size() ? "a NUL byte" : "end of file";
      case G_TOKEN_STRING:
        return std::string("string \"") + scanner_->value.v_string + "\"";
      case G_TOKEN_IDENTIFIER:
        return std::string("name '") + scanner_->value.v_identifier + "'";
      case G_TOKEN_INT:
        return "number " + std::to_string(scanner_->value.v_int);
      case G_TOKEN_FLOAT:
        return "number " + std::to_string(scanner_->value.v_float);
      case G_TOKEN_ERROR:
        switch (scanner_->value.v_error) {
          case G_ERR_UNEXP_EOF_IN_STRING: return "a string without its closing quote";
          case G_ERR_UNEXP_EOF_IN_COMMENT: return "a comment without its closing */";
          case G_ERR_NON_DIGIT_IN_CONST:
          case G_ERR_DIGIT_RADIX:
          case G_ERR_FLOAT_RADIX:
          case G_ERR_FLOAT_MALFORMED: return "a malformed number";
          default: return "a character that starts no token";
        }
      default:
        break;
    }
    if (const char *symbol = symbol_name(token)) return std::string("keyword '") + symbol + "'";
    if (token < 256 && g_ascii_isprint(static_cast<char>(token)))
      return std::string("'") + static_cast<char>(token) + "'";
    if (token < 256) return "byte " + std::to_string(token);
    return "token " + std::to_string(token);
  }

  // The error at the start of the last token read.
  bool fail(const std::string &message) { return fail_at(token_start_, message); }

  // Returns false in each case, so that a parse method can end with "return fail(...)". A null
  // error_ means the caller wants the result alone.
  bool fail_at(std::size_t offset, const std::string &message) {
    if (error_ == nullptr) return false;
    error_->file = file_;
    error_->message = message;
    // With no known offset, the scanner's own idea of its position is used.
    if (offset == std::string::npos || offset > text_.size()) {
      error_->line = static_cast<int>(g_scanner_cur_line(scanner_));
      error_->column = static_cast<int>(g_scanner_cur_position(scanner_));
      return false;
    }
    int line = 1, column = 1;
    for (std::size_t i = 0; i < offset; ++i) {
      if (text_[i] == '\n') {
        ++line;
        column = 1;
      } else {
        ++column;
      }
    }
    error_->line = line;
    error_->column = column;
    return false;
  }

  // The token is consumed even when it is the wrong one; a mismatch ends the parse, so nothing has
  // to be put back.
  bool expect(guint token, const char *what) {
    const guint got = next();
    if (got == token) return true;
    return fail(std::string("expected ") + what + ", found " + describe(got));
  }

  // The string is copied out because the scanner frees its value when it moves on. On failure *out
  // is left as it was.
  bool expect_string(const char *what, std::string *out) {
    const guint got = next();
    if (got != G_TOKEN_STRING) return fail(std::string("expected ") + what + ", found " + describe(got));
    *out = scanner_->value.v_string;
    return true;
  }

  // ---- Top level ----

  bool parse_include() {
    std::string name;
    if (!expect_string("a file name after include", &name)) return false;
    // A relative name is taken from the including file's folder, not from the process's working
    // directory.
    const std::string path = name.starts_with("/") ? name : dir_ + "/" + name;
    const std::string key = canonical(path);
    // reading_ holds the chain of files now open, not those already finished, so including one
    // file twice in a row is allowed.
    if (std::find(rc_.reading_.begin(), rc_.reading_.end(), key) != rc_.reading_.end())
      return fail("include of \"" + name + "\" makes a cycle");
    if (rc_.reading_.size() >= kMaxIncludeDepth)
      return fail("include of \"" + name + "\" nests more than " +
                  std::to_string(kMaxIncludeDepth) + " files deep");
    // The count lives in the RcFile and is shared by nested parsers. The 1000th include passes and
    // the next one fails.
    if (++rc_.includes_ > kMaxIncludes)
      return fail("include of \"" + name + "\" goes past " + std::to_string(kMaxIncludes) +
                  " includes in all");
    std::string text, why;
    if (!read_text(path, &text, &why)) return fail("cannot include \"" + name + "\": " + why);
    rc_.reading_.push_back(key);
    // The nested parser has a scanner of its own but the same RcFile, so the lines after the
    // include can use the styles it defined. An error inside it carries the included file's name
    // and position.
    RcParser included(rc_, path, directory_of(path), text);
    const bool ok = included.run(error_);
    // Popped on failure too, or a later read would see a false cycle.
    rc_.reading_.pop_back();
    return ok;
  }

  bool parse_module_path() {
    std::string paths;
    if (!expect_string("a folder list after module_path", &paths)) return false;
    std::size_t from = 0;
    while (from <= paths.size()) {
      std::size_t colon = paths.find(':', from);
      if (colon == std::string::npos) colon = paths.size();
      // Empty pieces are dropped: "a::b:" adds "a" and "b". Folders are kept as written, not
      // joined to dir_, and add to those of earlier module_path lines.
      if (colon > from) rc_.module_path_.push_back(paths.substr(from, colon - from));
      from = colon + 1;
    }
    return true;
  }

  bool parse_binding(bool widget_class) {
    RcFile::Binding binding{widget_class, {}, {}};
    if (!expect_string("a pattern", &binding.pattern)) return false;
    if (!expect(kStyle, "'style' after the pattern")) return false;
    if (!expect_string("a style name", &binding.style)) return false;
    // A style must be defined before it is bound. lookup relies on this, since it uses what find
    // returns without a null test.
    if (rc_.find(binding.style) == nullptr)
      return fail("no style named \"" + binding.style + "\"");
    rc_.bindings_.push_back(std::move(binding));
    return true;
  }

  // ---- Styles ----

  bool parse_style() {
    std::string name;
    if (!expect_string("a style name", &name)) return false;
    // Opening a known name again extends that style: what it had stays until it is set anew.
    RcStyleRecipe *style = rc_.find_style(name);
    if (style == nullptr) {
      // Held by pointer, so a style keeps its address when the vector grows. It is registered
      // before its body is read, and so remains, with its rc_style, if the body fails.
      rc_.styles_.push_back(std::make_unique<RcStyleRecipe>());
      style = rc_.styles_.back().get();
      style->name = name;
      style->rc_style = rc_style_new(name.c_str());
    }
    // Just a look ahead: without a parent, the token stays in place for the opening brace check
    // below.
    if (peek() == '=') {
      next();
      std::string parent_name;
      if (!expect_string("a parent style name after '='", &parent_name)) return false;
      const RcStyleRecipe *parent = rc_.find(parent_name);
      if (parent == nullptr) return fail("no style named \"" + parent_name + "\"");
      // The test matters because inherit frees the style's font name before it copies the
      // parent's.
      if (parent != style) inherit(style, *parent);  // from itself: nothing to take
    }
    if (!expect(G_TOKEN_LEFT_CURLY, "'{' to open the style")) return false;
    for (;;) {
      const guint token = next();
      switch (token) {
        case G_TOKEN_RIGHT_CURLY:
          return true;
        case kFg:
        case kBg:
        case kText:
        case kBase:
          if (!parse_color_setting(style, token)) return false;
          break;
        case kFont:
          if (!parse_font(style)) return false;
          break;
        case kEngine:
          if (!parse_engine(style)) return false;
          break;
        default:
          return fail("unexpected " + describe(token) +
                      " in a style: expected fg, bg, text, base, font, engine or '}'");
      }
    }
  }

  // Copies the parent as it stands now, unset fields included; later changes to the parent do not
  // reach the child. It runs before the body is read, so the body's own settings win.
  static void inherit(RcStyleRecipe *style, const RcStyleRecipe &parent) {
    GtkRcStyle *rc = style->rc_style;
    const GtkRcStyle *from = parent.rc_style;
    for (int i = 0; i < 5; ++i) {
      style->fg[i] = parent.fg[i];
      style->bg[i] = parent.bg[i];
      style->text[i] = parent.text[i];
      style->base[i] = parent.base[i];
      rc->color_flags[i] = from->color_flags[i];
      rc->fg[i] = from->fg[i];
      rc->bg[i] = from->bg[i];
      rc->text[i] = from->text[i];
      rc->base[i] = from->base[i];
    }
    style->font = parent.font;
    // Each GtkRcStyle owns its font name, hence the free and the duplicate. g_strdup returns null
    // for a parent without a font.
    g_free(rc->font_name);
    rc->font_name = g_strdup(from->font_name);
    style->engine = parent.engine;
    rc->engine = from->engine;
    rc->engine_data = nullptr;
  }

  // On success *state is one of GTK's five states, which callers use unchecked as an array index.
  bool parse_state(int *state) {
    if (!expect('[', "'[' and a state")) return false;
    const guint token = next();
    switch (token) {
      case kNormal: *state = GTK_STATE_NORMAL; break;
      case kActive: *state = GTK_STATE_ACTIVE; break;
      case kPrelight: *state = GTK_STATE_PRELIGHT; break;
      case kSelected: *state = GTK_STATE_SELECTED; break;
      case kInsensitive: *state = GTK_STATE_INSENSITIVE; break;
      default:
        return fail("expected NORMAL, ACTIVE, PRELIGHT, SELECTED or INSENSITIVE, found " +
                    describe(token));
    }
    return expect(']', "']' after the state");
  }

  // A channel of { r, g, b }: an integer is the 16-bit value itself, a float a fraction
  // of full intensity, as GTK reads them; both are clamped.
  bool parse_channel(std::uint16_t *channel) {
    const guint token = next();
    double value;
    // So 1 is almost black while 1.0 is 65535; 0.5 gives 32767 after truncation, and 70000 is cut
    // to 65535. A minus sign is a token of its own and is refused.
    if (token == G_TOKEN_INT)
      value = static_cast<double>(scanner_->value.v_int);
    else if (token == G_TOKEN_FLOAT)
      value = scanner_->value.v_float * 65535.0;
    else
      return fail("expected a number in the colour, found " + describe(token));
    *channel = static_cast<std::uint16_t>(std::clamp(value, 0.0, 65535.0));
    return true;
  }

  bool parse_color(GdkColor *color) {
    const guint token = next();
    if (token == G_TOKEN_LEFT_CURLY) {
      std::uint16_t rgb[3];
      if (!parse_channel(&rgb[0]) || !expect(',', "',' between the channels") ||
          !parse_channel(&rgb[1]) || !expect(',', "',' between the channels") ||
          !parse_channel(&rgb[2]) || !expect(G_TOKEN_RIGHT_CURLY, "'}' after the blue channel"))
        return false;
      *color = color_rgb(rgb[0], rgb[1], rgb[2]);
      return true;
    }
    if (token == G_TOKEN_STRING) {
      const std::string recipe = scanner_->value.v_string;
      // The leading '#' decides alone: malformed hex is not tried as a name.
      std::optional<GdkColor> parsed = recipe.starts_with("#") ? parse_hex(recipe) : parse_named(recipe);
      if (!parsed) return fail("not a colour: \"" + recipe + "\"");
      *color = *parsed;
      return true;
    }
    return fail("expected a colour, { r, g, b } or \"#rrggbb\", found " + describe(token));
  }

  // Each colour is stored twice, in the optional field that lookup merges and in the GtkRcStyle
  // with its flag. The two must stay in step.
  bool parse_color_setting(RcStyleRecipe *style, guint role) {
    int state = 0;
    if (!parse_state(&state)) return false;
    if (!expect('=', "'=' before the colour")) return false;
    GdkColor color;
    if (!parse_color(&color)) return false;
    GtkRcStyle *rc = style->rc_style;
    switch (role) {
      case kFg:
        style->fg[state] = color;
        rc->fg[state] = color;
        // Or-ed in, so that the flags of the state's other colours are kept.
        rc->color_flags[state] = static_cast<GtkRcFlags>(rc->color_flags[state] | GTK_RC_FG);
        break;
      case kBg:
        style->bg[state] = color;
        rc->bg[state] = color;
        rc->color_flags[state] = static_cast<GtkRcFlags>(rc->color_flags[state] | GTK_RC_BG);
        break;
      case kText:
        style->text[state] = color;
        rc->text[state] = color;
        rc->color_flags[state] = static_cast<GtkRcFlags>(rc->color_flags[state] | GTK_RC_TEXT);
        break;
      default:
        style->base[state] = color;
        rc->base[state] = color;
        rc->color_flags[state] = static_cast<GtkRcFlags>(rc->color_flags[state] | GTK_RC_BASE);
        break;
    }
    return true;
  }

  bool parse_font(RcStyleRecipe *style) {
    if (!expect('=', "'=' after font")) return false;
    std::string name;
    if (!expect_string("a font name", &name)) return false;
    style->font = name;
    g_free(style->rc_style->font_name);
    style->rc_style->font_name = g_strdup(name.c_str());
    return true;
  }

  // The engine is found along the module path, and its parse hook reads the block from
  // just past the opening brace, the closing brace included, as GTK hands it over.
  bool parse_engine(RcStyleRecipe *style) {
    std::string name;
    if (!expect_string("an engine name", &name)) return false;
    // Kept because reading the brace moves token_start_; a failure to find the engine should point
    // at its name.
    const std::size_t name_start = token_start_;
    if (!expect(G_TOKEN_LEFT_CURLY, "'{' to open the engine block")) return false;
    std::string why;
    Engine *engine = rc_.engine_named(name, &why);
    if (engine == nullptr) return fail_at(name_start, why);
    GtkRcStyle *rc = style->rc_style;
    // When a style changes engine, the old engine's hook runs while rc still names it, before the
    // fields below are overwritten.
    if (rc->engine != nullptr && rc->engine != &engine->hooks &&
        rc->engine->destroy_rc_style != nullptr)
      rc->engine->destroy_rc_style(rc);
    rc->engine = &engine->hooks;
    rc->engine_data = nullptr;
    style->engine = engine;
    // The hook takes tokens from the scanner directly, not through next, so the start of the block
    // is noted first for the error below.
    remember_start();
    const std::size_t block_start = start_known_ ? start_ : std::string::npos;
    const guint expected = engine->hooks.parse_rc_style(scanner_, rc);
    // The noted start is stale once the hook has read on; kept, it would be given to the next
    // token.
    start_known_ = false;
    // By GTK's convention the hook returns G_TOKEN_NONE on success, and otherwise the token it
    // expected.
    if (expected != G_TOKEN_NONE) {
      std::string what;
      if (const char *symbol = symbol_name(expected))
        what = std::string("'") + symbol + "'";
      else if (expected < 256)
        what = std::string("'") + static_cast<char>(expected) + "'";
      else
        what = "token " + std::to_string(expected);
      return fail_at(block_start, "engine \"" + name + "\" does not take this block: expected " + what);
    }
    return true;
  }

  RcFile &rc_;
  std::string file_;
  std::string dir_;
  const std::string &text_;
  GScanner *scanner_ = nullptr;
  RcError *error_ = nullptr;
  // start_ is the offset of the token about to be read and holds while start_known_ is set;
  // token_start_ is that of the last token consumed, or npos.
  std::size_t start_ = 0;
  bool start_known_ = false;
  std::size_t token_start_ = std::string::npos;
};

// ---- The file set ----------------------------------------------------------------------

RcFile::RcFile(std::string default_module_dir) : default_module_dir_(std::move(default_module_dir)) {}

RcFile::~RcFile() {
  // Resource styles first: their engines' destroy hooks must still be loaded.
  for (GtkRcStyle *rc : merged_rc_styles_) rc_style_free(rc);
  for (auto &style : styles_) rc_style_free(style->rc_style);
  for (Engine *engine : engines_) engine_unload(engine);
}

bool RcFile::parse_file(const std::string &path, RcError *error) {
  std::string text, why;
  if (!read_text(path, &text, &why)) {
    if (error != nullptr) *error = RcError{path, 0, 0, why};
    return false;
  }
  includes_ = 0;  // the bound is for each file read and what it includes
  reading_.push_back(canonical(path));
  RcParser parser(*this, path, directory_of(path), text);
  const bool ok = parser.run(error);
  reading_.pop_back();
  return ok;
}

// The text has no path of its own, so nothing joins the include chain; name serves error messages
// and dir resolves relative includes.
bool RcFile::parse_string(const std::string &text, const std::string &name,
                          const std::string &dir, RcError *error) {
  includes_ = 0;
  RcParser parser(*this, name, dir, text);
  return parser.run(error);
}

const RcStyleRecipe *RcFile::find(const std::string &name) const {
  for (const auto &style : styles_)
    if (style->name == name) return style.get();
  return nullptr;
}

RcStyleRecipe *RcFile::find_style(const std::string &name) {
  for (auto &style : styles_)
    if (style->name == name) return style.get();
  return nullptr;
}

// The default folder comes last, after those the resource files named.
std::vector<std::string> RcFile::module_path() const {
  std::vector<std::string> path = module_path_;
  if (!default_module_dir_.empty()) path.push_back(default_module_dir_);
  return path;
}

// An engine is loaded once for each name and shared by the styles that ask for it, until the
// destructor unloads it. A failed load is not remembered, so the next request tries again.
Engine *RcFile::engine_named(const std::string &name, std::string *error) {
  for (Engine *engine : engines_)
    if (engine->name == name) return engine;
  Engine *engine = engine_load(name.c_str(), module_path(), error);
  if (engine != nullptr) engines_.push_back(engine);
  return engine;
}

std::optional<RcStyleRecipe> RcFile::lookup(const std::string &class_path,
                                          const std::string &widget_path) const {
  const std::string &name_path = widget_path.empty() ? class_path : widget_path;
  std::vector<const RcStyleRecipe *> matched;
  // Collects matches by strength: widget bindings before widget_class ones, and later lines before
  // earlier ones within each kind. If widget_class gives A, then widget gives B, then widget gives
  // C, the order is C, B, A.
  for (bool widget_class : {false, true})
    for (auto it = bindings_.rbegin(); it != bindings_.rend(); ++it)
      if (it->widget_class == widget_class &&
          rc_pattern_match(it->pattern, widget_class ? class_path : name_path))
        matched.push_back(find(it->style));
  if (matched.empty()) return std::nullopt;
  // A single match is returned with its rc_style, which style_for then reuses. A merged recipe has
  // none.
  if (matched.size() == 1) return *matched.front();

  // The first style that sets a field gives it.
  RcStyleRecipe merged;
  for (const RcStyleRecipe *style : matched) {
    // The merged name lists its sources, strongest first, as in "C+B+A".
    merged.name += (merged.name.empty() ? "" : "+") + style->name;
    for (int i = 0; i < 5; ++i) {
      if (!merged.fg[i]) merged.fg[i] = style->fg[i];
      if (!merged.bg[i]) merged.bg[i] = style->bg[i];
      if (!merged.text[i]) merged.text[i] = style->text[i];
      if (!merged.base[i]) merged.base[i] = style->base[i];
    }
    if (!merged.font) merged.font = style->font;
    if (merged.engine == nullptr) merged.engine = style->engine;
  }
  return merged;
}

GtkStyle *RcFile::style_for(const std::string &class_path, const std::string &widget_path) {
  const std::optional<RcStyleRecipe> recipe = lookup(class_path, widget_path);
  if (!recipe) return nullptr;
  GtkRcStyle *rc = recipe->rc_style;
  // Several styles matched, so a GtkRcStyle is built from the merged recipe. merged_rc_styles_
  // owns it until the RcFile is destroyed.
  if (rc == nullptr) {
    rc = rc_style_new(recipe->name.c_str());
    for (int i = 0; i < 5; ++i) {
      int flags = 0;
      if (recipe->fg[i]) rc->fg[i] = *recipe->fg[i], flags |= GTK_RC_FG;
      if (recipe->bg[i]) rc->bg[i] = *recipe->bg[i], flags |= GTK_RC_BG;
      if (recipe->text[i]) rc->text[i] = *recipe->text[i], flags |= GTK_RC_TEXT;
      if (recipe->base[i]) rc->base[i] = *recipe->base[i], flags |= GTK_RC_BASE;
      rc->color_flags[i] = static_cast<GtkRcFlags>(flags);
    }
    if (recipe->font) rc->font_name = g_strdup(recipe->font->c_str());
    if (recipe->engine != nullptr) rc->engine = &recipe->engine->hooks;
    merged_rc_styles_.push_back(rc);
  }
  return style_from_rc(rc, recipe->style_recipe());
}

}  // namespace host
