// The sheet as an image: enlarged pixel by pixel, and written as a PNG file.
#ifndef BRINDLE_PREVIEW_PNG_FILE_H
#define BRINDLE_PREVIEW_PNG_FILE_H

#include <cstdint>
#include <string>
#include <vector>

namespace preview {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xRRGGBB, row by row
};

// Each pixel becomes an n x n block (nearest neighbour), so that single pixels of a bevel
// can be seen.
Image enlarged(const Image &image, int n);

// Writes an 8-bit RGB PNG next to `path` and renames it into place only once it is
// complete: a failed write leaves no file behind and an older file unchanged.
bool write_png(const std::string &path, const Image &image, std::string *error);

}  // namespace preview

#endif
