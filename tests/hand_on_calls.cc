// The methods that hand a shadow type on, called through the style's class with the shadow
// type as the int it is (brindle/slot_calls.h), and a slot that records what it was handed.

#include "hand_on_calls.h"

#include <iterator>

#include "brindle/slot_calls.h"

namespace {

// Each method as its widget calls it, into 40 x 30 at the origin, no area; by HandOnMethod.
struct HandOnShape {
  int call;
  const char *detail;
  bool progress_bar;  // drawn for the progress bar the caller gives
};

constexpr HandOnShape kShapes[] = {
    {CALL_BOX, "button", false},
    {CALL_BOX, "trough", true},
    {CALL_ARROW, "vscrollbar", false},
    {CALL_SHADOW_GAP, "frame", false},
    {CALL_BOX_GAP, "notebook", false},
    {CALL_EXTENSION, "tab", false},
    {CALL_TAB, "optionmenutab", false},
    {CALL_SLIDER, "slider", false},
    {CALL_HANDLE, "handlebox", false},
};
static_assert(std::size(kShapes) == HAND_ON_HANDLE + 1);

// The one record the recording slot writes: a class slot has no data of its own.
HandOnRecord record;

}  // namespace

void hand_on_call(HandOnMethod method, GtkStyle *style, GdkWindow *window, GtkWidget *widget,
                  gint shadow_type) {
  const HandOnShape &shape = kShapes[method];
  CallArgs a = call_rect_args(GTK_STATE_NORMAL, shadow_type, nullptr,
                              shape.progress_bar ? widget : nullptr,
                              const_cast<gchar *>(shape.detail), 0, 0, 40, 30);
  // A filled arrow pointing down; gaps at the top, 4 in and 10 wide, a tab's towards the
  // bottom; a horizontal slider, a vertical handle.
  a.arrow_type = GTK_ARROW_DOWN;
  a.fill = TRUE;
  a.gap_side = method == HAND_ON_EXTENSION ? GTK_POS_BOTTOM : GTK_POS_TOP;
  a.gap_x = 4;
  a.gap_width = 10;
  a.orientation = method == HAND_ON_HANDLE ? GTK_ORIENTATION_VERTICAL
                                           : GTK_ORIENTATION_HORIZONTAL;
  call_method(style->klass, shape.call, style, window, &a);
}

void hand_on_recording_slot(GtkStyle *, GdkWindow *, GtkStateType, GtkShadowType shadow_type,
                            GdkRectangle *, GtkWidget *, gchar *, gint, gint, gint, gint) {
  if (record.count < 8) record.shadow_types[record.count] = call_shadow_bits(&shadow_type);
  ++record.count;
}

const HandOnRecord *hand_on_record(void) { return &record; }

void hand_on_record_reset(void) { record.count = 0; }
