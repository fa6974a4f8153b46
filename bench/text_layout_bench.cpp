// What one label costs when its text changes: fitting a text into its box and
// drawing it from the language's glyph atlas (the renderer keeps the picture
// until the text, size or box changes again).
#include <fstream>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/text/font.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_raster.h"
#include "game/core/GameDefine.h"
#include "game/text/GameText.h"

namespace {

// Parsed on first use and kept for the whole run, so neither benchmark times the parsing. A failed
// parse gives a default Font, and the benchmarks take an empty glyph list as the sign that the
// atlas is not there.
const engine::text::Font& JapaneseFont() {
  static const engine::text::Font font = [] {
    std::ifstream in(std::string(TUVREL_GENERATED_ASSET_DIR) + "/Fonts/glyphs-ja.json");
    std::stringstream json;
    json << in.rdbuf();
    std::string error;
    auto parsed = engine::text::Font::Parse(json.str(), &error);
    return parsed ? *parsed : engine::text::Font{};
  }();
  return font;
}

const std::string& Paragraph() {
  static const std::string text =
      GameText::GetText(GameText::kind::MENU_SELECT_LEVEL, GameDefine::LANG::JA);
  return text;
}

engine::text::TextStyle Style() {
  engine::text::TextStyle style;
  style.font_size = 28.0f;
  style.spacing = 12.0f;
  return style;
}

void BM_FitJapaneseParagraph(benchmark::State& state) {
  const auto& font = JapaneseFont();
  // SkipWithError does not leave the function; it makes the timed loop below run no iterations.
  if (font.glyphs.empty()) state.SkipWithError("no glyph atlas for ja: build tuvrel_glyphs");
  for (auto _ : state) {
    auto block = engine::text::FitText(font, Paragraph(), Style(), {}, {1100.0f, 130.0f});
    // Keeps the compiler from dropping the work, as nothing else uses the result.
    benchmark::DoNotOptimize(block);
  }
}
BENCHMARK(BM_FitJapaneseParagraph);

void BM_DrawJapaneseParagraph(benchmark::State& state) {
  const auto& font = JapaneseFont();
  if (font.glyphs.empty()) state.SkipWithError("no glyph atlas for ja: build tuvrel_glyphs");
  engine::text::AtlasImage atlas;
  atlas.width = font.atlas_width;
  atlas.height = font.atlas_height;
  // Every texel gets the same value, so drawing needs no atlas picture on disk. The product is
  // taken in size_t, not in int.
  atlas.distances.assign(static_cast<std::size_t>(atlas.width) * atlas.height, 100);
  // Fitted once outside the loop, so that only the drawing is timed.
  const auto block = engine::text::FitText(font, Paragraph(), Style(), {}, {1100.0f, 130.0f});
  for (auto _ : state) {
    auto bitmap = engine::text::RasterizeText(block, font, atlas, false);
    benchmark::DoNotOptimize(bitmap);
  }
}
BENCHMARK(BM_DrawJapaneseParagraph);

}  // namespace
