#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/desktop/fonts.h"
#include "engine/desktop/gl_api.h"
#include "engine/desktop/gl_framebuffer.h"
#include "engine/desktop/gl_picture_pages.h"

struct SDL_Surface;

namespace engine {
class World;
}

namespace engine::desktop {

struct GlTexture {
  GLuint id = 0;
  glm::ivec2 size{0};
  bool bottom_up = false;  // rows from the bottom, as the device renders them
  // Where the picture lies in the texture: offset and size, 0 to 1.
  glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};
  bool opaque = false;  // every pixel fully covers what is below it
  // A text's picture: its laid-out block sits `padding` pixels inside it.
  int padding = 0;
  glm::vec2 block{0.0f};
};

// A text laid out for drawing straight from the glyph atlas: a quad for each
// letter, in the pixels of the picture the text would be drawn into (y down,
// the block `padding` pixels inside it), with its place in the atlas.
struct TextQuads {
  struct Quad {
    glm::vec2 min{0.0f}, max{0.0f};        // picture pixels
    glm::vec2 uv_min{0.0f}, uv_max{0.0f};  // atlas, 0 to 1
  };
  std::vector<Quad> quads;
  glm::ivec2 size{0};  // the picture's
  int padding = 0;
  glm::vec2 block{0.0f};
  // Coverage from the atlas's sample s (0 to 1): clamp(s * scale + offset).
  float coverage_scale = 0.0f;
  float coverage_offset = 0.0f;
};

// A texture of RGBA pixels (none for one that is drawn into), filtered and
// wrapped as told.
GLuint MakeRgbaTexture(glm::ivec2 size, const std::uint8_t* rgba, GLint filter, GLint wrap);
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
  // The same text as letters of the glyph atlas; nullptr for an empty text
  // or without fonts.
  const TextQuads* Glyphs(const std::string& text, const TextStyle& style);
  // The language's glyph atlas on a picture page (its distances in alpha;
  // TextQuads' atlas coordinates are within its `uv`); nullptr without fonts.
  const GlTexture* GlyphAtlas();

  // Every text picture is released (the letters changed).
  void ForgetTexts();
  // Once a frame: texts that were not asked for lately are released.
  void EndFrame();

 private:
  struct CachedText {
    GlTexture texture;
    long long last_used = 0;
  };
  struct CachedGlyphs {
    TextQuads quads;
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
  std::unordered_map<std::string, CachedGlyphs> glyph_texts_;
  GlPicturePages pages_;
  // Each language's atlas keeps its place on the pages once it has one.
  std::unordered_map<std::string, GlTexture> glyph_atlases_;
  std::string key_;
  long long frame_ = 0;
};

}  // namespace engine::desktop
