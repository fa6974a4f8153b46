/*
 * Draws a set of letters, packs them into one grey picture and writes it with a JSON file that
 * tells where each letter sits and how it is spaced. Each letter becomes a DistanceGlyph and then
 * a PackedRect at the same index, and that shared index ties pixels to metrics. The picture is
 * written before the metrics, and a failed step ends the work with false.
 */
#include "glyph_atlas.h"

#include <algorithm>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "atlas_packer.h"
#include "engine/text/line_break.h"
#include "glyph_source.h"
#include "png_writer.h"

namespace glyphs {

namespace {

// Letters that kern: everything not drawn in the wide grid.
std::vector<char32_t> KerningLetters(const std::set<char32_t>& letters) {
  std::vector<char32_t> out;
  // The pair loop in WriteAtlas grows with the square of this list: 94 letters already mean 8836
  // calls of Kerning.
  for (char32_t c : letters)
    if (!engine::text::IsWide(c) && c != U' ') out.push_back(c);
  return out;
}

}  // namespace

bool WriteAtlas(const AtlasSettings& atlas, const std::set<char32_t>& letters,
                const std::string& dir, std::string* error) {
  GlyphSource source;
  if (!source.Open(atlas.language, atlas.em_pixels, atlas.spread, error)) return false;
  std::vector<DistanceGlyph> drawn;
  std::vector<char32_t> missing;
  for (char32_t c : letters) {
    if (auto g = source.Draw(c))
      drawn.push_back(std::move(*g));
    else
      missing.push_back(c);
  }
  // One letter without a font fails the whole atlas, before either file is written.
  if (!missing.empty()) {
    if (error) *error = "no font has the letter U+" + std::to_string(missing.front());
    return false;
  }
  std::vector<PackedRect> rects;
  for (const DistanceGlyph& g : drawn) rects.push_back({g.width, g.height, 0, 0});
  const int height = PackRows(rects, atlas.width);
  // Zero stands for far outside an outline, so the gaps between letters read as empty.
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(atlas.width) * height, 0);
  // Copies row by row: in an atlas 1024 wide, row 3 of a letter at x 10, y 20 starts at 23 * 1024
  // + 10 = 23562.
  for (std::size_t i = 0; i < drawn.size(); ++i)
    for (int y = 0; y < drawn[i].height; ++y)
      std::copy_n(
          drawn[i].distances.begin() + static_cast<std::ptrdiff_t>(y) * drawn[i].width,
          drawn[i].width,
          pixels.begin() + static_cast<std::ptrdiff_t>(rects[i].y + y) * atlas.width + rects[i].x);

  const std::string base = "glyphs-" + atlas.language;
  if (!WriteGreyPng(dir + "/" + base + ".png", atlas.width, height, pixels, error)) return false;

  nlohmann::json metrics;
  metrics["language"] = atlas.language;
  metrics["atlas"] = "Fonts/" + base;
  metrics["atlas_width"] = atlas.width;
  metrics["atlas_height"] = height;
  metrics["em_pixels"] = atlas.em_pixels;
  metrics["spread"] = atlas.spread;
  // Room for Latin descenders below the face's own descent.
  const float descent = std::max(source.descent(), 0.2f);
  metrics["ascent"] = source.ascent();
  metrics["descent"] = descent;
  // An ascent of 0.88 and a descent raised from 0.12 to 0.2 give a line of 1.2 ems.
  metrics["line_height"] = source.ascent() + descent + 0.12f;
  nlohmann::json list = nlohmann::json::array();
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    const DistanceGlyph& g = drawn[i];
    // The fields have no names in the JSON, so their order here is the format.
    list.push_back({static_cast<std::uint32_t>(g.code), g.advance, g.left, g.top, rects[i].x,
                    rects[i].y, g.width, g.height});
  }
  metrics["glyphs"] = list;
  nlohmann::json pairs = nlohmann::json::array();
  const std::vector<char32_t> kerning = KerningLetters(letters);
  // Kerning depends on the order of the letters, so (a, b) and (b, a) are asked separately.
  for (char32_t a : kerning)
    for (char32_t b : kerning)
      if (const float k = source.Kerning(a, b); k != 0.0f)
        pairs.push_back({static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b), k});
  metrics["kerning"] = pairs;
  std::ofstream out(dir + "/" + base + ".json");
  out << metrics.dump();
  if (!out) {
    if (error) *error = "cannot write " + dir + "/" + base + ".json";
    return false;
  }
  return true;
}

}  // namespace glyphs
