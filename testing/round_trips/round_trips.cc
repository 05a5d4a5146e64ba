/*
 * Defines three of XCB's blocking calls in front of the library's own and counts the waits that
 * cost a new round trip. Each wrapper hands the awaited sequence number, widened where it has 32
 * bits, to waiting_for and then passes the call on unchanged. The count and the mark of the last
 * round trip are shared by all three.
 */
#include "round_trips.h"

#include <xcb/xcb.h>

#include <algorithm>

#include "interpose.h"

namespace brindle {
namespace {

Display *counted_display = nullptr;
std::uint64_t round_trip_count = 0;
std::uint64_t sent_at_last_round_trip = 0;

std::uint64_t sent_so_far() {
  // XNextRequest gives the number the next request will get, so one less is the last sent.
  return counted_display != nullptr ? XNextRequest(counted_display) - 1 : 0;
}

void waiting_for(std::uint64_t sequence) {
  if (sequence <= sent_at_last_round_trip) return;
  ++round_trip_count;
  // With 15 requests sent, a wait for 12 moves the mark to 15, so a later wait for 14 adds
  // nothing.
  sent_at_last_round_trip = std::max(sequence, sent_so_far());
}

// XCB's 32-bit sequence numbers, widened beside the last round trip's.
std::uint64_t widen(unsigned int sequence) {
  std::uint64_t full = (sent_at_last_round_trip & ~std::uint64_t{0xffffffff}) | sequence;
  // A number that lands more than half the range behind the mark has wrapped: after 0x1fffffff0,
  // sequence 5 becomes 0x200000005.
  if (full + 0x80000000u < sent_at_last_round_trip) full += std::uint64_t{1} << 32;
  return full;
}

template <typename F>
F next(F self, const char *name) {
  return next_definition(self, "brindle round trips", name);
}

}  // namespace

void count_round_trips_of(Display *display) { counted_display = display; }

std::uint64_t round_trips() { return round_trip_count; }

}  // namespace brindle

extern "C" {

[[gnu::visibility("default")]] void *xcb_wait_for_reply(xcb_connection_t *c,
                                                        unsigned int request,
                                                        xcb_generic_error_t **e) {
  static const auto real = brindle::next(&xcb_wait_for_reply, "xcb_wait_for_reply");
  brindle::waiting_for(brindle::widen(request));
  return real(c, request, e);
}

[[gnu::visibility("default")]] void *xcb_wait_for_reply64(xcb_connection_t *c,
                                                          uint64_t request,
                                                          xcb_generic_error_t **e) {
  static const auto real = brindle::next(&xcb_wait_for_reply64, "xcb_wait_for_reply64");
  brindle::waiting_for(request);
  return real(c, request, e);
}

[[gnu::visibility("default")]] xcb_generic_error_t *xcb_request_check(xcb_connection_t *c,
                                                                      xcb_void_cookie_t cookie) {
  static const auto real = brindle::next(&xcb_request_check, "xcb_request_check");
  // A check of a request not yet known to be processed is a wait for a reply too.
  brindle::waiting_for(brindle::widen(cookie.sequence));
  return real(c, cookie);
}

}  // extern "C"
