/*
 * Turns a JSON metrics file into a Font and looks glyphs and kerning up in it. Parse checks the
 * values and sorts both tables; Find and Kerning then search them by halves, so whoever changes a
 * table afterwards must keep it sorted.
 */
#include "engine/text/font.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace engine::text {

namespace {

// Widened to 64 bits before the shift, which would otherwise lose the first letter. The order
// counts: 0x41 then 0x56 gives 0x4100000056, and the reverse pair has another key.
std::uint64_t PairKey(char32_t first, char32_t second) {
  return (static_cast<std::uint64_t>(first) << 32) | second;
}

}  // namespace

std::optional<Font> Font::Parse(const std::string& text, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<Font> {
    if (error) *error = why;
    return std::nullopt;
  };
  // With exceptions off, malformed text comes back as a discarded value. A missing key or a wrong
  // type below still throws, and the catch turns it into `error`.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return fail("not a JSON object");
  Font font;
  try {
    font.language = json.at("language").get<std::string>();
    font.atlas = json.at("atlas").get<std::string>();
    font.atlas_width = json.at("atlas_width").get<int>();
    font.atlas_height = json.at("atlas_height").get<int>();
    font.em_pixels = json.at("em_pixels").get<int>();
    font.spread = json.at("spread").get<float>();
    font.ascent = json.at("ascent").get<float>();
    font.descent = json.at("descent").get<float>();
    font.line_height = json.at("line_height").get<float>();
    for (const auto& g : json.at("glyphs")) {
      if (!g.is_array() || g.size() != 8)
        return fail("a glyph is not [code, advance, left, top, x, y, w, h]");
      Glyph glyph;
      glyph.code = g[0].get<char32_t>();
      glyph.advance = g[1].get<float>();
      glyph.left = g[2].get<float>();
      glyph.top = g[3].get<float>();
      glyph.x = g[4].get<int>();
      glyph.y = g[5].get<int>();
      glyph.width = g[6].get<int>();
      glyph.height = g[7].get<int>();
      // A picture may touch the atlas edge: x 500 with width 12 passes in an atlas 512 wide, width
      // 13 does not.
      if (glyph.x < 0 || glyph.y < 0 || glyph.width < 0 || glyph.height < 0 ||
          glyph.x + glyph.width > font.atlas_width || glyph.y + glyph.height > font.atlas_height)
        return fail("glyph " + std::to_string(glyph.code) + " lies outside the atlas");
      font.glyphs.push_back(glyph);
    }
    for (const auto& k : json.at("kerning")) {
      if (!k.is_array() || k.size() != 3)
        return fail("a kerning pair is not [first, second, value]");
      font.kerning.push_back(
          {PairKey(k[0].get<char32_t>(), k[1].get<char32_t>()), k[2].get<float>()});
    }
  } catch (const nlohmann::json::exception& e) {
    return fail(e.what());
  }
  if (font.em_pixels <= 0 || font.spread <= 0.0f || font.line_height <= 0.0f)
    return fail("em_pixels, spread and line_height must be positive");
  // The file may list its glyphs and pairs in any order; the binary searches need them ascending.
  std::sort(font.glyphs.begin(), font.glyphs.end(),
            [](const Glyph& a, const Glyph& b) { return a.code < b.code; });
  std::sort(font.kerning.begin(), font.kerning.end(),
            [](const Pair& a, const Pair& b) { return a.codes < b.codes; });
  return font;
}

const Glyph* Font::Find(char32_t code) const {
  auto it = std::lower_bound(glyphs.begin(), glyphs.end(), code,
                             [](const Glyph& g, char32_t c) { return g.code < c; });
  // lower_bound gives the first code not below the wanted one, so a missing glyph lands on its
  // neighbour or the end. The pointer refers into `glyphs` and lasts only while that vector is
  // unchanged.
  return it != glyphs.end() && it->code == code ? &*it : nullptr;
}

float Font::Kerning(char32_t first, char32_t second) const {
  const std::uint64_t key = PairKey(first, second);
  auto it = std::lower_bound(kerning.begin(), kerning.end(), key,
                             [](const Pair& p, std::uint64_t k) { return p.codes < k; });
  // A pair without an entry needs no correction, hence 0.
  return it != kerning.end() && it->codes == key ? it->value : 0.0f;
}

}  // namespace engine::text
