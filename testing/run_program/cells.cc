/*
 * Cuts a rectangle from a picture into raw bytes and prints the line that describes it.
 */
#include "cells.h"

namespace brindle {

void write_cell(std::FILE *out, const Picture &from, int x, int y, int width, int height,
                const char *name) {
  for (int row = y; row < y + height; ++row)
    for (int col = x; col < x + width; ++col) {
      // A pixel outside still writes its three bytes, so a cell's length is always the 3 * width *
      // height that its line promises.
      const bool inside = col >= 0 && row >= 0 && col < from.width && row < from.height;
      const std::uint32_t px = inside ? from.at(col, row) : 0;
      const unsigned char rgb[3] = {static_cast<unsigned char>(px >> 16),
                                    static_cast<unsigned char>(px >> 8),
                                    static_cast<unsigned char>(px)};
      std::fwrite(rgb, 1, 3, out);
    }
  std::printf("%s %d %d\n", name, width, height);
}

}  // namespace brindle
