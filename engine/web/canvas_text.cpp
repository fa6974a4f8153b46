#include "engine/web/canvas_text.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <emscripten.h>

namespace engine::web {

namespace {

// clang-format off
// Returns a malloc'd block: width and height (int32 each), then the RGBA
// rows from the top; 0 for nothing to draw.
EM_JS(std::uint8_t*, tuvrel_canvas_text, (const char* utf8, int pixels, int bold, float spacing,
                                          int wrap, int align, int pad), {
  var text = UTF8ToString(utf8);
  if (!text) return 0;
  var canvas = globalThis.tuvrelTextCanvas ||
               (globalThis.tuvrelTextCanvas = document.createElement("canvas"));
  var g = canvas.getContext("2d", {willReadFrequently: true});
  var families = {
    "ja": '"Hiragino Sans", "Noto Sans CJK JP", "Noto Sans JP", "Yu Gothic", sans-serif',
    "ko": '"Apple SD Gothic Neo", "Noto Sans CJK KR", "Noto Sans KR", "Malgun Gothic", sans-serif',
    "zh-CN": '"PingFang SC", "Noto Sans CJK SC", "Noto Sans SC", "Microsoft YaHei", sans-serif',
    "zh-TW": '"PingFang TC", "Noto Sans CJK TC", "Noto Sans TC", "Microsoft JhengHei", sans-serif'
  };
  var font = (bold ? "bold " : "") + pixels + "px " +
             (families[document.documentElement.lang] || "sans-serif");
  g.font = font;
  var letters = function(s) { return Array.from(s); };
  var width = function(s) { return g.measureText(s).width + spacing * letters(s).length; };
  // Letters between which a line may break without a space.
  var wide = /[\u1100-\u11ff\u2e80-\u9fff\uac00-\ud7af\uf900-\ufaff\uff00-\uffef]/;
  var lines = [];
  text.split("\n").forEach(function(paragraph) {
    if (wrap <= 0) { lines.push(paragraph); return; }
    var pieces = paragraph.match(/\s+|[\u1100-\u11ff\u2e80-\u9fff\uac00-\ud7af\uf900-\ufaff\uff00-\uffef][\u3001\u3002\uff0c\uff0e\uff01\uff1f\u30fc\u300d\u300f\uff09]*|[^\s\u1100-\u11ff\u2e80-\u9fff\uac00-\ud7af\uf900-\ufaff\uff00-\uffef]+/g) || [""];
    var line = "";
    pieces.forEach(function(piece) {
      var next = line + piece;
      if (line && width(next.trimEnd()) > wrap && !/^\s+$/.test(piece)) {
        lines.push(line.trimEnd());
        line = piece.trimStart();
      } else {
        line = next;
      }
    });
    lines.push(line.trimEnd());
  });
  var metrics = g.measureText("Hg\u65e5");
  var ascent = Math.ceil(metrics.fontBoundingBoxAscent || pixels * 0.95);
  var descent = Math.ceil(metrics.fontBoundingBoxDescent || pixels * 0.3);
  var lineHeight = ascent + descent;
  var widths = lines.map(width);
  var w = Math.max(1, Math.ceil(Math.max.apply(null, widths)) + 2 * pad);
  var h = Math.max(1, lineHeight * lines.length);
  canvas.width = w;
  canvas.height = h;
  g.font = font;
  g.fillStyle = "#ffffff";
  g.textBaseline = "alphabetic";
  lines.forEach(function(line, i) {
    var x = align === 0 ? pad : align === 2 ? w - pad - widths[i] : (w - widths[i]) / 2;
    var y = i * lineHeight + ascent;
    if (spacing === 0) { g.fillText(line, x, y); return; }
    letters(line).forEach(function(letter) {
      g.fillText(letter, x, y);
      x += g.measureText(letter).width + spacing;
    });
  });
  var pixelsOut = g.getImageData(0, 0, w, h).data;
  var block = _malloc(8 + pixelsOut.length);
  HEAP32[block >> 2] = w;
  HEAP32[(block >> 2) + 1] = h;
  HEAPU8.set(pixelsOut, block + 8);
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
      text.c_str(), style.pixel_size, style.bold ? 1 : 0, style.spacing_pixels, style.wrap_width,
      AlignCode(style.align), desktop::FontLibrary::Padding(style.pixel_size));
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
