#pragma once

#include <cairo.h>

#include <string>

#include "game/core/GameDefine.h"
#include "marks.h"
#include "palette.h"

namespace tuvrel::kit {

enum class Align { kLeft, kCentre, kRight };

struct TextStyle {
  double size = 3.0;  // the font's size in millimetres
  bool bold = false;
  Align align = Align::kLeft;
  Rgb colour = ink::kText;
  // This many bytes at the start are bold (a term before its explanation).
  size_t bold_prefix = 0;
};

// Lays out and draws the kit's texts with the font that suits the language,
// wrapping lines the way the language wraps them.
class TextPainter {
 public:
  explicit TextPainter(GameDefine::LANG lang);

  const std::string& family() const { return family_; }

  // Height of `text` wrapped in `width`.
  double Measure(cairo_t* cr, const std::string& text, double width, const TextStyle& style) const;
  // Width of `text` on one line.
  double LineWidth(cairo_t* cr, const std::string& text, const TextStyle& style) const;
  // Draws `text` wrapped in `width` with its top at y; returns its height.
  double Draw(cairo_t* cr, const std::string& text, double x, double y, double width,
              const TextStyle& style) const;
  // Draws `text` centred on `centre` inside width x height, shrinking the font
  // from style.size down to min_size until it fits.
  void DrawFitted(cairo_t* cr, const std::string& text, Point centre, double width, double height,
                  TextStyle style, double min_size) const;
  // Whether `text` wrapped in `width` stays inside width x height, no word
  // sticking out.
  bool Fits(cairo_t* cr, const std::string& text, double width, double height,
            const TextStyle& style) const;
  // The largest size from style.size down to min_size at which `text` fits.
  double FittedSize(cairo_t* cr, const std::string& text, double width, double height,
                    const TextStyle& style, double min_size) const;

 private:
  struct Layout;
  void Prepare(cairo_t* cr, Layout& layout, const std::string& text, double width,
               const TextStyle& style) const;

  std::string family_;
  std::string language_;
};

// The font family of a language's texts.
std::string FontFamilyFor(GameDefine::LANG lang);
// Empty when the language's font is installed, else what to install.
std::string CheckFontFor(GameDefine::LANG lang);
// Frees the font caches (at the end of the program).
void ReleaseFonts();

}  // namespace tuvrel::kit
