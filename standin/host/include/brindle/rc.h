// Resource files as GTK+ 1.2 reads them, for the part a theme uses: styles with colours,
// a font and an engine block, module_path, include, and widget_class and widget bindings.
// The engine block is handed to the engine's parse hook on the same GScanner, as GTK
// hands it over.
//
// Not part of GTK's API: a host service for tools and tests.
#ifndef BRINDLE_RC_H
#define BRINDLE_RC_H

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "brindle/host.h"

namespace host {

// Where a resource file went wrong, and why: the line and position GLib's scanner gives,
// at the end of the token it had read.
struct RcError {
  std::string file;
  int line = 0;    // from 1
  int column = 0;
  std::string message;
  // "FILE:LINE:COLUMN: message"
  std::string text() const;
};

// A style of a resource file. What it sets is held once, in GTK's resource style: colours
// with their color_flags, the font name, the engine.
struct RcStyleRecipe {
  std::string name;
  GtkRcStyle *rc_style = nullptr;  // owned by the RcFile
  Engine *engine = nullptr;        // owned by the RcFile

  // A colour the style sets (role GTK_RC_FG, _BG, _TEXT or _BASE), else nullopt.
  std::optional<GdkColor> color(GtkRcFlags role, GtkStateType state) const;
  std::optional<std::string> font() const;
  // The colours and font as a host style takes them; unset ones take GTK's defaults.
  StyleRecipe style_recipe() const;
};

// True when `text` matches the whole of `pattern`, where '*' matches any run of
// characters (also none) and '?' any one character, as GTK matches widget paths.
bool rc_pattern_match(const std::string &pattern, const std::string &text);

class RcFile {
 public:
  // Engines are looked for in the module_path entries of the files read, then in
  // `default_module_dir` (GTK's own engine folder), as GTK looks for them.
  explicit RcFile(std::string default_module_dir = {});
  ~RcFile();
  RcFile(const RcFile &) = delete;
  RcFile &operator=(const RcFile &) = delete;

  // Reads a resource file and the files it includes (relative to the including file).
  // On an error false and where it went wrong; what was read before it stays.
  bool parse_file(const std::string &path, RcError *error);
  // Reads resource text; `name` is the file name errors give, includes are relative to
  // `dir`.
  bool parse_string(const std::string &text, const std::string &name, const std::string &dir,
                    RcError *error);

  // The style named so, or NULL.
  const RcStyleRecipe *find(const std::string &name) const;

  // The style GTK gives a widget whose class path is `class_path` ("GtkWindow.GtkButton")
  // and whose name path is `widget_path` ("window.ok"; empty: the class path): every
  // style whose binding matches, merged field by field, widget bindings before
  // widget_class bindings and a later binding before an earlier one. Its name lists the
  // merged styles ("b+a"); nullopt when no binding matches. A merged style's resource
  // style is made once and kept by the RcFile.
  std::optional<RcStyleRecipe> lookup(const std::string &class_path,
                                      const std::string &widget_path = {});

  // A style made from the lookup as GTK makes one, bound to the engine of the first
  // merged style that has one; NULL when no binding matches. Release with
  // host::style_unref; the RcFile must outlive it.
  GtkStyle *style_for(const std::string &class_path, const std::string &widget_path = {});

  // module_path entries in the order read, then the default folder.
  std::vector<std::string> module_path() const;
  // The engines loaded, in the order first named.
  const std::vector<Engine *> &engines() const { return engines_; }

  struct Binding {
    bool widget_class;  // widget_class, else widget
    std::string pattern;
    std::string style;
  };

 private:
  friend class RcParser;
  Engine *engine_named(const std::string &name, std::string *error);
  RcStyleRecipe *style_named(const std::string &name);  // found, or added

  std::string default_module_dir_;
  std::vector<std::string> module_path_;
  std::vector<std::unique_ptr<RcStyleRecipe>> styles_;
  // styles_ by name: a theme of many styles reads in time linear in their number.
  std::unordered_map<std::string, RcStyleRecipe *> by_name_;
  std::vector<std::unique_ptr<RcStyleRecipe>> merged_;  // made by lookup
  std::vector<Binding> bindings_;
  std::vector<Engine *> engines_;
  int includes_ = 0;  // includes read by the current parse
};

}  // namespace host

#endif
