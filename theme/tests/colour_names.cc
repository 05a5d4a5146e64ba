// brindle-colour-names COLOURS: the names the GTK 3 sheet gives the table's colours, each
// with its value ("menu_bg_prelight #00287c"), for the colours check.

#include <cstdio>
#include <string>
#include <vector>

#include "colour_table.h"

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s COLOURS\n", argv[0]);
    return 2;
  }
  std::vector<brindle_gtk3::Colour> colours;
  std::string error;
  if (!brindle_gtk3::read_table(argv[1], &colours, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  for (const brindle_gtk3::Colour &c : colours)
    std::printf("%s%s_%s #%06x\n", brindle_gtk3::colour_prefix(c.style).c_str(), c.role.c_str(),
                host::lower_state_name(c.state).c_str(), c.rgb);
  return 0;
}
