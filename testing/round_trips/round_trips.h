// Round trips a process makes to the X server: every blocking wait for a reply passes
// through XCB (Xlib's _XReply waits with xcb_wait_for_reply64, cairo with
// xcb_wait_for_reply and xcb_request_check), whose calls the executable defines in front of
// XCB's own. The executable must export them (ENABLE_EXPORTS).
#ifndef BRINDLE_ROUND_TRIPS_H
#define BRINDLE_ROUND_TRIPS_H

#include <X11/Xlib.h>

#include <cstdint>

namespace brindle {

// The display whose requests are counted; a wait for a reply to a request sent since the
// last round trip is a round trip, and the waits for replies that were on their way
// already belong to it.
void count_round_trips_of(Display *display);

std::uint64_t round_trips();

}  // namespace brindle

#endif
