// The module GTK 2 opens for `engine "_brindle"`: the resource style and style types it
// registers with GTK's type module, and the three entry points. GTK 2 may unload the
// module when no style of its types is left and load it again, so nothing is kept here:
// the types are registered on every load and looked up by name.

#include <gtk/gtk.h>

#include "painter.h"

namespace brindle {
namespace {

constexpr char rc_style_type_name[] = "BrindleRcStyle";
constexpr char style_type_name[] = "BrindleStyle";

// The engine takes no settings: only an empty block is accepted. On anything else exactly
// one token is consumed and GTK is told a closing brace was expected.
guint rc_style_parse(GtkRcStyle * /*rc_style*/, GtkSettings * /*settings*/,
                     GScanner *scanner) {
  if (g_scanner_peek_next_token(scanner) == G_TOKEN_RIGHT_CURLY) {
    g_scanner_get_next_token(scanner);
    return G_TOKEN_NONE;
  }
  g_scanner_get_next_token(scanner);
  return G_TOKEN_RIGHT_CURLY;
}

GtkStyle *rc_style_create_style(GtkRcStyle * /*rc_style*/) {
  return GTK_STYLE(g_object_new(g_type_from_name(style_type_name), nullptr));
}

// merge stays GtkRcStyle's, which carries the colours and properties over.
void rc_style_class_init(gpointer klass, gpointer /*class_data*/) {
  GtkRcStyleClass *rc_style_class = GTK_RC_STYLE_CLASS(klass);
  rc_style_class->parse = rc_style_parse;
  rc_style_class->create_style = rc_style_create_style;
}

void style_class_init(gpointer klass, gpointer /*class_data*/) {
  fill_style_class(GTK_STYLE_CLASS(klass));
}

}  // namespace
}  // namespace brindle

extern "C" {

[[gnu::visibility("default")]] void theme_init(GTypeModule *module) {
  using namespace brindle;
  const GTypeInfo rc_style_info = {
      sizeof(GtkRcStyleClass), nullptr, nullptr, rc_style_class_init, nullptr, nullptr,
      sizeof(GtkRcStyle), 0, nullptr, nullptr};
  g_type_module_register_type(module, GTK_TYPE_RC_STYLE, rc_style_type_name, &rc_style_info,
                              GTypeFlags(0));
  const GTypeInfo style_info = {
      sizeof(GtkStyleClass), nullptr, nullptr, style_class_init, nullptr, nullptr,
      sizeof(GtkStyle), 0, nullptr, nullptr};
  g_type_module_register_type(module, GTK_TYPE_STYLE, style_type_name, &style_info,
                              GTypeFlags(0));
}

[[gnu::visibility("default")]] void theme_exit(void) {}

[[gnu::visibility("default")]] GtkRcStyle *theme_create_rc_style(void) {
  return GTK_RC_STYLE(g_object_new(g_type_from_name(brindle::rc_style_type_name), nullptr));
}

}  // extern "C"
