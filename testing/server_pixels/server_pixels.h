// A test suite's pixmap on the test display, drawn into with Xlib and read back: what the
// X server lights, to hold the engine's and the canvas's own walks of X's figures against.
#ifndef BRINDLE_SERVER_PIXELS_H
#define BRINDLE_SERVER_PIXELS_H

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <set>
#include <string>
#include <utility>

#include "xvfb.h"

namespace brindle_test {

using Pixels = std::set<std::pair<long long, long long>>;

// A fixture whose suite shares one Side x Side pixmap.
template <int Side>
class ServerPixels : public ::testing::Test {
 protected:
  static constexpr int kSide = Side;

  static void SetUpTestSuite() {
    std::string error;
    ASSERT_TRUE(display_.start_and_export(&error)) << error;
    x_ = XOpenDisplay(nullptr);
    ASSERT_NE(x_, nullptr);
    const int screen = DefaultScreen(x_);
    pixmap_ = XCreatePixmap(x_, RootWindow(x_, screen), Side, Side, DefaultDepth(x_, screen));
    gc_ = XCreateGC(x_, pixmap_, 0, nullptr);
  }
  static void TearDownTestSuite() {
    if (x_ == nullptr) return;
    XFreeGC(x_, gc_);
    XFreePixmap(x_, pixmap_);
    XCloseDisplay(x_);
    x_ = nullptr;
    display_.stop();
  }

  // The pixmap black, the GC's foreground white.
  static void clear() {
    XSetForeground(x_, gc_, 0);
    XFillRectangle(x_, pixmap_, gc_, 0, 0, Side, Side);
    XSetForeground(x_, gc_, 0xffffff);
  }
  // The pixels drawn since clear().
  static Pixels lit() {
    XImage *image = XGetImage(x_, pixmap_, 0, 0, Side, Side, AllPlanes, ZPixmap);
    Pixels pixels;
    for (int y = 0; y < Side; ++y)
      for (int x = 0; x < Side; ++x)
        if ((XGetPixel(image, x, y) & 0xffffff) != 0) pixels.insert({x, y});
    XDestroyImage(image);
    return pixels;
  }

  static inline brindle::TestDisplay display_;
  static inline Display *x_ = nullptr;
  static inline Pixmap pixmap_ = 0;
  static inline GC gc_ = nullptr;
};

}  // namespace brindle_test

#endif
