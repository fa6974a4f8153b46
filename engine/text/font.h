#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine::text {

// One glyph of a font's atlas. Advances are in ems (multiples of the font
// size); the picture is a rectangle of the atlas, in atlas pixels, placed
// `left` right of the pen and `top` above the baseline.
struct Glyph {
  char32_t code = 0;
  float advance = 0.0f;
  float left = 0.0f;
  float top = 0.0f;
  int x = 0, y = 0, width = 0, height = 0;
};

// The metrics of one language's glyph atlas, made at build time by
// tuvrel-glyphs: every glyph the language's texts need, the kerning pairs of
// its letters, and the atlas picture's name. The atlas holds signed distances
// to the outline (128 on it, more inside), `spread` atlas pixels to each side,
// drawn at `em_pixels` pixels per em.
class Font {
 public:
  // Reads the metrics file; no value, with `error` naming what is wrong,
  // when it is not one.
  static std::optional<Font> Parse(const std::string& json, std::string* error);

  const Glyph* Find(char32_t code) const;
  // Extra advance between two letters, in ems (negative: closer).
  float Kerning(char32_t first, char32_t second) const;

  std::string language;
  std::string atlas;  // the picture's resource name
  int atlas_width = 0;
  int atlas_height = 0;
  int em_pixels = 0;
  float spread = 0.0f;
  float ascent = 0.0f;       // ems above the baseline
  float descent = 0.0f;      // ems below it
  float line_height = 0.0f;  // ems from one baseline to the next

  // Sorted by code; kerning by (first << 32 | second).
  std::vector<Glyph> glyphs;
  struct Pair {
    std::uint64_t codes;
    float value;
  };
  std::vector<Pair> kerning;
};

}  // namespace engine::text
