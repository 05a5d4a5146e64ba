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

}  // namespace brindle_gtk3

#endif
