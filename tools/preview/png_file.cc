// PNG output through libpng, by way of a temporary file in the target's folder.

#include "png_file.h"

#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>

namespace preview {

Image enlarged(const Image &image, int n) {
  // A factor of 1 or less gives back a plain copy.
  if (n <= 1) return image;
  Image out;
  out.width = image.width * n;
  out.height = image.height * n;
  // Both factors are widened first, so the product is not computed in int.
  out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
  // Integer division maps each output pixel to its source: with n = 3, output columns 0 to 2 read
  // column 0 and columns 3 to 5 read column 1.
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x)
      out.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width) +
                 static_cast<std::size_t>(x)] =
          image.pixels[static_cast<std::size_t>(y / n) * static_cast<std::size_t>(image.width) +
                       static_cast<std::size_t>(x / n)];
  return out;
}

namespace {

// libpng reports errors by longjmp; nothing with a destructor lives across it here.
bool encode(FILE *file, const Image &image, std::vector<png_byte> &row) {
  // Null handlers leave libpng's defaults in place, which print the error and jump to the setjmp
  // below.
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // Set before the first call that writes, since a libpng error in any later call returns here
  // with a nonzero value.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
               static_cast<png_uint_32>(image.height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t p = image.pixels[static_cast<std::size_t>(y) *
                                               static_cast<std::size_t>(image.width) +
                                           static_cast<std::size_t>(x)];
      // Each cast keeps the low byte: 0x8040c0 gives 0x80, then 0x40 out of 0x8040, then 0xc0.
      row[3 * static_cast<std::size_t>(x)] = static_cast<png_byte>(p >> 16);
      row[3 * static_cast<std::size_t>(x) + 1] = static_cast<png_byte>(p >> 8);
      row[3 * static_cast<std::size_t>(x) + 2] = static_cast<png_byte>(p);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool write_png(const std::string &path, const Image &image, std::string *error) {
  if (image.width <= 0 || image.height <= 0) {
    *error = "nothing to write";
    return false;
  }
  // The temporary file shares the target's folder because rename works only within one file
  // system. mkstemp replaces the X's in place, so temp then holds the real name.
  std::string temp = path + ".XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) {
    *error = "cannot create " + temp + ": " + std::strerror(errno);
    return false;
  }
  FILE *file = fdopen(fd, "wb");
  if (file == nullptr) {
    // Until fdopen succeeds no FILE owns the descriptor, so it is closed by hand.
    close(fd);
    unlink(temp.c_str());
    *error = "cannot write " + temp;
    return false;
  }
  std::vector<png_byte> row(3 * static_cast<std::size_t>(image.width));
  const bool encoded = encode(file, image, row);
  // fflush empties the stdio buffer before fsync sends the data to disk, so the rename does not
  // expose an incomplete file. The file is closed even when encoding failed.
  const bool flushed = std::fflush(file) == 0 && fsync(fileno(file)) == 0;
  const bool closed = std::fclose(file) == 0;
  if (!encoded || !flushed || !closed) {
    unlink(temp.c_str());
    *error = "cannot write " + temp;
    return false;
  }
  // mkstemp makes the file private; a picture is for everyone to read.
  const mode_t mask = umask(0);
  umask(mask);
  chmod(temp.c_str(), 0666 & ~mask);
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    *error = "cannot rename " + temp + " to " + path + ": " + std::strerror(errno);
    unlink(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace preview
