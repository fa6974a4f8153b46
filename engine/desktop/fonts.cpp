#include "engine/desktop/fonts.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/resources.h"
#include "engine/text/utf8.h"

namespace engine::desktop {

namespace {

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
  SDL_Surface* surface = file ? IMG_Load(file->string().c_str()) : nullptr;
  if (surface == nullptr) {
    if (error) *error = "the glyph atlas \"" + parsed->atlas + "\" cannot be read";
    return false;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(surface);
  if (rgba == nullptr || rgba->w != parsed->atlas_width || rgba->h != parsed->atlas_height) {
    if (rgba) SDL_FreeSurface(rgba);
    if (error) *error = "the glyph atlas \"" + parsed->atlas + "\" is not the size its metrics say";
    return false;
  }
  atlas.width = rgba->w;
  atlas.height = rgba->h;
  atlas.distances.resize(static_cast<std::size_t>(rgba->w) * rgba->h);
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x)
      atlas.distances[static_cast<std::size_t>(y) * rgba->w + x] = row[x * 4];  // red
  }
  SDL_FreeSurface(rgba);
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
    if (error)
      *error = "no glyph atlas for \"" + language + "\" (" + problem + "): English letters only";
  }
  font_ = std::move(font);
  atlas_ = std::move(atlas);
  language_ = language;
  return true;
}

SDL_Surface* FontLibrary::Render(const std::string& utf8, const TextStyle& style,
                                 text::TextBlock* block) {
  if (!open() || utf8.empty()) return nullptr;
  text::TextStyle layout;
  layout.font_size = std::clamp(style.pixel_size, 2.0f, 400.0f);
  layout.spacing = style.spacing;
  layout.align = ToLayoutAlign(style.align);
  text::TextBlock laid;
  if (style.box.x > 0.0f && style.box.y > 0.0f)
    laid = text::FitText(*font_, utf8, layout, style.fit, style.box);
  else
    laid = text::LayoutText(*font_, text::DecodeUtf8(utf8), layout, 0.0f);
  const text::TextBitmap bitmap = text::RasterizeText(laid, *font_, atlas_, style.bold);
  if (block) *block = laid;
  if (bitmap.width <= 0 || bitmap.height <= 0) return nullptr;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, bitmap.width, bitmap.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) return nullptr;
  for (int y = 0; y < bitmap.height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                 y * surface->pitch);
    for (int x = 0; x < bitmap.width; ++x)
      row[x] =
          (static_cast<std::uint32_t>(bitmap.alpha[static_cast<std::size_t>(y) * bitmap.width + x])
           << 24) |
          0x00FFFFFFu;
  }
  return surface;
}

}  // namespace engine::desktop
