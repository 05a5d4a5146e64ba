// theme/colours, the theme's one table of colours, as host styles take them.
#ifndef BRINDLE_GTK3_COLOUR_TABLE_H
#define BRINDLE_GTK3_COLOUR_TABLE_H

#include <cstdint>
#include <string>
#include <vector>

#include "brindle/host.h"

namespace brindle_gtk3 {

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

// The engine, and its styles for the theme's three, "brindle", "brindle-menu" and
// "brindle-tooltips", each with its colours by recipe_of.
struct Theme {
  host::Engine *engine = nullptr;
  GtkStyle *main = nullptr;
  GtkStyle *menu = nullptr;
  GtkStyle *tooltips = nullptr;
  GtkRcStyle *rc[3] = {};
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
