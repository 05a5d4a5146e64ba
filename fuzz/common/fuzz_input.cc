/*
 * Turns the bytes of a fuzz input into call arguments and judges what a call then did. A value
 * usually starts with a selector byte: low ones pick from a table, higher ones lead to further
 * bytes, so values differ in length and each read decides where the next begins. Changing a table
 * or a threshold therefore changes what stored inputs mean. The two fault functions return a
 * description, empty when nothing is wrong, which a caller can pass to fail to end the process.
 */
#include "fuzz_input.h"

#include <time.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace brindle::fuzz {

int any_int(Bytes &in, std::span<const int> edges) {
  const std::uint8_t b = in.u8();
  if (b < edges.size()) return edges[b];
  // The edges take the lowest bytes, so a longer table narrows this range: with 3 edges it starts
  // at byte 3, with 50 at byte 50.
  if (b < 200) return static_cast<int>(in.u8()) - 64;
  if (b < 228) return static_cast<std::int16_t>(in.u16());
  return static_cast<int>(in.u32());
}

int any_enum(Bytes &in) {
  static constexpr int values[] = {0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 5, 6, 7, 8, 16, 255, 256,
                                   -1, -2, INT_MIN, INT_MAX};
  const std::uint8_t b = in.u8();
  // The 21 entries share bytes 0 to 209, ten each; 0 to 4 stand in the table twice and so come up
  // twice as often.
  if (b < std::size(values) * 10) return values[b % std::size(values)];
  return static_cast<int>(in.u32());
}

std::int16_t any_16(Bytes &in) {
  static constexpr std::int16_t edges[] = {0,  1,  -1, 2,  3,   4,     8,      10,    16,
                                           30, 32, 48, 62, 63,  64,    65,     -2,    -10,
                                           -64, 32767, -32768, 32766, -32767};
  const std::uint8_t b = in.u8();
  if (b < std::size(edges)) return edges[b];
  if (b < 200) return static_cast<std::int16_t>(static_cast<int>(in.u8()) - 64);
  return static_cast<std::int16_t>(in.u16());
}

OwnedString own(const std::string &text) {
  OwnedString s{std::make_unique<char[]>(text.size() + 1)};
  std::memcpy(s.bytes.get(), text.c_str(), text.size() + 1);
  return s;
}

std::string random_text(Bytes &in, std::size_t max, bool printable) {
  std::string text;
  const std::size_t length = in.u8() % (max + 1);
  for (std::size_t i = 0; i < length; ++i) {
    char c = static_cast<char>(in.u8());
    // Folding comes before the NUL test, so a zero byte turns into a space here, while unprintable
    // text drops it and ends up shorter than length.
    if (printable) c = static_cast<char>(' ' + static_cast<unsigned char>(c) % 95);
    if (c != '\0') text += c;
  }
  return text;
}

bool any_detail(Bytes &in, std::span<const char *const> details, std::size_t repeats,
                OwnedString &out) {
  const std::uint8_t b = in.u8();
  if (b < 24) return false;
  if (b < 24 + repeats * details.size()) {
    out = own(details[(b - 24) % details.size()]);
    return true;
  }
  out = own(random_text(in, 16));
  return true;
}

OwnedString any_string(Bytes &in) {
  static const char *const strings[] = {"", "Label", "g", "Wg_|", " "};
  const std::uint8_t b = in.u8();
  return b < 128 ? own(strings[b % std::size(strings)]) : own(random_text(in, 24));
}

Thickness any_thickness(Bytes &in) {
  static constexpr int thicknesses[] = {2,  2,  2, 2,  0,   1,       3,    4,
                                        5, -1, -2, 7, 40, 255, INT_MIN, -1000};
  const std::uint8_t b = in.u8();
  // With 16 entries the low half of the byte picks x and the high half y, independently; a zero
  // byte gives 2 and 2.
  return {thicknesses[b % std::size(thicknesses)],
          thicknesses[(b / 16) % std::size(thicknesses)]};
}

bool verbose() {
  static const bool on = std::getenv("BRINDLE_FUZZ_VERBOSE") != nullptr;
  return on;
}

double now() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

std::string message_fault(std::span<const Logged> messages, const char *failed,
                          const char *call, std::string_view head) {
  if (failed == nullptr) {
    if (messages.empty()) return "";
    return "logged \"" + std::string(messages.front().text) + "\" (domain \"" +
           std::string(messages.front().domain) + "\") though no check failed";
  }
  // This must come before front(), which is undefined on an empty span.
  if (messages.size() != 1)
    return std::to_string(messages.size()) + " messages where one critical was due, for " +
           failed;
  const Logged &m = messages.front();
  // Call and condition are matched as one piece at the end of the text; whatever stands between
  // head and tail, such as a line number, is left open.
  const std::string tail = std::string(" (") + call + "): assertion `" + failed + "' failed.";
  if (!m.domain.empty() || !m.critical || !m.text.starts_with(head) ||
      !m.text.ends_with(tail))
    return "logged \"" + std::string(m.text) + "\" where the check of " + failed + " was due";
  return "";
}

std::string cost_fault(std::uint64_t requests, double seconds) {
  constexpr std::uint64_t kMaxRequests = 50000;
  constexpr double kMaxSeconds = 2.0;
  if (requests > kMaxRequests) return std::to_string(requests) + " X requests for one call";
  if (seconds > kMaxSeconds) return "took " + std::to_string(seconds) + " s";
  return "";
}

void fail(const char *who, const std::string &what) {
  std::fprintf(stderr, "%s: %s\n", who, what.c_str());
  std::fflush(stderr);
  std::abort();
}

}  // namespace brindle::fuzz
