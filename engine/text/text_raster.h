#pragma once

#include <cstdint>
#include <vector>

#include "engine/text/font.h"
#include "engine/text/text_layout.h"

namespace engine::text {

// A glyph atlas's pixels: one signed distance a byte, rows from the top.
struct AtlasImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> distances;
};

// A text drawn white: one coverage byte a pixel, rows from the top.
struct TextBitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> alpha;
};

// The empty margin around a drawn text, for letters that reach past their
// advance or below the descent.
int RasterPadding(float font_size);

// How a distance byte d of the atlas becomes a pixel's coverage, 0 to 1:
// clamp(d * scale + offset), for text of `font_size` pixels.
struct CoverageRule {
  float scale = 0.0f;
  float offset = 0.0f;
};
CoverageRule TextCoverage(const Font& font, float font_size, bool bold);

// Where a placed letter's atlas rectangle lands in the picture of its block
// (y down): min x, min y, max x, max y, for a block `padding` pixels inside.
struct GlyphBox {
  float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;
};
GlyphBox PlaceGlyph(const PlacedGlyph& placed, const Font& font, float font_size, int padding);

// Draws the laid-out text at its own size from the atlas's distances, each
// letter at its exact (sub-pixel) place; `bold` thickens the strokes. The
// block's (0, 0) lands at (padding, padding).
TextBitmap RasterizeText(const TextBlock& block, const Font& font, const AtlasImage& atlas,
                         bool bold);

}  // namespace engine::text
