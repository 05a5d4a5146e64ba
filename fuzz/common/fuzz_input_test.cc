// The reading of fuzz inputs, pinned: the corpora of both fuzz targets mean what they mean
// only while the same bytes read as the same values. And the check of a call's messages,
// which would let a wrong or missing critical pass unseen if it were lax.

#include "fuzz_input.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using brindle::fuzz::Bytes;

// Three edges, so bytes 0 to 2 pick one of them and byte 3 is the first to read a small int.
constexpr int kEdges[] = {-1, 0, INT_MAX};

template <typename T>
struct Case {
  std::vector<std::uint8_t> bytes;
  T value;
};

// Gives each case a fresh reader over its own bytes, so no case depends on what another consumed.
// T has to be named by the caller, since it can't be deduced from braced lists. The bytes must not
// be empty, because the trace prints the first.
template <typename T, typename Read>
void expect_reads(const std::vector<Case<T>> &cases, Read read) {
  for (const Case<T> &c : cases) {
    SCOPED_TRACE(testing::Message() << "first byte " << int(c.bytes.front()));
    Bytes in(c.bytes.data(), c.bytes.size());
    EXPECT_EQ(read(in), c.value);
  }
}

TEST(FuzzInputTest, NumbersReadAsTheCorporaWereWritten) {
  // The cases sit on both sides of each threshold: 199 is the last byte for a small int and 200
  // the first for 16 bits, 227 the last of those and 228 the first for 32. Bytes 0xff 0xff after
  // 227 give -1 because the 16-bit value is sign-extended.
  expect_reads<int>({{{1}, 0},
                     {{3, 0x41}, 1},
                     {{199, 0}, -64},
                     {{100}, -64},  // past the end, zeros
                     {{200, 0x34, 0x12}, 0x1234},
                     {{227, 0xff, 0xff}, -1},
                     {{228, 0x78, 0x56, 0x34, 0x12}, 0x12345678},
                     {{255, 0, 0, 0, 0x80}, INT_MIN}},
                    [](Bytes &in) { return brindle::fuzz::any_int(in, kEdges); });
  // The table has 23 entries, so 22 is its last and 23 the first small value: 0xff gives 255 - 64
  // = 191, more than a signed byte holds.
  expect_reads<int>({{{0}, 0},
                     {{22}, -32767},
                     {{23, 0xff}, 191},
                     {{23}, -64},
                     {{200, 0xfe, 0xff}, -2},
                     {{255, 0x00, 0x80}, -32768}},
                    [](Bytes &in) { return int{brindle::fuzz::any_16(in)}; });
  // The table has 21 entries: 20 is its last, 21 wraps to the first, 35 lands on entry 14, and 209
  // = 9 * 21 + 20 is the last byte to use the table.
  expect_reads<int>({{{20}, INT_MAX},
                     {{21}, 0},
                     {{35}, 16},
                     {{209}, INT_MAX},
                     {{210, 1, 0, 0, 0}, 1},
                     {{255, 0xff, 0xff, 0xff, 0xff}, -1}},
                    [](Bytes &in) { return brindle::fuzz::any_enum(in); });
  // 0x4e splits into 14 for x and 4 for y, 0xf0 into 0 and 15, which shows that the low half
  // belongs to x.
  expect_reads<std::pair<int, int>>({{{0x4e}, {INT_MIN, 0}}, {{0xf0}, {2, -1000}}},
                                    [](Bytes &in) {
                                      const auto t = brindle::fuzz::any_thickness(in);
                                      return std::pair{t.x, t.y};
                                    });
}

TEST(FuzzInputTest, TextsReadAsTheCorporaWereWritten) {
  // With max 4 the length is the first byte modulo 5, so 7 asks for two characters; the second
  // lies past the end, reads as zero and is dropped. 5 asks for none.
  expect_reads<std::string>({{{3, 'a', 0, 'b'}, "ab"}, {{7, 'a'}, "a"}, {{5}, ""}},
                            [](Bytes &in) { return brindle::fuzz::random_text(in, 4); });
  // 0x7f is 127, and 127 % 95 = 32 steps above the space is '@'.
  expect_reads<std::string>({{{2, 0, 0x7f}, " @"}},
                            [](Bytes &in) { return brindle::fuzz::random_text(in, 4, true); });
  // Static, so that the lambda below can use it without a capture.
  static const char *const details[] = {"x", "y"};
  // Two details at two repeats take bytes 24 to 27, and 27 gives (27 - 24) % 2 = 1, the second.
  // From 28 on the next byte is the length of a random text. The word NULL stands for a false
  // result, to tell it from an empty string.
  expect_reads<std::string>({{{23}, "NULL"},
                             {{24}, "x"},
                             {{27}, "y"},
                             {{28, 2, 'q', 'r'}, "qr"}},
                            [](Bytes &in) {
                              brindle::fuzz::OwnedString s;
                              return brindle::fuzz::any_detail(in, details, 2, s)
                                         ? std::string(s.get())
                                         : std::string("NULL");
                            });
  expect_reads<std::string>({{{0}, ""}, {{1}, "Label"}, {{127}, "g"}, {{128, 1, 'z'}, "z"}},
                            [](Bytes &in) { return std::string(brindle::fuzz::any_string(in).get()); });
}

TEST(FuzzInputTest, APolygonNeverCountsMorePointsThanItHas) {
  struct Point {
    short x, y;
  };
  struct PolygonCase {
    std::vector<std::uint8_t> bytes;
    bool points;
    int made;
    int npoints;
  };
  // Below 20 there are no points and the count is an int of its own, here edge 1, which is 0.
  // Otherwise the second byte modulo 13 is the number made, so 15 makes 2, and the byte after the
  // points picks the count: 159 is the last to give all of them, 199 gives 199 % 2 = 1, 229 its
  // negative, 230 the minimum. With none made, 199 must give 0 rather than divide by zero.
  const PolygonCase cases[] = {
      {{19, 1}, false, 0, 0},
      {{20, 2, 0, 0, 1, 1, 159}, true, 2, 2},
      {{20, 2, 0, 0, 1, 1, 199}, true, 2, 1},
      {{20, 15, 0, 0, 1, 1, 160}, true, 2, 0},
      {{20, 0, 199}, true, 0, 0},
      {{20, 1, 0, 0, 229}, true, 1, -229},
      {{20, 1, 0, 0, 230}, true, 1, INT_MIN},
  };
  for (const PolygonCase &c : cases) {
    SCOPED_TRACE(testing::Message() << "bytes " << testing::PrintToString(c.bytes));
    Bytes in(c.bytes.data(), c.bytes.size());
    brindle::fuzz::Polygon<Point> p;
    brindle::fuzz::any_polygon(in, kEdges, p);
    // A polygon of zero points still has a non-null pointer, as an array of length zero does, so
    // null means only that the first byte was below 20.
    EXPECT_EQ(p.points != nullptr, c.points);
    EXPECT_EQ(p.made, c.made);
    EXPECT_EQ(p.npoints, c.npoints);
    // The cases that make two points share the same coordinate bytes, and only they may be indexed
    // this far.
    if (c.made == 2) {
      EXPECT_EQ(p.points[0].x, 0);
      EXPECT_EQ(p.points[1].y, 1);
    }
  }
}

// GTK+ 1.2's points hold 16 bits, GTK 2's any int: each is read as far as it reaches.
TEST(FuzzInputTest, PointsReachWhatTheirCoordinatesHold) {
  struct Point16 {
    short x, y;
  };
  struct PointInt {
    int x, y;
  };
  // One point; as 16-bit coordinates x is 16 bits and y small, as ints both are 32 bits.
  const std::vector<std::uint8_t> bytes = {20, 1, 228, 0x78, 0x56, 0x34, 0x12,
                                           255, 0, 0, 0, 0x80};
  Bytes in16(bytes.data(), bytes.size());
  brindle::fuzz::Polygon<Point16> p16;
  brindle::fuzz::any_polygon(in16, kEdges, p16);
  ASSERT_EQ(p16.made, 1);
  // 228 selects 16 bits, read as 0x78 0x56; the next byte, 0x34, is then the selector for y and
  // 0x12 its small value.
  EXPECT_EQ(p16.points[0].x, 0x5678);
  EXPECT_EQ(p16.points[0].y, 0x12 - 64);
  // The same bytes from the start: as an int, x takes four bytes after 228, so y begins at 255
  // instead.
  Bytes in(bytes.data(), bytes.size());
  brindle::fuzz::Polygon<PointInt> p;
  brindle::fuzz::any_polygon(in, kEdges, p);
  ASSERT_EQ(p.made, 1);
  EXPECT_EQ(p.points[0].x, 0x12345678);
  EXPECT_EQ(p.points[0].y, INT_MIN);
}

TEST(FuzzInputTest, AnObjectOrNullByOneByte) {
  int a = 0, b = 0, c = 0;
  const std::vector<int *> objects = {&a, &b, &c};
  // The byte is not shifted by the null range before the modulo: 20 % 3 = 2 gives the third
  // object, not the first.
  expect_reads<int *>({{{19}, nullptr}, {{20}, &c}, {{255}, &a}},
                      [&](Bytes &in) { return brindle::fuzz::any_of(in, objects, 20); });
  expect_reads<int *>({{{0}, &a}, {{4}, &b}},
                      [&](Bytes &in) { return brindle::fuzz::any_of(in, objects); });
}

// Carries the three members that the message_fault template reads from whatever record type it is
// given.
struct Message {
  std::string domain;
  int level;
  std::string text;
};

// Handed to message_fault as the level to compare with, so here it only has to differ from the 16
// of the warning case.
constexpr int kCritical = 8;
constexpr char kRight[] = "file draw.cc: line 12 (draw_box): assertion `style != NULL' failed.";

TEST(FuzzInputTest, OneCriticalExactlyWhenACheckFailed) {
  struct MessageCase {
    const char *what;
    std::vector<Message> messages;
    const char *failed;
    bool fault;
  };
  // The faulty messages each depart from kRight in some respect, so loosening one comparison in
  // message_fault should turn a case red.
  const MessageCase cases[] = {
      {"no check, no message", {}, nullptr, false},
      {"no check, a message", {{"", kCritical, kRight}}, nullptr, true},
      {"the check's critical", {{"", kCritical, kRight}}, "style != NULL", false},
      {"no message for a check", {}, "style != NULL", true},
      {"two messages", {{"", kCritical, kRight}, {"", kCritical, kRight}}, "style != NULL",
       true},
      {"a domain", {{"Gtk", kCritical, kRight}}, "style != NULL", true},
      {"a warning", {{"", 16, kRight}}, "style != NULL", true},
      {"another check", {{"", kCritical, kRight}}, "window != NULL", true},
      {"another file",
       {{"", kCritical, "file paint.cc: line 12 (draw_box): assertion `style != NULL' failed."}},
       "style != NULL", true},
      {"another call",
       {{"", kCritical, "file draw.cc: line 12 (draw_tab): assertion `style != NULL' failed."}},
       "style != NULL", true},
      {"cut short", {{"", kCritical, "file draw.cc"}}, "style != NULL", true},
  };
  for (const MessageCase &c : cases) {
    SCOPED_TRACE(c.what);
    const std::string fault =
        brindle::fuzz::message_fault(c.messages, kCritical, c.failed, "draw_box", "file draw.cc: ");
    EXPECT_EQ(!fault.empty(), c.fault) << fault;
  }
}

TEST(FuzzInputTest, ACallCostsBoundedRequestsAndTime) {
  // Both limits are inclusive: exactly 50000 requests and 2.0 seconds still pass.
  EXPECT_EQ(brindle::fuzz::cost_fault(50000, 2.0), "");
  EXPECT_EQ(brindle::fuzz::cost_fault(50001, 0.0), "50001 X requests for one call");
  EXPECT_NE(brindle::fuzz::cost_fault(0, 2.5), "");
}

}  // namespace
