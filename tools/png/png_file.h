// Images as the tools write them: enlarged pixel by pixel, and written as PNG files by
// libpng. Shared by the shipped preview and the tools that draw the themes' images.
#ifndef BRINDLE_PNG_FILE_H
#define BRINDLE_PNG_FILE_H

#include <cstdint>
#include <string>
#include <vector>

namespace brindle {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> argb;  // 0xAARRGGBB, row by row
};

// Each pixel becomes an n x n block (nearest neighbour): single pixels of a bevel can be
// seen, and a HiDPI screen shows exactly the colours of scale 1 at scale n.
Image enlarged(const Image &image, int n);

// kRgb drops the alpha byte (a sheet read back from the X server has none); kRgba keeps it.
enum class PngChannels { kRgb, kRgba };

// Writes an 8-bit PNG next to `path` and renames it into place only once it is complete:
// a failed write leaves no file behind and an older file unchanged. False and why else.
bool write_png(const std::string &path, const Image &image, PngChannels channels,
               std::string *error);

}  // namespace brindle

#endif
