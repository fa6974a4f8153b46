#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/text/font.h"

namespace engine::text {

enum class Align { Left, Center, Right };

// What a piece of text looks like.
struct TextStyle {
  float font_size = 32.0f;  // pixels per em
  // Extra space after each wide (Han, kana, Hangul) letter, in hundredths of
  // the font size; Latin letters keep their own spacing.
  float spacing = 0.0f;
  Align align = Align::Center;
};

// How a text fits its box, tried in this order: the font shrinks down to
// `min_font_size`, the lines wrap at the box's width, the box grows up to
// `max_height`, and only at the very last the text is cut with "…".
struct TextFit {
  float min_font_size = 0.0f;  // pixels; 0: three quarters of the font size
  bool wrap = true;
  float max_height = 0.0f;  // pixels the box may grow to; 0 or less: it keeps its height
  bool ellipsis = true;
};

struct PlacedGlyph {
  char32_t code = 0;
  const Glyph* glyph = nullptr;  // none for a letter the font lacks
  float x = 0.0f;                // the pen, from the block's left edge
  float baseline = 0.0f;         // from the block's top edge, downwards
};

struct TextLine {
  std::size_t first = 0;  // into TextBlock::glyphs
  std::size_t count = 0;
  float width = 0.0f;
};

// A text laid out in lines, in pixels, with its top left at (0, 0) and y
// going down; lines aligned inside the block's width.
struct TextBlock {
  float font_size = 0.0f;
  std::vector<PlacedGlyph> glyphs;
  std::vector<TextLine> lines;
  glm::vec2 size{0.0f};     // the widest line, the lines' height
  float box_height = 0.0f;  // the box's height, more than asked when it grew
  bool shrunk = false;
  bool wrapped = false;  // more lines than the text's own "\n" make
  bool grown = false;
  bool cut = false;        // ended with "…"
  bool overflow = false;   // wider or taller than the box even so
  std::u32string missing;  // letters the font has no glyph for
};

// The text in lines of at most `wrap_width` pixels where it may break
// (0: only at "\n"), at one size.
TextBlock LayoutText(const Font& font, const std::u32string& text, const TextStyle& style,
                     float wrap_width);

// The text fitted into a box of `box` pixels by the rules of `fit`.
TextBlock FitText(const Font& font, const std::string& utf8, const TextStyle& style,
                  const TextFit& fit, glm::vec2 box);

// The smallest font size `fit` allows for `style`.
float MinFontSize(const TextStyle& style, const TextFit& fit);

}  // namespace engine::text
