/*
 * Reads the theme's colour table from disk and turns its lines into engine styles. read_table
 * parses the text into a flat list, recipe_of layers one style's entries from it over those of the
 * base style, and load_theme hands each recipe to the loaded engine. named_colour works from a
 * finished style instead and looks up a theme file's colour name in it. A loaded Theme owns its
 * engine and styles until unload_theme.
 */
#include "colour_table.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

namespace brindle_gtk3 {

namespace {

bool state_index(const std::string &name, int *state) {
  for (int i = 0; i < 5; ++i)
    if (name == host::kStateNames[i]) {
      *state = i;
      return true;
    }
  return false;
}

bool table_role(const std::string &name) {
  for (const char *role : kTableRoles)
    if (name == role) return true;
  return false;
}

}  // namespace

std::string colour_prefix(const std::string &table_style) {
  for (const ThemeStyle &s : kThemeStyles)
    if (table_style == s.table_name) return s.prefix;
  // The loop above has caught the bare "brindle"; a name without "brindle-" is kept whole, so
  // "panel" gives "panel_".
  constexpr std::string_view kTheme = "brindle-";
  return (table_style.starts_with(kTheme) ? table_style.substr(kTheme.size()) : table_style) +
         "_";
}

std::optional<std::uint32_t> named_colour(const GtkStyle *style, const std::string &name) {
  if (name == "black") return host::rgb_of(style->black);
  if (name == "white") return host::rgb_of(style->white);
  const struct {
    const char *role;
    const GdkColor *colours;
  } roles[] = {{"bg", style->bg},     {"fg", style->fg},       {"base", style->base},
               {"text", style->text}, {"light", style->light}, {"dark", style->dark}};
  // s indexes the style's arrays of five, so lower_state_name has to number the states as they do.
  for (const auto &[role, colours] : roles)
    for (int s = 0; s < 5; ++s)
      if (name == role + ("_" + host::lower_state_name(s))) return host::rgb_of(colours[s]);
  return std::nullopt;
}

bool read_table(const std::string &path, std::vector<Colour> *colours, std::string *error) {
  std::ifstream in(path);
  if (!in) {
    *error = path + ": cannot be read";
    return false;
  }
  std::string line;
  // Skipped lines still advance number, so an error names the line as an editor counts it.
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string style, colour, value, files;
    fields >> style >> colour >> value >> files;
    const std::size_t open = colour.find('[');
    Colour c{style, colour.substr(0, open), 0, 0};
    char *end = nullptr;
    // && stops at the first failure: back() is not reached for an empty field, and *end is read
    // only after strtoul has set it. In "bg[PRELIGHT]" open is 2, and the 12 - 2 - 2 = 8
    // characters from index 3 are the state's name.
    const bool ok = open != std::string::npos && colour.back() == ']' &&
                    table_role(c.role) &&
                    state_index(colour.substr(open + 1, colour.size() - open - 2), &c.state) &&
                    value.size() == 7 && value[0] == '#' &&
                    (c.rgb = static_cast<std::uint32_t>(std::strtoul(value.c_str() + 1, &end, 16)),
                     *end == '\0');
    if (!ok) {
      *error = path + ":" + std::to_string(number) + ": not STYLE ROLE[STATE] #RRGGBB [FILES]";
      // Colours of the lines before this one stay in *colours.
      return false;
    }
    // Colours for another toolkit's file only are not the sheet's.
    if (!files.empty() && files.find("gtk-3.0") == std::string::npos) continue;
    colours->push_back(c);
  }
  return true;
}

// A style as GTK builds one from a resource style: the style's own colours over those of
// the style it derives from ("brindle-menu" from "brindle").
host::StyleRecipe recipe_of(const std::vector<Colour> &colours, const std::string &style) {
  host::StyleRecipe recipe;
  // The base goes first so that the style's own entry overwrites it; a state that neither sets
  // stays empty.
  for (const std::string &name : {std::string(kThemeStyles[0].table_name), style})
    for (const Colour &c : colours) {
      if (c.style != name) continue;
      std::optional<GdkColor> *set = c.role == "bg"     ? recipe.bg
                                     : c.role == "fg"   ? recipe.fg
                                     : c.role == "base" ? recipe.base
                                                        : recipe.text;
      set[c.state] = host::color_hex(c.rgb);
    }
  return recipe;
}

bool load_theme(const std::string &engine_dir, const std::vector<Colour> &colours,
                Theme *theme, std::string *error) {
  *theme = {};
  // *theme was emptied above without freeing anything, so the caller must pass one that holds
  // nothing.
  theme->engine = host::engine_load("_brindle", {engine_dir}, error);
  if (theme->engine == nullptr) return false;
  // In the order of kThemeStyles, since one index picks the name, the style and its rc slot.
  GtkStyle **made[] = {&theme->main, &theme->menu, &theme->tooltips};
  static_assert(std::size(made) == std::size(kThemeStyles));
  for (std::size_t i = 0; i < std::size(made); ++i) {
    const char *name = kThemeStyles[i].table_name;
    *made[i] = host::engine_style(theme->engine, recipe_of(colours, name), &theme->rc[i], name);
    if (*made[i] == nullptr) {
      *error = std::string("the engine refused the empty engine block of \"") + name + "\"";
      unload_theme(theme);
      return false;
    }
  }
  return true;
}

void unload_theme(Theme *theme) {
  for (GtkStyle *style : {theme->main, theme->menu, theme->tooltips}) host::style_unref(style);
  for (GtkRcStyle *rc : theme->rc) host::rc_style_free(rc);
  if (theme->engine != nullptr) host::engine_unload(theme->engine);
  *theme = {};
}

}  // namespace brindle_gtk3
