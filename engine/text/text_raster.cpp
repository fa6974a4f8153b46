/*
 * Turns laid-out text into a coverage bitmap by sampling a distance atlas at screen pixel centres.
 * RasterizeText sizes the bitmap with RasterPadding, takes one linear rule from TextCoverage for
 * the whole block, then gets a drawn letter's box from PlaceGlyph and maps the pixels inside it
 * back into the atlas for Sample. These steps must agree on one scale, font_size / em_pixels, or
 * letters and their sampled distances drift apart.
 */
#include "engine/text/text_raster.h"

#include <algorithm>
#include <cmath>

namespace engine::text {

namespace {

// Strokes of bold text are this many ems thicker on each side.
constexpr float kBoldEms = 0.022f;

float Sample(const AtlasImage& atlas, const Glyph& g, float u, float v) {
  // Bilinear, inside the glyph's own rectangle (its border is far outside).
  u = std::clamp(u - 0.5f, 0.0f, static_cast<float>(g.width - 1));
  v = std::clamp(v - 0.5f, 0.0f, static_cast<float>(g.height - 1));
  const int x0 = static_cast<int>(u);
  const int y0 = static_cast<int>(v);
  const int x1 = std::min(x0 + 1, g.width - 1);
  const int y1 = std::min(y0 + 1, g.height - 1);
  const float fx = u - static_cast<float>(x0);
  const float fy = v - static_cast<float>(y0);
  auto at = [&](int x, int y) {
    return static_cast<float>(
        atlas.distances[static_cast<std::size_t>(g.y + y) * atlas.width + (g.x + x)]);
  };
  const float top = at(x0, y0) + (at(x1, y0) - at(x0, y0)) * fx;
  const float bottom = at(x0, y1) + (at(x1, y1) - at(x0, y1)) * fx;
  return top + (bottom - top) * fy;
}

}  // namespace

int RasterPadding(float font_size) {
  return std::max(2, static_cast<int>(std::ceil(font_size * 0.2f)));
}

CoverageRule TextCoverage(const Font& font, float font_size, bool bold) {
  const float scale = font_size / static_cast<float>(font.em_pixels);
  // Distance bytes per atlas pixel, and the extra thickness in screen pixels.
  const float levels = 128.0f / font.spread;
  const float thicken = bold ? kBoldEms * font_size : 0.0f;
  CoverageRule rule;
  rule.scale = scale / levels;
  // Byte 128 gives coverage 0.5 in regular text. With em_pixels 64, spread 8 and font_size 32,
  // levels is 16, scale 0.03125 and offset -3.5: byte 112 gives 0 and byte 144 gives 1, a ramp one
  // screen pixel wide.
  rule.offset = -128.0f * rule.scale + thicken + 0.5f;
  return rule;
}

GlyphBox PlaceGlyph(const PlacedGlyph& placed, const Font& font, float font_size, int padding) {
  const float scale = font_size / static_cast<float>(font.em_pixels);
  const Glyph& g = *placed.glyph;
  GlyphBox box;
  box.x0 = static_cast<float>(padding) + placed.x + g.left * scale;
  // top counts upwards from the baseline while y runs down, hence the minus.
  box.y0 = static_cast<float>(padding) + placed.baseline - g.top * scale;
  box.x1 = box.x0 + static_cast<float>(g.width) * scale;
  box.y1 = box.y0 + static_cast<float>(g.height) * scale;
  return box;
}

TextBitmap RasterizeText(const TextBlock& block, const Font& font, const AtlasImage& atlas,
                         bool bold) {
  TextBitmap out;
  // An atlas that doesn't match the font gives a 0 x 0 bitmap, as the glyph rectangles would index
  // the wrong pixels.
  if (block.glyphs.empty() || atlas.width != font.atlas_width ||
      atlas.height != font.atlas_height ||
      atlas.distances.size() != static_cast<std::size_t>(atlas.width) * atlas.height)
    return out;
  const int pad = RasterPadding(block.font_size);
  out.width = static_cast<int>(std::ceil(block.size.x)) + 2 * pad;
  out.height = static_cast<int>(std::ceil(block.size.y)) + 2 * pad;
  out.alpha.assign(static_cast<std::size_t>(out.width) * out.height, 0);
  const float scale = block.font_size / static_cast<float>(font.em_pixels);
  const CoverageRule rule = TextCoverage(font, block.font_size, bold);
  for (const PlacedGlyph& placed : block.glyphs) {
    const Glyph* g = placed.glyph;
    if (g == nullptr || g->width == 0 || g->height == 0) continue;
    const GlyphBox box = PlaceGlyph(placed, font, block.font_size, pad);
    const int px0 = std::max(0, static_cast<int>(std::floor(box.x0)));
    const int py0 = std::max(0, static_cast<int>(std::floor(box.y0)));
    const int px1 = std::min(out.width, static_cast<int>(std::ceil(box.x1)));
    const int py1 = std::min(out.height, static_cast<int>(std::ceil(box.y1)));
    for (int py = py0; py < py1; ++py) {
      const float v = (static_cast<float>(py) + 0.5f - box.y0) / scale;
      for (int px = px0; px < px1; ++px) {
        const float u = (static_cast<float>(px) + 0.5f - box.x0) / scale;
        const float coverage =
            std::clamp(Sample(atlas, *g, u, v) * rule.scale + rule.offset, 0.0f, 1.0f);
        std::uint8_t& a = out.alpha[static_cast<std::size_t>(py) * out.width + px];
        // Boxes may overlap; keeping the larger value stops one letter's empty border from wiping
        // out its neighbour.
        a = std::max(a, static_cast<std::uint8_t>(std::lround(coverage * 255.0f)));
      }
    }
  }
  return out;
}

}  // namespace engine::text
