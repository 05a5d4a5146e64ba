// PNG output through libpng, by way of a temporary file in the target's folder.

#include "png_file.h"

#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>

namespace brindle {

// Enlarges images by whole factors and writes them as 8-bit PNG files. write_png checks the pixel
// count, then hands encode a stream on a temporary file and a row buffer that it owns itself. The
// file takes the target's name only after encoding, flushing and closing have all succeeded. Once
// the temporary file exists, each failure return removes it.
Image enlarged(const Image &image, int n) {
  if (n <= 1) return image;
  Image out{image.width * n, image.height * n, {}};
  out.argb.reserve(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
  // Integer division picks the source pixel: with n = 3 and a source width of 5, output (7, 4)
  // reads index 1 * 5 + 2 = 7.
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x)
      out.argb.push_back(image.argb[static_cast<std::size_t>(y / n) *
                                        static_cast<std::size_t>(image.width) +
                                    static_cast<std::size_t>(x / n)]);
  return out;
}

namespace {

// Row by row, so that a large image needs no second copy; sRGB, as the pixels are.
// libpng reports errors by longjmp: nothing with a destructor lives across it here.
bool encode(FILE *file, const Image &image, PngChannels channels, std::vector<png_byte> &row) {
  const bool alpha = channels == PngChannels::kRgba;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // setjmp first returns 0; a libpng error further down comes back here with a nonzero value, and
  // both structs are freed.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
               static_cast<png_uint_32>(image.height), 8,
               alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
  png_write_info(png, info);
  // p is never reset between rows, which relies on write_png having matched the size of argb to
  // width * height.
  const std::uint32_t *p = image.argb.data();
  for (int y = 0; y < image.height; ++y) {
    png_byte *out = row.data();
    for (int x = 0; x < image.width; ++x, ++p) {
      *out++ = static_cast<png_byte>(*p >> 16);
      *out++ = static_cast<png_byte>(*p >> 8);
      *out++ = static_cast<png_byte>(*p);
      // 0x80112233 is stored as 11 22 33, followed by 80 only for kRgba.
      if (alpha) *out++ = static_cast<png_byte>(*p >> 24);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool write_png(const std::string &path, const Image &image, PngChannels channels,
               std::string *error) {
  if (image.width <= 0 || image.height <= 0 ||
      image.argb.size() != static_cast<std::size_t>(image.width) *
                               static_cast<std::size_t>(image.height)) {
    *error = path + ": nothing to write";
    return false;
  }
  // mkstemp overwrites the X's in place, so temp then holds the real name for the later calls.
  std::string temp = path + ".XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) {
    *error = "cannot create " + temp + ": " + std::strerror(errno);
    return false;
  }
  FILE *file = fdopen(fd, "wb");
  if (file == nullptr) {
    // A failed fdopen leaves the descriptor open; after a successful one, fclose closes it.
    close(fd);
    unlink(temp.c_str());
    *error = "cannot write " + temp;
    return false;
  }
  std::vector<png_byte> row((channels == PngChannels::kRgba ? 4 : 3) *
                            static_cast<std::size_t>(image.width));
  const bool encoded = encode(file, image, channels, row);
  // fflush must come first: fsync cannot see bytes still in stdio's buffer.
  const bool flushed = std::fflush(file) == 0 && fsync(fileno(file)) == 0;
  const bool closed = std::fclose(file) == 0;
  if (!encoded || !flushed || !closed) {
    unlink(temp.c_str());
    *error = "cannot write " + temp;
    return false;
  }
  // mkstemp makes the file private; a picture is for everyone to read.
  const mode_t mask = umask(0);
  // umask can only be read by setting it, so the old value is put back; 022 gives mode 0644.
  umask(mask);
  chmod(temp.c_str(), 0666 & ~mask);
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    *error = "cannot rename " + temp + " to " + path + ": " + std::strerror(errno);
    // Runs after the message is built, since unlink may change errno.
    unlink(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace brindle
