// theme/colours, the theme's one table of colours, as host styles take them.
#ifndef BRINDLE_GTK3_COLOUR_TABLE_H
#define BRINDLE_GTK3_COLOUR_TABLE_H

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "brindle/host.h"

namespace brindle_gtk3 {

// The roles of the table's colours, as resource files name them.
inline constexpr const char *kTableRoles[] = {"bg", "fg", "base", "text"};

// The theme's styles that the engine's styles are made from, each with the prefix of its
// colours' names in the theme files written from the table ("menu_bg_prelight").
struct ThemeStyle {
  const char *table_name;  // in theme/colours
  const char *prefix;
};
inline constexpr ThemeStyle kThemeStyles[] = {
    {"brindle", ""}, {"brindle-menu", "menu_"}, {"brindle-tooltips", "tooltip_"}};

// The prefix of a table style's colours' names: kThemeStyles' own, else the style's name
// after "brindle-" ("brindle-error": "error_").
std::string colour_prefix(const std::string &table_style);

// The style's colour a theme file names ROLE_STATE ("bg_prelight": bg, fg, base, text,
// light or dark, and a state in lower case), or "black" or "white"; none for another name.
std::optional<std::uint32_t> named_colour(const GtkStyle *style, const std::string &name);

struct Colour {
  std::string style;  // "brindle", "brindle-menu", ...
  std::string role;   // bg, fg, base, text
  int state;          // GtkStateType
  std::uint32_t rgb;
};

// The table's lines for the GTK 3 sheet ("STYLE ROLE[STATE] #RRGGBB [FILES]"; lines that
// name other files only are left out). False and where it went wrong otherwise.
bool read_table(const std::string &path, std::vector<Colour> *colours, std::string *error);

// A style's colours as GTK builds them from a resource style: its own over those of
// "brindle", which every other style derives from.
host::StyleRecipe recipe_of(const std::vector<Colour> &colours, const std::string &style);

// The engine, and its styles for the theme's three of kThemeStyles, in that order, each
// with its colours by recipe_of.
struct Theme {
  host::Engine *engine = nullptr;
  GtkStyle *main = nullptr;
  GtkStyle *menu = nullptr;
  GtkStyle *tooltips = nullptr;
  GtkRcStyle *rc[std::size(kThemeStyles)] = {};
};

// Loads the engine from `engine_dir` on the open display and makes the styles. False, and
// what went wrong, where the engine does not load or refuses a style; what was made is
// undone then.
bool load_theme(const std::string &engine_dir, const std::vector<Colour> &colours,
                Theme *theme, std::string *error);

// Frees the styles, then their resource styles, then unloads the engine.
void unload_theme(Theme *theme);

}  // namespace brindle_gtk3

#endif
