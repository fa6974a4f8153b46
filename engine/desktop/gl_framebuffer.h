#pragma once

#include <glm/glm.hpp>

#include "engine/desktop/gl_api.h"

namespace engine::desktop {

// An off-screen picture with a depth buffer (or without one, for pictures
// that only flat layers are drawn into): a three-dimensional view below the
// window's resolution, one eye of the cardboard view, the overlay's layer,
// or a camera's picture.
class GlFramebuffer {
 public:
  GlFramebuffer() = default;
  GlFramebuffer(const GlFramebuffer&) = delete;
  GlFramebuffer& operator=(const GlFramebuffer&) = delete;
  ~GlFramebuffer();

  // Makes it `size` pixels (again); false when the device refuses.
  bool Resize(glm::ivec2 size, bool with_depth = true);
  void Bind() const;
  GLuint framebuffer() const { return framebuffer_; }
  GLuint texture() const { return texture_; }
  glm::ivec2 size() const { return size_; }

 private:
  void Release();

  GLuint framebuffer_ = 0;
  GLuint texture_ = 0;
  GLuint depth_ = 0;
  glm::ivec2 size_{0};
  bool with_depth_ = true;
};

}  // namespace engine::desktop
