// What a toolkit's side of a pixel test writes: pictures drawn with cairo, as 0xRRGGBB
// pixels, and cells cut from them for run_program to read back. Toolkit-neutral: the GTK 3
// and GTK 4 programs share it.
#ifndef BRINDLE_CELLS_H
#define BRINDLE_CELLS_H

#include <cairo.h>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace brindle {

struct Picture {
  int width = 0, height = 0;  // in pixels
  std::vector<std::uint32_t> pixels;
  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// What `draw` draws on an RGB surface of width x height pixels, `scale` pixels across for
// each of the toolkit's (cairo's device scale).
template <typename Draw>
Picture picture_drawn(int width, int height, int scale, Draw draw) {
  Picture p{width, height, {}};
  cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_surface_set_device_scale(surface, scale, scale);
  cairo_t *cr = cairo_create(surface);
  draw(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  const unsigned char *data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      p.pixels.push_back(reinterpret_cast<const std::uint32_t *>(data + y * stride)[x] & 0xffffff);
  cairo_surface_destroy(surface);
  return p;
}

// The picture's (x, y, width, height) as RGB bytes, row by row, black outside the
// picture, to `out`, and "name width height" to standard output.
void write_cell(std::FILE *out, const Picture &from, int x, int y, int width, int height,
                const char *name);

}  // namespace brindle

#endif
