// Figures drawn by the engine on pixmaps of the stand-in host, read back as images and
// written as PNGs: what the GTK 3 sheet and the window managers' themes show.
#ifndef BRINDLE_GTK3_FIGURE_IMAGE_H
#define BRINDLE_GTK3_FIGURE_IMAGE_H

#include <cstdint>
#include <string>
#include <vector>

#include "brindle/host.h"
#include "png_file.h"

namespace brindle_gtk3 {

using brindle::Image;

// The images keep their alpha: clear where the figure leaves the pixels alone.
inline bool write_png(const std::string &path, const Image &image, std::string *error) {
  return brindle::write_png(path, image, brindle::PngChannels::kRgba, error);
}

// The image for scale 2: each pixel of the look a 2 x 2 block, so that a HiDPI screen
// shows exactly the colours of scale 1 where a toolkit would otherwise blur the 1x image.
inline Image doubled(const Image &image) { return brindle::enlarged(image, 2); }

// A figure drawn on a pixmap of the size, cropped to (cx, cy, cw, ch). Drawn twice, on
// two backgrounds, when `transparent`: the pixels the figure leaves alone are clear. False
// and why where an opaque figure leaves pixels undrawn or the X server reports an error.
template <typename Draw>
bool capture(const std::string &name, int width, int height, bool transparent, Draw draw,
             int cx, int cy, int cw, int ch, Image *out, std::string *error) {
  constexpr std::uint32_t kPaperA = 0x000000;  // two backgrounds: what differs is clear
  constexpr std::uint32_t kPaperB = 0xffffff;
  const auto pass = [&](std::uint32_t paper) {
    GdkPixmap *pix = host::pixmap_new(width, height, name.c_str());
    host::drawable_fill(pix, paper);
    draw(pix);
    std::vector<std::uint32_t> pixels = host::read_pixels(pix, cx, cy, cw, ch);
    host::drawable_free(pix);
    return pixels;
  };
  const std::vector<std::uint32_t> a = pass(transparent ? kPaperA : host::kPaper);
  const std::vector<std::uint32_t> b = transparent ? pass(kPaperB) : a;
  *out = Image{cw, ch, {}};
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!transparent && a[i] == host::kPaper) {
      *error = name + ": the figure leaves pixels undrawn";
      return false;
    }
    out->argb.push_back(a[i] == b[i] ? 0xff000000u | a[i] : 0);
  }
  if (host::x_error_count() != 0) {
    *error = name + ": the X server reported " + host::last_x_error();
    return false;
  }
  return true;
}

}  // namespace brindle_gtk3

#endif
