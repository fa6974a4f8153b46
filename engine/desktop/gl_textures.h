#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include <glm/glm.hpp>

#include "engine/desktop/fonts.h"
#include "engine/desktop/gl_api.h"
#include "engine/desktop/gl_framebuffer.h"

struct SDL_Surface;

namespace engine {
class World;
}

namespace engine::desktop {

struct GlTexture {
  GLuint id = 0;
  glm::ivec2 size{0};
  bool bottom_up = false;  // rows from the bottom, as the device renders them
  // A text's picture: its laid-out block sits `padding` pixels inside it.
  int padding = 0;
  glm::vec2 block{0.0f};
};

// A picture of the device from RGBA pixels, rows `row_pixels` apart.
GlTexture UploadRgba(glm::ivec2 size, const std::uint8_t* rgba, int row_pixels);
// An RGBA picture of the device from an SDL surface (any pixel format).
GlTexture UploadSurface(SDL_Surface* surface);

// The pictures the overlay and the scene show: picture resources from the
// asset folders, pictures that cameras render into, and rendered texts.
class GlTextures {
 public:
  // Side of the square picture a camera renders into.
  static constexpr int kCameraPictureSize = 512;

  explicit GlTextures(FontLibrary* fonts) : fonts_(fonts) {}
  GlTextures(const GlTextures&) = delete;
  GlTextures& operator=(const GlTextures&) = delete;
  ~GlTextures();

  // The picture of `path`: a camera's picture of that name, or the picture
  // resource. nullptr when there is none; that is logged once per path.
  const GlTexture* Picture(World& world, const std::string& path);
  // The picture a camera renders into (made on first use).
  GlFramebuffer* CameraTarget(const std::string& name);
  // A text fitted and drawn with `style`, white with its coverage in alpha;
  // nullptr for an empty text or without fonts.
  const GlTexture* Text(const std::string& text, const TextStyle& style);

  // Every text picture is released (the letters changed).
  void ForgetTexts();
  // Once a frame: texts that were not asked for lately are released.
  void EndFrame();

 private:
  struct CachedText {
    GlTexture texture;
    long long last_used = 0;
  };
  struct CameraPicture {
    std::unique_ptr<GlFramebuffer> framebuffer;
    GlTexture texture;
  };
  FontLibrary* fonts_;
  std::unordered_map<std::string, GlTexture> pictures_;  // id 0: not found
  std::map<std::string, CameraPicture> camera_pictures_;
  std::unordered_map<std::string, CachedText> texts_;
  long long frame_ = 0;
};

}  // namespace engine::desktop
