/*
 * Loads a glyph atlas, its metrics from JSON and its distances from a PNG, and turns texts into
 * layouts and pictures with it. Open must succeed first; until then Layout and Render give back
 * empty results. Render goes through Layout and rasterises what that returns with the same font,
 * so a measured text and a drawn one agree.
 */
#include "engine/desktop/fonts.h"

#include <algorithm>

#include "engine/resources.h"
#include "engine/text/utf8.h"

namespace engine::desktop {

namespace {

// Writes font and atlas only after each check has passed, so Open can try English with the same
// two objects after a failure.
bool LoadAtlas(const Resources& resources, const std::string& language, text::Font& font,
               text::AtlasImage& atlas, std::string* error) {
  const std::string name = "Fonts/glyphs-" + language;
  std::string problem;
  auto json = resources.LoadText(name + ".json", &problem);
  if (!json) {
    if (error) *error = problem;
    return false;
  }
  auto parsed = text::Font::Parse(*json, &problem);
  if (!parsed) {
    if (error) *error = name + ".json: " + problem;
    return false;
  }
  auto file = resources.Find(parsed->atlas, {".png"});
  RgbaPicture picture;
  if (!file || !ReadPictureFile(file->string(), &picture, &problem)) {
    if (error)
      *error = "the glyph atlas \"" + parsed->atlas + "\" cannot be read" +
               (problem.empty() ? "" : ": " + problem);
    return false;
  }
  if (picture.size != glm::ivec2(parsed->atlas_width, parsed->atlas_height)) {
    if (error) *error = "the glyph atlas \"" + parsed->atlas + "\" is not the size its metrics say";
    return false;
  }
  atlas.width = picture.size.x;
  atlas.height = picture.size.y;
  atlas.distances.resize(static_cast<std::size_t>(atlas.width) * atlas.height);
  for (std::size_t i = 0; i < atlas.distances.size(); ++i)
    atlas.distances[i] = picture.rgba[i * 4];  // grey: red holds it
  font = std::move(*parsed);
  return true;
}

}  // namespace

text::Align ToLayoutAlign(TextAlign align) {
  switch (align) {
    case TextAlign::Left:
      return text::Align::Left;
    case TextAlign::Right:
      return text::Align::Right;
    default:
      return text::Align::Center;
  }
}

bool FontLibrary::Open(const Resources& resources, const std::string& language,
                       std::string* error) {
  text::Font font;
  text::AtlasImage atlas;
  std::string problem;
  std::string used = language;
  if (!LoadAtlas(resources, language, font, atlas, &problem)) {
    used = "en";
    std::string english_problem;
    if (language == "en" || !LoadAtlas(resources, "en", font, atlas, &english_problem)) {
      if (error) *error = "no glyph atlas for the texts (" + problem + ")";
      font_.reset();
      language_ = language;
      return false;
    }
    // Here error carries a warning: the call still returns true, with the English atlas loaded.
    if (error)
      *error = "no glyph atlas for \"" + language + "\" (" + problem + "): English letters only";
  }
  font_ = std::move(font);
  atlas_ = std::move(atlas);
  // The language asked for is kept, even when the English atlas serves it.
  language_ = language;
  return true;
}

text::TextBlock FontLibrary::Layout(const std::string& utf8, const TextStyle& style) const {
  if (!open() || utf8.empty()) return text::TextBlock{};
  text::TextStyle layout;
  layout.font_size = std::clamp(style.pixel_size, 2.0f, 400.0f);
  layout.spacing = style.spacing;
  layout.align = ToLayoutAlign(style.align);
  // Both sides of the box must be positive for fitting; a box of 300 by 0 counts as none, and the
  // text keeps its clamped size.
  if (style.box.x > 0.0f && style.box.y > 0.0f)
    return text::FitText(*font_, utf8, layout, style.fit, style.box);
  return text::LayoutText(*font_, text::DecodeUtf8(utf8), layout, 0.0f);
}

RgbaPicture FontLibrary::Render(const std::string& utf8, const TextStyle& style,
                                text::TextBlock* block) {
  RgbaPicture picture;
  if (!open() || utf8.empty()) return picture;
  const text::TextBlock laid = Layout(utf8, style);
  const text::TextBitmap bitmap = text::RasterizeText(laid, *font_, atlas_, style.bold);
  // Handed over before the bitmap is checked, so a caller still gets the layout of a text that
  // leaves nothing to draw. For an empty text block stays untouched.
  if (block) *block = laid;
  if (bitmap.width <= 0 || bitmap.height <= 0) return picture;
  picture.size = glm::ivec2(bitmap.width, bitmap.height);
  // All four channels start at 255; the loop then puts the coverage into each fourth byte.
  picture.rgba.assign(bitmap.alpha.size() * 4, 255);
  for (std::size_t i = 0; i < bitmap.alpha.size(); ++i) picture.rgba[i * 4 + 3] = bitmap.alpha[i];
  return picture;
}

}  // namespace engine::desktop
