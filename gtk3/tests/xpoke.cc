// brindle-xpoke TITLE DX,DY...: waits for the top-level window named TITLE, then clicks
// each point in turn (DX from the window's centre, DY from its top) with XTest, as a user
// switching a program's pages would; each click must change what the window shows.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The largest viewable window of the name (GTK also names its hidden helper windows).
void find(::Display *dpy, ::Window under, const std::string &title, int depth, ::Window *best,
          long *best_area) {
  ::Window root, parent, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(dpy, under, &root, &parent, &children, &count)) return;
  for (unsigned i = 0; i < count; ++i) {
    XTextProperty name;
    XWindowAttributes a;
    if (XGetWMName(dpy, children[i], &name) && name.value != nullptr) {
      if (title == reinterpret_cast<const char *>(name.value) &&
          XGetWindowAttributes(dpy, children[i], &a) && a.map_state == IsViewable &&
          long{a.width} * a.height > *best_area) {
        *best = children[i];
        *best_area = long{a.width} * a.height;
      }
      XFree(name.value);
    }
    if (depth > 0) find(dpy, children[i], title, depth - 1, best, best_area);
  }
  if (children != nullptr) XFree(children);
}

// What the window shows, as one number.
std::size_t digest(::Display *dpy, ::Window window, int width, int height) {
  XImage *image = XGetImage(dpy, window, 0, 0, static_cast<unsigned>(width),
                            static_cast<unsigned>(height), AllPlanes, ZPixmap);
  if (image == nullptr) return 0;
  std::size_t h = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) h = h * 1000003u ^ XGetPixel(image, x, y);
  XDestroyImage(image);
  return h;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s TITLE DX,DY...\n", argv[0]);
    return 2;
  }
  ::Display *dpy = XOpenDisplay(nullptr);
  if (dpy == nullptr) {
    std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
    return 1;
  }
  ::Window window = 0;
  for (int i = 0; i < 200 && window == 0; ++i) {
    long area = 0;
    find(dpy, DefaultRootWindow(dpy), argv[1], 2, &window, &area);
    if (window == 0) usleep(50000);
  }
  if (window == 0) {
    std::fprintf(stderr, "%s: no window \"%s\" appeared\n", argv[0], argv[1]);
    return 1;
  }
  usleep(1000000);  // until the program has drawn its first page
  XWindowAttributes a;
  XGetWindowAttributes(dpy, window, &a);
  int x0 = 0, y0 = 0;
  ::Window child;
  XTranslateCoordinates(dpy, window, DefaultRootWindow(dpy), 0, 0, &x0, &y0, &child);
  int status = 0;
  for (int i = 2; i < argc; ++i) {
    int dx = 0, dy = 0;
    if (std::sscanf(argv[i], "%d,%d", &dx, &dy) != 2) return 2;
    const std::size_t before = digest(dpy, window, a.width, a.height);
    XTestFakeMotionEvent(dpy, -1, x0 + a.width / 2 + dx, y0 + dy, CurrentTime);
    XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
    XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
    XSync(dpy, False);
    usleep(1000000);
    if (digest(dpy, window, a.width, a.height) == before) {
      std::fprintf(stderr, "%s: clicking %s changed nothing\n", argv[0], argv[i]);
      status = 1;
    }
  }
  XCloseDisplay(dpy);
  return status;
}
