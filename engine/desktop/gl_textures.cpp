/*
 * Turns pictures, camera views and texts into device textures, and keeps them in maps so that each
 * is made once and then found by key. A text can be had as a picture of its own, or as quads cut
 * from the glyph atlas, which lies on the same pages as the picture resources. Lookups return
 * pointers into the maps; those to texts last only until EndFrame or ForgetTexts drops the entry.
 * Both text lookups stamp their entry with the current frame number, which EndFrame advances and
 * compares to find the unused ones. Everything that makes or deletes textures needs the GL context
 * to be current.
 */
#include "engine/desktop/gl_textures.h"

#include <algorithm>

#ifndef __EMSCRIPTEN__
#include <SDL.h>
#endif

#include "engine/desktop/picture_file.h"
#include "engine/text/text_raster.h"
#include "engine/world.h"

namespace engine::desktop {

namespace {

// Texts unused for this many frames give their pictures back.
constexpr long long kTextLifetimeFrames = 240;

// Sizes are cut to eighths, so 12.30 and 12.37 both give 98 and share the entry that was made
// first. Every field that changes the layout or the pixels has to be part of the key, or two
// styles would get each other's text.
std::string TextKey(const std::string& text, const TextStyle& s) {
  auto q = [](float v) { return std::to_string(static_cast<int>(v * 8.0f)) + ','; };
  return text + '\x1f' + q(s.pixel_size) + (s.bold ? 'b' : 'r') + ',' + q(s.spacing) +
         std::to_string(static_cast<int>(s.align)) + ',' + q(s.box.x) + q(s.box.y) +
         q(s.fit.min_font_size) + q(s.fit.max_height) + (s.fit.wrap ? 'w' : '-') +
         (s.fit.ellipsis ? 'e' : '-');
}

}  // namespace

// Leaves the new texture bound, which Text relies on. Only level 0 is filled, so `filter` must not
// be a mipmap one unless the caller makes the smaller levels.
GLuint MakeRgbaTexture(glm::ivec2 size, const std::uint8_t* rgba, GLint filter, GLint wrap) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return id;
}

// Empty input gives a texture with id 0, which callers take as "no picture".
GlTexture UploadRgba(glm::ivec2 size, const std::uint8_t* rgba, int row_pixels) {
  GlTexture texture;
  if (rgba == nullptr || size.x <= 0 || size.y <= 0) return texture;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, row_pixels);
  texture.id = MakeRgbaTexture(size, rgba, GL_LINEAR, GL_CLAMP_TO_EDGE);
  // Row length is global GL state: left set, it would skew later uploads whose rows are tightly
  // packed.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  texture.size = size;
  return texture;
}

#ifndef __EMSCRIPTEN__
GlTexture UploadSurface(SDL_Surface* surface) {
  if (surface == nullptr) return GlTexture{};
  // On little-endian machines this packed format lies in memory as the bytes R, G, B, A. The
  // converted copy is freed below, once GL has taken its pixels; `surface` stays the caller's.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
  if (rgba == nullptr) return GlTexture{};
  GlTexture texture = UploadRgba(glm::ivec2(rgba->w, rgba->h),
                                 static_cast<const std::uint8_t*>(rgba->pixels), rgba->pitch / 4);
  SDL_FreeSurface(rgba);
  return texture;
}
#endif

GlTextures::~GlTextures() {
  for (auto& [key, text] : texts_)
    if (text.texture.id) glDeleteTextures(1, &text.texture.id);
}

const GlTexture* GlTextures::Picture(World& world, const std::string& path) {
  if (path.empty()) return nullptr;
  // Camera pictures are looked up first, so one hides a picture resource of the same name.
  if (auto it = camera_pictures_.find(path); it != camera_pictures_.end())
    return &it->second.texture;
  auto it = pictures_.find(path);
  if (it == pictures_.end()) {
    GlTexture texture;
    if (auto file = world.resources().Find(path, {".png", ".jpg", ".jpeg", ""})) {
      RgbaPicture picture;
      std::string problem;
      if (ReadPictureFile(file->string(), &picture, &problem))
        texture = pages_.Add(picture);
      else
        world.Log("picture \"" + path + "\": " + problem);
    } else {
      world.Log("picture not found: \"" + path + "\" (drawn as a plain rectangle)");
    }
    // A failure is stored too, with id 0: the folders are not searched again, and a file added
    // later is not noticed.
    it = pictures_.emplace(path, texture).first;
  }
  return it->second.id != 0 ? &it->second : nullptr;
}

GlFramebuffer* GlTextures::CameraTarget(const std::string& name) {
  CameraPicture& picture = camera_pictures_[name];
  if (!picture.framebuffer) {
    picture.framebuffer = std::make_unique<GlFramebuffer>();
    picture.framebuffer->Resize(glm::ivec2(kCameraPictureSize));
    // The id and size are copied once, when the framebuffer is made; `true` marks its rows as
    // running from the bottom.
    picture.texture = {picture.framebuffer->texture(), picture.framebuffer->size(), true};
  }
  return picture.framebuffer.get();
}

const GlTexture* GlTextures::Text(const std::string& text, const TextStyle& style) {
  if (text.empty() || fonts_ == nullptr || !fonts_->open()) return nullptr;
  const std::string key = TextKey(text, style);
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    CachedText cached;
    text::TextBlock block;
    const RgbaPicture picture = fonts_->Render(text, style, &block);
    cached.texture = UploadRgba(picture.size, picture.rgba.data(), picture.size.x);
    // Three-dimensional texts are drawn from far smaller than their picture
    // (a sign across the room, each eye of the cardboard view): read between
    // halved copies instead of a few scattered pixels, which make them grainy.
    if (cached.texture.id != 0) {
      // Works on the texture that UploadRgba has just left bound, so no other bind may come
      // between.
      glGenerateMipmap(GL_TEXTURE_2D);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    }
    cached.texture.padding = text::RasterPadding(block.font_size);
    cached.texture.block = block.size;
    // Stored even if the upload gave no texture, so that a failing text is not rendered anew each
    // frame.
    it = texts_.emplace(key, cached).first;
  }
  it->second.last_used = frame_;
  return it->second.texture.id != 0 ? &it->second.texture : nullptr;
}

const TextQuads* GlTextures::Glyphs(const std::string& text, const TextStyle& style) {
  if (text.empty() || fonts_ == nullptr || !fonts_->open()) return nullptr;
  key_ = TextKey(text, style);
  auto it = glyph_texts_.find(key_);
  if (it == glyph_texts_.end()) {
    const text::Font& font = *fonts_->font();
    const text::TextBlock block = fonts_->Layout(text, style);
    CachedGlyphs cached;
    TextQuads& out = cached.quads;
    out.padding = text::RasterPadding(block.font_size);
    out.block = block.size;
    // A block of 100.2 by 20 with padding 3 gives 107 by 26.
    out.size = glm::ivec2(glm::ceil(block.size)) + 2 * out.padding;
    const text::CoverageRule rule = text::TextCoverage(font, block.font_size, style.bold);
    // The atlas holds bytes; the device samples them as 0 to 1.
    out.coverage_scale = rule.scale * 255.0f;
    out.coverage_offset = rule.offset;
    const glm::vec2 atlas(static_cast<float>(font.atlas_width),
                          static_cast<float>(font.atlas_height));
    // A letter's rectangle holds `spread` atlas pixels of distances around
    // its outline, but coverage begins only `reach` pixels from it: the quad
    // leaves out the rest (less one pixel for the smoothing), which no pixel
    // would show.
    const float reach = (128.0f + rule.offset / rule.scale) * font.spread / 128.0f;
    // Coverage reaches zero at the atlas byte -offset / scale, and 128 is the outline. With scale
    // 1/32 and offset -3.5 that byte is 112, so a spread of 8 gives a reach of 1 and an inset of
    // 6.
    const float inset = std::max(0.0f, font.spread - reach - 1.0f);
    const float scale = block.font_size / static_cast<float>(font.em_pixels);
    for (const text::PlacedGlyph& placed : block.glyphs) {
      const text::Glyph* g = placed.glyph;
      // Blanks have no rectangle; the layout has already moved the letters after them.
      if (g == nullptr || g->width == 0 || g->height == 0) continue;
      const text::GlyphBox box = text::PlaceGlyph(placed, font, block.font_size, out.padding);
      const glm::vec2 atlas_min(static_cast<float>(g->x), static_cast<float>(g->y));
      const glm::vec2 atlas_size(static_cast<float>(g->width), static_cast<float>(g->height));
      // At most a quarter is cut from each side, so small letters keep at least half: a width of
      // 10 with an inset of 6 loses 2.5 on either side.
      const glm::vec2 in = glm::min(glm::vec2(inset), atlas_size * 0.25f);
      TextQuads::Quad quad;
      // The same cut is taken from the quad, scaled to picture pixels, and from its atlas
      // rectangle, so the letter keeps its size and place.
      quad.min = glm::vec2(box.x0, box.y0) + in * scale;
      quad.max = glm::vec2(box.x1, box.y1) - in * scale;
      quad.uv_min = (atlas_min + in) / atlas;
      quad.uv_max = (atlas_min + atlas_size - in) / atlas;
      out.quads.push_back(quad);
    }
    it = glyph_texts_.emplace(key_, std::move(cached)).first;
  }
  it->second.last_used = frame_;
  // A text of blanks alone is cached without quads and gives nullptr.
  return it->second.quads.quads.empty() ? nullptr : &it->second.quads;
}

const GlTexture* GlTextures::GlyphAtlas() {
  if (fonts_ == nullptr || !fonts_->open()) return nullptr;
  // The reference is to the map's own entry, so the assignment below stores the atlas. If adding
  // it fails, the id stays 0 and the next call tries again.
  GlTexture& placed = glyph_atlases_[fonts_->font()->language];
  if (placed.id == 0) {
    // On the pictures' page, so that texts and pictures are drawn together.
    const text::AtlasImage& atlas = fonts_->atlas();
    RgbaPicture picture;
    picture.size = glm::ivec2(atlas.width, atlas.height);
    // White everywhere, with one distance byte for each pixel going into alpha.
    picture.rgba.assign(atlas.distances.size() * 4, 255);
    for (std::size_t i = 0; i < atlas.distances.size(); ++i)
      picture.rgba[i * 4 + 3] = atlas.distances[i];
    placed = pages_.Add(picture);
  }
  return placed.id != 0 ? &placed : nullptr;
}

// Invalidates the pointers that Text and Glyphs returned. The atlases and pages are kept.
void GlTextures::ForgetTexts() {
  for (auto& [key, text] : texts_)
    if (text.texture.id) glDeleteTextures(1, &text.texture.id);
  texts_.clear();
  glyph_texts_.clear();
}

void GlTextures::EndFrame() {
  ++frame_;
  for (auto it = texts_.begin(); it != texts_.end();) {
    // A text goes at the 241st call after its last use; one drawn every frame has an age of 1
    // here.
    if (frame_ - it->second.last_used > kTextLifetimeFrames) {
      // GlTexture does not free its id, so the texture must be deleted before the entry is erased.
      if (it->second.texture.id) glDeleteTextures(1, &it->second.texture.id);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
  // These entries hold only quads and no texture of their own, so erasing them is enough.
  std::erase_if(glyph_texts_, [this](const auto& entry) {
    return frame_ - entry.second.last_used > kTextLifetimeFrames;
  });
}

}  // namespace engine::desktop
