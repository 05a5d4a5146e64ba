// What the fuzz targets of the engine and of the GTK 2 twin share, none of it bound to a
// toolkit: the reading of an input into call arguments, and the checks every call passes
// whatever toolkit it draws with. Each target keeps its own tables of values, so that the
// same bytes keep meaning the same calls in its corpus.
#ifndef BRINDLE_FUZZ_INPUT_H
#define BRINDLE_FUZZ_INPUT_H

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brindle::fuzz {

// ---------------------------------------------------------------------------------------
// Reading the input

// The input as a stream of little-endian numbers; past its end, zeros.
class Bytes {
 public:
  Bytes(const std::uint8_t *data, std::size_t size) : p_(data), end_(data + size) {}
  bool done() const { return p_ >= end_; }
  std::uint8_t u8() { return p_ < end_ ? *p_++ : 0; }
  std::uint16_t u16() { return static_cast<std::uint16_t>(u8() | (u8() << 8)); }
  std::uint32_t u32() { return u16() | (static_cast<std::uint32_t>(u16()) << 16); }

 private:
  const std::uint8_t *p_;
  const std::uint8_t *end_;
};

// Any int: one of the given edges, a small one about the drawables, a 16-bit one, or any.
int any_int(Bytes &in, std::span<const int> edges);
// An enumeration's value: its own, those just past it, and any int.
int any_enum(Bytes &in);
// A coordinate X can carry: the edges of a small drawable and of 16 bits, or any.
std::int16_t any_16(Bytes &in);

// A heap copy of exactly the string's bytes and its NUL, so that a read past it is seen.
struct OwnedString {
  std::unique_ptr<char[]> bytes;
  char *get() const { return bytes.get(); }
};

OwnedString own(const std::string &text);
// Up to max bytes, none of them NUL; printable ones only if asked.
std::string random_text(Bytes &in, std::size_t max, bool printable = false);
// False for NULL; else one of the details (each as likely as `repeats` bytes of 256 make
// it) or random bytes.
bool any_detail(Bytes &in, std::span<const char *const> details, std::size_t repeats,
                OwnedString &out);
// A label as programs draw them, or random bytes.
OwnedString any_string(Bytes &in);

// One of the objects, or NULL for a byte below null_below.
template <typename T>
T *any_of(Bytes &in, const std::vector<T *> &objects, std::uint8_t null_below = 0) {
  const std::uint8_t b = in.u8();
  return b < null_below ? nullptr : objects[b % objects.size()];
}

// What every call takes after its style and window, in this order: the state, an index
// into the style's GC arrays (the caller's duty); the enumerations, any int a C caller may
// store (`enums`, each in turn); an area in two calls of three, its size read by `size`;
// and the widget. `area` is what the area points into.
template <typename Args, typename Size, typename Widget, typename Rect>
void any_frame(Bytes &in, std::initializer_list<int Args::*> enums, Size size,
               const std::vector<Widget *> &widgets, Args &a, Rect &area) {
  a.state_type = in.u8() % 5;
  for (int Args::*e : enums) a.*e = any_enum(in);
  if (in.u8() % 3 != 0) {
    area = Rect{any_16(in), any_16(in), size(in), size(in)};
    a.area = &area;
  }
  a.widget = any_of(in, widgets);
}

// A polygon's points: exactly as many as made, on the heap, so that a read past them is
// seen; npoints is the caller's to get right, at most that many. Or no points at all, with
// any count.
template <typename Point>
struct Polygon {
  std::unique_ptr<Point[]> points;
  int made = 0;
  int npoints = 0;
};

// A point anywhere its coordinates reach: GTK+ 1.2's hold 16 bits, GTK 2's any int.
template <typename Point>
Point any_point(Bytes &in, std::span<const int> int_edges) {
  if constexpr (sizeof(Point::x) == 2)
    return Point{any_16(in), any_16(in)};
  else
    return Point{any_int(in, int_edges), any_int(in, int_edges)};
}

template <typename Point>
void any_polygon(Bytes &in, std::span<const int> int_edges, Polygon<Point> &p) {
  if (in.u8() < 20) {
    p.npoints = any_int(in, int_edges);
    return;
  }
  p.made = in.u8() % 13;
  p.points = std::make_unique<Point[]>(static_cast<std::size_t>(p.made));
  for (int i = 0; i < p.made; ++i) p.points[i] = any_point<Point>(in, int_edges);
  const std::uint8_t n = in.u8();
  p.npoints = n < 160   ? p.made
              : n < 200 ? (p.made > 0 ? n % p.made : 0)
              : n < 230 ? -static_cast<int>(n)
                        : INT32_MIN;
}

// What a figure takes after its frame and its rectangle, as both toolkits' argument
// records name it: the ends of a line, a polygon's points and fill, an arrow's fill, a
// string, a gap.
enum class Figure { kHline, kVline, kPolygon, kArrow, kString, kGap, kOther };

// The figure's rectangle, then what the figure takes of the rest; `a` a record of every
// argument (the toolkit's), `polygon` and `string` what its pointers point into.
template <typename Args, typename Point>
void any_figure_args(Bytes &in, Figure figure, std::span<const int> int_edges, Args &a,
                     Polygon<Point> &polygon, OwnedString &string) {
  const auto any = [&] { return any_int(in, int_edges); };
  a.x = any();
  a.y = any();
  a.width = any();
  a.height = any();
  switch (figure) {
    case Figure::kHline:
      a.x1 = any();
      a.x2 = any();
      a.line_at = any();
      break;
    case Figure::kVline:
      a.y1 = any();
      a.y2 = any();
      a.line_at = any();
      break;
    case Figure::kPolygon:
      any_polygon(in, int_edges, polygon);
      a.points = polygon.points.get();
      a.npoints = polygon.npoints;
      a.fill = any();
      break;
    case Figure::kArrow:
      a.fill = any();
      break;
    case Figure::kString:
      string = any_string(in);
      a.string = string.get();
      break;
    case Figure::kGap:
      a.gap_x = any();
      a.gap_width = any();
      break;
    case Figure::kOther:
      break;
  }
}

// The thickness a program may set for a whole input, picked by one byte.
struct Thickness {
  int x;
  int y;
};
Thickness any_thickness(Bytes &in);

// ---------------------------------------------------------------------------------------
// Checking a call

// Calls an input makes at most.
constexpr int kMaxCalls = 48;

// BRINDLE_FUZZ_VERBOSE=1 prints every call before it is made.
bool verbose();

// The monotonic clock, in seconds.
double now();

// What is wrong with the messages one call logged, or "" when nothing is: exactly one
// critical message of no domain, starting with head and naming the call's check that
// failed, when one did (failed is its condition, or NULL), and no message else.
struct Logged {
  std::string_view domain;
  bool critical;
  std::string_view text;
};
std::string message_fault(std::span<const Logged> messages, const char *failed,
                          const char *call, std::string_view head);

template <typename Message, typename Level>
std::string message_fault(const std::vector<Message> &messages, Level critical,
                          const char *failed, const char *call, std::string_view head) {
  std::vector<Logged> logged;
  for (const Message &m : messages) logged.push_back({m.domain, m.level == critical, m.text});
  return message_fault(logged, failed, call, head);
}

// What is wrong with one call's cost, or "": a figure on a small drawable needs a few
// hundred X requests at most, the ridges of a handle as wide as X allows some forty
// thousand.
std::string cost_fault(std::uint64_t requests, double seconds);

// Prints "who: what" and aborts, for libFuzzer to keep the input.
[[noreturn]] void fail(const char *who, const std::string &what);

}  // namespace brindle::fuzz

#endif
