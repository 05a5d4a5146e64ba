// The twin's methods that hand a shadow type on, called through the style's class with the
// shadow type as the int it is (slot_calls.h), and a slot that records what it was handed.

#include "hand_on_calls.h"

#include <iterator>

#include "slot_calls.h"

namespace {

// Each method as its widget calls it, at the origin with no area; by TwinHandOn.
struct HandOnShape {
  int slot;
  GtkStateType state;
  const char *detail;
  gint width, height;
};

constexpr HandOnShape kShapes[] = {
    {SLOT_BOX, GTK_STATE_NORMAL, "button", 40, 30},
    {SLOT_SLIDER, GTK_STATE_NORMAL, "slider", 14, 30},
    {SLOT_SLIDER, GTK_STATE_NORMAL, "hscale", 31, 11},
    {SLOT_HANDLE, GTK_STATE_NORMAL, "handlebox", 10, 30},
    {SLOT_SHADOW_GAP, GTK_STATE_NORMAL, "frame", 40, 30},
    {SLOT_BOX_GAP, GTK_STATE_NORMAL, "notebook", 40, 30},
    {SLOT_EXTENSION, GTK_STATE_NORMAL, "tab", 30, 12},
    {SLOT_BOX, GTK_STATE_ACTIVE, "trough", 40, 11},
    {SLOT_ARROW, GTK_STATE_NORMAL, "button", 6, 6},
};
static_assert(std::size(kShapes) == TWIN_HAND_ON_ARROW + 1);

// What the recording slot was handed: a class slot has no data of its own.
gint recorded_count;
gint recorded_shadow_type;

}  // namespace

void twin_hand_on_call(TwinHandOn method, GtkStyle *style, GdkWindow *window,
                       GtkWidget *widget, gint shadow_type) {
  const HandOnShape &shape = kShapes[method];
  SlotArgs a{};
  a.state_type = shape.state;
  a.shadow_type = shadow_type;
  a.widget = widget;
  a.detail = shape.detail;
  a.width = shape.width;
  a.height = shape.height;
  // A scale's slider lies across, every other one upright; gaps at the top, 4 in and 10
  // wide, a tab's towards the bottom; a filled arrow pointing up.
  a.orientation = method == TWIN_HAND_ON_SCALE ? GTK_ORIENTATION_HORIZONTAL
                                               : GTK_ORIENTATION_VERTICAL;
  a.gap_side = method == TWIN_HAND_ON_EXTENSION ? GTK_POS_BOTTOM : GTK_POS_TOP;
  a.gap_x = 4;
  a.gap_width = 10;
  a.arrow_type = GTK_ARROW_UP;
  a.fill = TRUE;
  call_slot(GTK_STYLE_GET_CLASS(style), shape.slot, style, window, &a);
}

void twin_recording_slot(GtkStyle *, GdkWindow *, GtkStateType, GtkShadowType shadow_type,
                         GdkRectangle *, GtkWidget *, const gchar *, gint, gint, gint, gint) {
  ++recorded_count;
  recorded_shadow_type = slot_shadow_bits(&shadow_type);
}

gint twin_recorded_count(void) { return recorded_count; }
gint twin_recorded_shadow_type(void) { return recorded_shadow_type; }
void twin_record_reset(void) { recorded_count = 0; }
