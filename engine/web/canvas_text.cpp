#include "engine/web/canvas_text.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <emscripten.h>

namespace engine::web {

namespace {

// clang-format off
// The page draws the text (tuvrelPage.drawText in web/page/tuvrel-page.js).
// Returns a malloc'd block: width and height (int32 each), then the RGBA
// rows from the top; 0 for nothing to draw.
EM_JS(std::uint8_t*, tuvrel_canvas_text, (const char* utf8, int pixels, int bold, float spacing,
                                          int wrap, int align, int pad), {
  var page = globalThis.tuvrelPage;
  var drawn = page && page.drawText(UTF8ToString(utf8), pixels, !!bold, spacing, wrap, align, pad);
  if (!drawn) return 0;
  var block = _malloc(8 + drawn.data.length);
  HEAP32[block >> 2] = drawn.width;
  HEAP32[(block >> 2) + 1] = drawn.height;
  HEAPU8.set(drawn.data, block + 8);
  return block;
});
// clang-format on

int AlignCode(TextAlign align) {
  switch (align) {
    case TextAlign::Left:
      return 0;
    case TextAlign::Right:
      return 2;
    default:
      return 1;
  }
}

}  // namespace

bool DrawTextOnCanvas(const std::string& text, const desktop::TextStyle& style,
                      desktop::RgbaPicture* picture) {
  *picture = desktop::RgbaPicture{};
  std::uint8_t* block = tuvrel_canvas_text(
      text.c_str(), static_cast<int>(style.pixel_size), style.bold ? 1 : 0,
      style.spacing * 0.01f * style.pixel_size, static_cast<int>(style.box.x),
      AlignCode(style.align), engine::text::RasterPadding(style.pixel_size));
  if (block == nullptr) return false;
  std::int32_t size[2];
  std::memcpy(size, block, sizeof(size));
  picture->size = glm::ivec2(size[0], size[1]);
  const std::size_t bytes = static_cast<std::size_t>(size[0]) * size[1] * 4;
  picture->rgba.assign(block + 8, block + 8 + bytes);
  std::free(block);
  return true;
}

}  // namespace engine::web
