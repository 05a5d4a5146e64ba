/*
 * Writes an ARGB image to an RGBA PNG file through libpng, and makes a twice-size copy by
 * repeating pixels.
 */
#include "figure_image.h"

#include <png.h>

namespace brindle_gtk3 {

bool write_png(const std::string &path, const Image &image, std::string *error) {
  std::vector<png_byte> bytes;
  // 0xAARRGGBB becomes the bytes R, G, B, A: 0x80112233 gives 11 22 33 80.
  for (std::uint32_t p : image.argb)
    bytes.insert(bytes.end(), {static_cast<png_byte>(p >> 16), static_cast<png_byte>(p >> 8),
                               static_cast<png_byte>(p), static_cast<png_byte>(p >> 24)});
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGBA;
  if (!png_image_write_to_file(&png, path.c_str(), 0, bytes.data(), 0, nullptr)) {
    *error = path + ": " + png.message;
    return false;
  }
  return true;
}

Image doubled(const Image &image) {
  Image out{2 * image.width, 2 * image.height, {}};
  out.argb.reserve(4 * image.argb.size());
  // Halving rounds down: for a source of width 3, (5, 3) reads index 3 / 2 * 3 + 5 / 2 = 5.
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x)
      out.argb.push_back(image.argb[static_cast<std::size_t>(y / 2 * image.width + x / 2)]);
  return out;
}

}  // namespace brindle_gtk3
