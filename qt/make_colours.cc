// Writes the plugin's colour header from theme/colours: each style's colours by role and
// state, and GTK's shades of bg, as the stand-in host makes them for the GTK+ 1.2 engine.

#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "brindle/host.h"
#include "colour_table.h"

namespace {

using brindle_gtk3::Colour;

// Returns false before anything is printed for this style, so an incomplete recipe never leaves
// half an initialiser in the header.
bool write_style(std::FILE *out, const std::vector<Colour> &colours, const char *style,
                 const char *name) {
  const host::StyleRecipe r = brindle_gtk3::recipe_of(colours, style);
  std::uint32_t fg[5], bg[5], light[5], dark[5], mid[5], text[5], base[5];
  for (int s = 0; s < 5; ++s) {
    // Only fg, bg and base must be given for each of the five states: text falls back to fg below,
    // and light, dark and mid are computed from bg.
    if (!r.fg[s] || !r.bg[s] || !r.base[s]) {
      std::fprintf(stderr, "make_colours: %s lacks a colour of state %d\n", style, s);
      return false;
    }
    const GdkColor l = host::shade(*r.bg[s], 1.3), d = host::shade(*r.bg[s], 0.7);
    fg[s] = host::rgb_of(*r.fg[s]);
    bg[s] = host::rgb_of(*r.bg[s]);
    light[s] = host::rgb_of(l);
    dark[s] = host::rgb_of(d);
    // The average is taken on the 16-bit channels, before rgb_of reduces them; the sum is an int,
    // so it cannot wrap: 65535 and 40000 give 52767.
    mid[s] = host::rgb_of(host::color_rgb(
        static_cast<std::uint16_t>((l.red + d.red) / 2),
        static_cast<std::uint16_t>((l.green + d.green) / 2),
        static_cast<std::uint16_t>((l.blue + d.blue) / 2)));
    text[s] = host::rgb_of(r.text[s].value_or(*r.fg[s]));
    base[s] = host::rgb_of(*r.base[s]);
  }
  std::fprintf(out, "inline constexpr StyleColours %s = {\n", name);
  // StyleColours is filled by position, so this order must follow its declaration; swapped rows
  // would still compile, with the wrong colours.
  for (const std::uint32_t *row : {fg, bg, light, dark, mid, text, base})
    std::fprintf(out, "    {0x%06x, 0x%06x, 0x%06x, 0x%06x, 0x%06x},\n", row[0], row[1], row[2],
                 row[3], row[4]);
  std::fprintf(out, "    0x000000, 0xffffff};\n\n");
  return true;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s COLOURS OUT.h\n", argv[0]);
    return 2;
  }
  std::vector<Colour> colours;
  std::string error;
  // The table is read before the output is opened, so a failed read leaves an existing header as
  // it was.
  if (!brindle_gtk3::read_table(argv[1], &colours, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  std::FILE *out = std::fopen(argv[2], "w");
  if (out == nullptr) return 1;
  std::fprintf(out, "// Written from theme/colours when the plugin is built.\n#include \"colours.h\"\n\n"
                    "namespace brindle_qt {\n\n");
  // The plugin's names for the theme's styles, in kThemeStyles' order.
  constexpr const char *kNames[] = {"kMainColours", "kMenuColours", "kTooltipColours"};
  // This checks the count only; the order of the names has to be kept by hand.
  static_assert(std::size(kNames) == std::size(brindle_gtk3::kThemeStyles));
  bool ok = true;
  for (std::size_t i = 0; ok && i < std::size(kNames); ++i)
    ok = write_style(out, colours, brindle_gtk3::kThemeStyles[i].table_name, kNames[i]);
  std::fprintf(out, "}  // namespace brindle_qt\n");
  // fclose comes first so that the file is closed even when a style failed, and a write error
  // found on flushing also gives status 1.
  return std::fclose(out) == 0 && ok ? 0 : 1;
}
