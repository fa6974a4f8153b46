#pragma once

#include <algorithm>
#include <string_view>

#include "engine/text/font.h"
#include "engine/text/line_break.h"

// A font of simple numbers: Latin letters half an em wide, wide letters one
// em, a space a quarter; "AV" kerns a tenth of an em closer.
inline engine::text::Font TestFont() {
  engine::text::Font font;
  font.language = "test";
  font.atlas = "Fonts/test";
  font.atlas_width = 16;
  font.atlas_height = 16;
  font.em_pixels = 10;
  font.spread = 2.0f;
  font.ascent = 0.8f;
  font.descent = 0.2f;
  font.line_height = 1.2f;
  auto add = [&](char32_t c) {
    engine::text::Glyph g;
    g.code = c;
    g.advance = c == U' ' ? 0.25f : engine::text::IsWide(c) ? 1.0f : 0.5f;
    g.width = g.height = 4;
    font.glyphs.push_back(g);
  };
  for (char32_t c = 0x20; c < 0x7F; ++c) add(c);
  for (char32_t c :
       std::u32string_view(U"…あいうえおかきくけこっょーゲム失敗の「」、。한국어프라이버시정책"))
    add(c);
  std::sort(font.glyphs.begin(), font.glyphs.end(),
            [](const auto& a, const auto& b) { return a.code < b.code; });
  font.kerning.push_back({(std::uint64_t{U'A'} << 32) | U'V', -0.1f});
  return font;
}
