#include "engine/desktop/gl_textures.h"

#ifdef __EMSCRIPTEN__
#include "engine/web/canvas_text.h"
#else
#include <SDL.h>
#endif

#include "engine/desktop/picture_file.h"
#include "engine/world.h"

namespace engine::desktop {

namespace {

// Texts unused for this many frames give their pictures back.
constexpr long long kTextLifetimeFrames = 240;

std::string TextKey(const std::string& text, const TextStyle& s) {
  auto q = [](float v) { return std::to_string(static_cast<int>(v * 8.0f)) + ','; };
  return text + '\x1f' + q(s.pixel_size) + (s.bold ? 'b' : 'r') + ',' + q(s.spacing) +
         std::to_string(static_cast<int>(s.align)) + ',' + q(s.box.x) + q(s.box.y) +
         q(s.fit.min_font_size) + q(s.fit.max_height) + (s.fit.wrap ? 'w' : '-') +
         (s.fit.ellipsis ? 'e' : '-');
}

}  // namespace

GlTexture UploadRgba(glm::ivec2 size, const std::uint8_t* rgba, int row_pixels) {
  GlTexture texture;
  if (rgba == nullptr || size.x <= 0 || size.y <= 0) return texture;
  glGenTextures(1, &texture.id);
  glBindTexture(GL_TEXTURE_2D, texture.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, row_pixels);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  texture.size = size;
  return texture;
}

#ifndef __EMSCRIPTEN__
GlTexture UploadSurface(SDL_Surface* surface) {
  if (surface == nullptr) return GlTexture{};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
  if (rgba == nullptr) return GlTexture{};
  GlTexture texture = UploadRgba(glm::ivec2(rgba->w, rgba->h),
                                 static_cast<const std::uint8_t*>(rgba->pixels), rgba->pitch / 4);
  SDL_FreeSurface(rgba);
  return texture;
}
#endif

GlTextures::~GlTextures() {
  for (auto& [path, texture] : pictures_)
    if (texture.id) glDeleteTextures(1, &texture.id);
  for (auto& [key, text] : texts_)
    if (text.texture.id) glDeleteTextures(1, &text.texture.id);
}

const GlTexture* GlTextures::Picture(World& world, const std::string& path) {
  if (path.empty()) return nullptr;
  if (auto it = camera_pictures_.find(path); it != camera_pictures_.end())
    return &it->second.texture;
  auto it = pictures_.find(path);
  if (it == pictures_.end()) {
    GlTexture texture;
    if (auto file = world.resources().Find(path, {".png", ".jpg", ".jpeg", ""})) {
      RgbaPicture picture;
      std::string problem;
      if (ReadPictureFile(file->string(), &picture, &problem))
        texture = UploadRgba(picture.size, picture.rgba.data(), picture.size.x);
      else
        world.Log("picture \"" + path + "\": " + problem);
    } else {
      world.Log("picture not found: \"" + path + "\" (drawn as a plain rectangle)");
    }
    it = pictures_.emplace(path, texture).first;
  }
  return it->second.id != 0 ? &it->second : nullptr;
}

GlFramebuffer* GlTextures::CameraTarget(const std::string& name) {
  CameraPicture& picture = camera_pictures_[name];
  if (!picture.framebuffer) {
    picture.framebuffer = std::make_unique<GlFramebuffer>();
    picture.framebuffer->Resize(glm::ivec2(kCameraPictureSize));
    picture.texture = {picture.framebuffer->texture(), picture.framebuffer->size(), true};
  }
  return picture.framebuffer.get();
}

const GlTexture* GlTextures::Text(const std::string& text, const TextStyle& style) {
#ifdef __EMSCRIPTEN__
  if (text.empty() || fonts_ == nullptr) return nullptr;  // the browser draws the letters
#else
  if (text.empty() || fonts_ == nullptr || !fonts_->open()) return nullptr;
#endif
  const std::string key = TextKey(text, style);
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    CachedText cached;
    text::TextBlock block;
    const RgbaPicture picture = fonts_->Render(text, style, &block);
    cached.texture = UploadRgba(picture.size, picture.rgba.data(), picture.size.x);
    cached.texture.padding = text::RasterPadding(block.font_size);
    cached.texture.block = block.size;
    it = texts_.emplace(key, cached).first;
  }
  it->second.last_used = frame_;
  return it->second.texture.id != 0 ? &it->second.texture : nullptr;
}

void GlTextures::ForgetTexts() {
  for (auto& [key, text] : texts_)
    if (text.texture.id) glDeleteTextures(1, &text.texture.id);
  texts_.clear();
}

void GlTextures::EndFrame() {
  ++frame_;
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (frame_ - it->second.last_used > kTextLifetimeFrames) {
      if (it->second.texture.id) glDeleteTextures(1, &it->second.texture.id);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::desktop
