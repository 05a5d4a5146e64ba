// The module GTK+ 1.2 opens for `engine "_brindle"`: its two entry points and the hooks
// through which GTK binds resource styles to the engine's style class.

#include <gtk/gtk.h>

#include "style_class.h"

namespace brindle {
namespace {

// GTK's module loader keeps no description; it is carried in a section of its own, where
// `readelf -p .brindle.description` finds it.
[[gnu::used, gnu::section(".brindle.description")]] constexpr char module_description[] =
    "_brindle.dll, gtk theme for XFree86/OS2";

// The engine takes no settings: only an empty block is accepted. On anything else exactly
// one token is consumed and GTK is told a closing brace was expected.
guint engine_parse_rc_style(GScanner *scanner, GtkRcStyle *rc_style) {
  if (g_scanner_peek_next_token(scanner) == G_TOKEN_RIGHT_CURLY) {
    g_scanner_get_next_token(scanner);
    rc_style->engine_data = nullptr;
    return G_TOKEN_NONE;
  }
  g_scanner_get_next_token(scanner);
  return G_TOKEN_RIGHT_CURLY;
}

void engine_merge_rc_style(GtkRcStyle * /*dest*/, GtkRcStyle * /*src*/) {}

void engine_rc_style_to_style(GtkStyle *style, GtkRcStyle * /*rc_style*/) {
  style->klass = &engine_style_class;
}

// GTK copies a style by making a fresh one, whose class is GTK's default, and then asks
// the engine: without this a recoloured copy would lose the engine's look.
void engine_duplicate_style(GtkStyle *dest, GtkStyle * /*src*/) {
  dest->klass = &engine_style_class;
}

void engine_realize_style(GtkStyle * /*style*/) {}
void engine_unrealize_style(GtkStyle * /*style*/) {}
void engine_destroy_rc_style(GtkRcStyle * /*rc_style*/) {}
void engine_destroy_style(GtkStyle * /*style*/) {}

}  // namespace
}  // namespace brindle

extern "C" {

[[gnu::visibility("default")]] void theme_init(GtkThemeEngine *engine) {
  using namespace brindle;
  engine->parse_rc_style = engine_parse_rc_style;
  engine->merge_rc_style = engine_merge_rc_style;
  engine->rc_style_to_style = engine_rc_style_to_style;
  engine->duplicate_style = engine_duplicate_style;
  engine->realize_style = engine_realize_style;
  engine->unrealize_style = engine_unrealize_style;
  engine->destroy_rc_style = engine_destroy_rc_style;
  engine->destroy_style = engine_destroy_style;
  engine->set_background = nullptr;
}

[[gnu::visibility("default")]] void theme_exit(void) {}

}  // extern "C"
