// A style's colours as the figures take them: GTK's roles by state, with light, dark and
// mid shaded from bg as GTK shades them. The values are written from theme/colours when
// the plugin is built (qt_colours.h).
#ifndef BRINDLE_QT_COLOURS_H
#define BRINDLE_QT_COLOURS_H

#include <cstdint>

namespace brindle_qt {

struct StyleColours {
  std::uint32_t fg[5], bg[5], light[5], dark[5], mid[5], text[5], base[5];
  std::uint32_t black, white;
};

// The theme's styles: the main one, menus (their highlighted items), tool tips.
enum class Palette : unsigned char { main, menu, tooltips };

const StyleColours &colours_of(Palette palette);

}  // namespace brindle_qt

#endif
