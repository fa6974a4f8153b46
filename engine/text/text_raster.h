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

// Draws the laid-out text at its own size from the atlas's distances, each
// letter at its exact (sub-pixel) place; `bold` thickens the strokes. The
// block's (0, 0) lands at (padding, padding).
TextBitmap RasterizeText(const TextBlock& block, const Font& font, const AtlasImage& atlas,
                         bool bold);

}  // namespace engine::text
