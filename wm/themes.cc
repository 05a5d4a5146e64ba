// brindle-wm-themes COLOURS TEMPLATES OUTDIR: the window managers' themes, drawn by the
// GTK+ 1.2 engine.
//
// Loads lib_brindle.so through the stand-in host with the theme's colours, draws the frame
// (the engine's raised box around the whole window, the title bar filled inside it) and the
// title buttons (the engine's buttons with the glyphs of glyphs.cc) on a private X server,
// and writes OUTDIR/xfwm4 (PNG parts), OUTDIR/openbox-3 (XBM glyph masks) and
// OUTDIR/metacity-1 (PNG buttons), each with its TEMPLATES/MANAGER file, @ROLE_STATE@
// replaced by the style's colour.
//
// brindle-wm-themes --sheet FILE COLOURS FONT: the preview of the frame, an active and an
// inactive window at scale 2 with titles in the X font FONT, as a PNG.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "colour_table.h"
#include "figure_image.h"
#include "frames.h"
#include "xvfb.h"

namespace {

using brindle_gtk3::Image;
using namespace brindle_wm;
using Texts = std::map<std::string, std::string>;

class Writer {
 public:
  explicit Writer(std::string dir) : dir_(std::move(dir)) {}
  bool ok() const { return error_.empty(); }
  const std::string &error() const { return error_; }

  // What `draw` leaves on a pixmap of the size, cropped to (cx, cy, cw, ch), as NAME.png.
  template <typename Draw>
  void png(const std::string &name, int width, int height, Draw draw, int cx, int cy, int cw,
           int ch) {
    Image out;
    if (ok() && brindle_gtk3::capture(name, width, height, false, draw, cx, cy, cw, ch, &out,
                                      &error_))
      brindle_gtk3::write_png(dir_ + "/" + name + ".png", out, &error_);
  }

  // A glyph as an X bitmap, NAME.xbm, one pixel wider and taller than the glyph: Openbox
  // centres the mask on a button of its own size, and the pressed glyph is the same mask
  // with the glyph one pixel right and down (`shift` 1).
  void xbm(const std::string &name, Glyph glyph, int shift, GtkStyle *style) {
    const auto glyph_at = [&](int dx) {
      return [&, dx](GdkPixmap *pix) {
        gdk_draw_rectangle(pix, style->white_gc, TRUE, 0, 0, kButtonWidth, kButtonHeight);
        draw_glyph(pix, style->black_gc, glyph, dx, dx);
      };
    };
    Image plain, out;
    if (!ok() ||
        !brindle_gtk3::capture(name, kButtonWidth, kButtonHeight, false, glyph_at(0), 0, 0,
                               kButtonWidth, kButtonHeight, &plain, &error_))
      return;
    const auto ink = [&](int x, int y) {
      return (plain.argb[static_cast<std::size_t>(y * kButtonWidth + x)] & 0xffffff) == 0;
    };
    int left = kButtonWidth, top = kButtonHeight, right = 0, bottom = 0;
    for (int y = 0; y < kButtonHeight; ++y)
      for (int x = 0; x < kButtonWidth; ++x)
        if (ink(x, y)) {
          left = std::min(left, x), right = std::max(right, x);
          top = std::min(top, y), bottom = std::max(bottom, y);
        }
    const int width = right - left + 2, height = bottom - top + 2;
    if (!brindle_gtk3::capture(name, kButtonWidth, kButtonHeight, false, glyph_at(shift), left,
                               top, width, height, &out, &error_))
      return;
    std::string text = "#define " + name + "_width " + std::to_string(width) + "\n#define " +
                       name + "_height " + std::to_string(height) + "\nstatic unsigned char " +
                       name + "_bits[] = {";
    char byte[8];
    for (int y = 0; y < height; ++y)
      for (int x0 = 0; x0 < width; x0 += 8) {
        unsigned bits = 0;
        for (int x = x0; x < x0 + 8 && x < width; ++x)
          if ((out.argb[static_cast<std::size_t>(y * width + x)] & 0xffffff) == 0)
            bits |= 1u << (x - x0);
        std::snprintf(byte, sizeof byte, "%s0x%02x", y + x0 == 0 ? "\n  " : ", ", bits);
        text += byte;
      }
    file(name + ".xbm", text + " };\n");
  }

  void file(const std::string &name, const std::string &text) {
    if (!ok()) return;
    std::ofstream out(dir_ + "/" + name);
    out << text;
    if (!out) error_ = dir_ + "/" + name + ": cannot be written";
  }

 private:
  std::string dir_;
  std::string error_;
};

// ---- xfwm4 ------------------------------------------------------------------------------

// The frame's parts as xfwm4 names them, cut from a frame of kSample x kSample: corners,
// and one tile of each edge and of the title.
Texts write_xfwm4(Writer &w, GtkStyle *style) {
  constexpr int kSample = 40, kTile = 4, kMid = 16;
  const struct {
    const char *name;
    int x, y, width, height;
  } parts[] = {
      {"top-left", 0, 0, kBorder, kTop},
      {"top-right", kSample - kBorder, 0, kBorder, kTop},
      {"left", 0, kTop, kBorder, kTile},
      {"right", kSample - kBorder, kTop, kBorder, kTile},
      {"bottom-left", 0, kSample - kBorder, kBorder, kBorder},
      {"bottom", kMid, kSample - kBorder, kTile, kBorder},
      {"bottom-right", kSample - kBorder, kSample - kBorder, kBorder, kBorder},
  };
  for (bool active : {true, false}) {
    const std::string st = active ? "-active" : "-inactive";
    const auto frame = [&](GdkPixmap *pix) { draw_frame(style, pix, 0, 0, kSample, kSample, active); };
    for (const auto &p : parts) w.png(p.name + st, kSample, kSample, frame, p.x, p.y, p.width, p.height);
    for (int n = 1; n <= 5; ++n)
      w.png("title-" + std::to_string(n) + st, kSample, kSample, frame, kMid, 0, kTile, kTop);
  }
  // A button's image is the title's height, the button on the title; the close button
  // keeps a gap of title on its left.
  for (const ButtonKind &b : kButtonKinds)
    for (const ButtonLook &look : kButtonLooks) {
      if (b.xfwm4 == nullptr) continue;
      const int gap = b.glyph == Glyph::close ? kCloseGap : 0;
      const int x = kBorder + kCloseGap;
      w.png(std::string(b.xfwm4) + "-" + look.name, kSample, kSample, [&](GdkPixmap *pix) {
        draw_frame(style, pix, 0, 0, kSample, kSample, look.press != Press::inactive);
        draw_button(style, pix, x, kButtonTop, b, look.press);
      }, x - gap, 0, kButtonWidth + gap, kTop);
    }
  return {};
}

// ---- Metacity and Marco --------------------------------------------------------------

// The frame's corners and a tile of each edge, 4 x 4, which the theme's draw ops lay
// around the window; the buttons alone, 16 x 14, on the title. A maximised window's
// style shows the restore glyph on its maximise button.
Texts write_metacity(Writer &w, GtkStyle *style) {
  constexpr int kSample = 40, kMid = 16, kFar = kSample - kBorder;
  const struct {
    const char *name;
    int x, y;
  } parts[] = {{"top-left", 0, 0},     {"top", kMid, 0},          {"top-right", kFar, 0},
               {"left", 0, kMid},      {"right", kFar, kMid},     {"bottom-left", 0, kFar},
               {"bottom", kMid, kFar}, {"bottom-right", kFar, kFar}};
  const auto frame = [&](GdkPixmap *pix) { draw_frame(style, pix, 0, 0, kSample, kSample, true); };
  for (const auto &p : parts)
    w.png(std::string("frame-") + p.name, kSample, kSample, frame, p.x, p.y, kBorder, kBorder);
  // Marco's button states, and the image each shows on a focused and an unfocused frame.
  const struct {
    const char *state, *focused, *unfocused;
  } states[] = {{"normal", "active", "inactive"},
                {"prelight", "prelight", "inactive"},
                {"pressed", "pressed", "pressed"}};
  Texts texts;
  for (const ButtonKind &b : kButtonKinds) {
    for (const ButtonLook &look : kButtonLooks) {
      const std::string name = std::string(b.metacity) + "-" + look.name;
      w.png(name, kSample, kSample, [&](GdkPixmap *pix) {
        draw_frame(style, pix, 0, 0, kSample, kSample, look.press != Press::inactive);
        draw_button(style, pix, kBorder, kButtonTop, b, look.press);
      }, kBorder, kButtonTop, kButtonWidth, kButtonHeight);
      texts["button_ops"] += "<draw_ops name=\"" + name + "\"><image filename=\"" + name +
                             ".png\" x=\"0\" y=\"0\" width=\"object_width\" "
                             "height=\"object_height\"/></draw_ops>\n";
    }
    const bool restore = b.glyph == Glyph::restore;
    const std::string function = restore ? "maximize" : b.metacity;
    for (const auto &s : states)
      for (const bool focused : {true, false})
        texts[std::string("buttons_") + (focused ? "focused" : "unfocused") +
              (restore ? "_maximized" : "")] +=
            "  <button function=\"" + function + "\" state=\"" + s.state + "\" draw_ops=\"" +
            b.metacity + "-" + (focused ? s.focused : s.unfocused) + "\"/>\n";
  }
  return texts;
}

// ---- Openbox -------------------------------------------------------------------------

// Openbox draws its buttons' bevels itself and lays a mask of the glyph on them.
Texts write_openbox(Writer &w, GtkStyle *style) {
  for (const ButtonKind &b : kButtonKinds) {
    if (b.openbox == nullptr) continue;
    w.xbm(b.openbox, b.glyph, 0, style);
    w.xbm(std::string(b.openbox) + "_pressed", b.glyph, 1, style);
  }
  return {};
}

// ---- The text files ------------------------------------------------------------------

// TEMPLATE with every @ROLE_STATE@ (and @black@, @white@) as the style's #rrggbb, and
// every other @NAME@ as the text `texts` has for it.
std::string filled(const std::string &text, GtkStyle *style, const Texts &texts,
                   std::string *error) {
  std::string out;
  static const std::regex name("@([a-z_]+)@");
  std::size_t last = 0;
  for (auto m = std::sregex_iterator(text.begin(), text.end(), name); m != std::sregex_iterator();
       ++m) {
    const std::string key = (*m)[1];
    const std::optional<std::uint32_t> c = brindle_gtk3::named_colour(style, key);
    char hex[8];
    if (c) std::snprintf(hex, sizeof hex, "#%06x", *c);
    const auto given = texts.find(key);
    if (!c && given == texts.end()) {
      *error = "nothing to put for @" + key + "@";
      return {};
    }
    out += text.substr(last, static_cast<std::size_t>(m->position()) - last) +
           (c ? std::string(hex) : given->second);
    last = static_cast<std::size_t>(m->position() + m->length());
  }
  return out + text.substr(last);
}

bool write_theme(const std::string &templates, const std::string &dir, GtkStyle *style,
                 std::string *error) {
  const struct {
    const char *folder, *file;
    Texts (*images)(Writer &, GtkStyle *);
  } managers[] = {{"xfwm4", "themerc", write_xfwm4},
                  {"openbox-3", "themerc", write_openbox},
                  {"metacity-1", "metacity-theme-3.xml", write_metacity}};
  for (const auto &m : managers) {
    const std::string out = dir + "/" + m.folder;
    std::error_code made;
    std::filesystem::remove_all(out, made);
    std::filesystem::create_directories(out, made);
    const std::string source = templates + "/" + m.folder + "/" + m.file;
    std::ifstream in(source);
    std::stringstream text;
    text << in.rdbuf();
    if (made || !in) {
      *error = made ? out + ": " + made.message() : source + ": cannot be read";
      return false;
    }
    Writer w(out);
    const std::string theme = filled(text.str(), style, m.images(w, style), error);
    if (theme.empty()) return false;
    w.file(m.file, theme);
    if (!w.ok()) {
      *error = w.error();
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char **argv) {
  const bool sheet = argc == 5 && std::string(argv[1]) == "--sheet";
  if (argc != 4 && !sheet) {
    std::fprintf(stderr, "usage: %s COLOURS TEMPLATES OUTDIR\n       %s --sheet FILE COLOURS FONT\n",
                 argv[0], argv[0]);
    return 2;
  }
  std::vector<brindle_gtk3::Colour> colours;
  std::string error;
  brindle::Xvfb xvfb;
  brindle_gtk3::Theme theme;
  host::LogCapture log;
  bool ok = brindle_gtk3::read_table(argv[sheet ? 3 : 1], &colours, &error) &&
            xvfb.start(&error) && host::open_display(xvfb.display().c_str(), &error) &&
            brindle_gtk3::load_theme(BRINDLE_ENGINE_DIR, colours, &theme, &error);
  if (ok)
    ok = sheet ? write_sheet(argv[2], theme.main, argv[4], &error)
               : write_theme(argv[2], argv[3], theme.main, &error);
  for (const host::LogCapture::Message &m : log.messages()) {
    error += (error.empty() ? "" : "\n") + m.domain + ": " + m.text;
    ok = false;
  }
  if (!ok) std::fprintf(stderr, "%s\n", error.c_str());
  brindle_gtk3::unload_theme(&theme);
  host::close_display();
  xvfb.stop();
  return ok ? 0 : 1;
}
