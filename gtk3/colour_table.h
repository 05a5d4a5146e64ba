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

// The engine's styles for the theme's three, "brindle", "brindle-menu" and
// "brindle-tooltips", each with its colours by recipe_of.
struct ThemeStyles {
  GtkStyle *main = nullptr;
  GtkStyle *menu = nullptr;
  GtkStyle *tooltips = nullptr;
  GtkRcStyle *rc[3] = {};
};

// False, and what went wrong, where the engine refuses one; what was made is freed then.
bool make_theme_styles(host::Engine *engine, const std::vector<Colour> &colours,
                       ThemeStyles *styles, std::string *error);

// Frees the styles, then their resource styles; before the engine is unloaded.
void free_theme_styles(ThemeStyles *styles);

}  // namespace brindle_gtk3

#endif
