/*
 * Builds an off-screen framebuffer from a colour texture and an optional depth renderbuffer, and
 * rebuilds it whole when its size or its need for depth changes. After a failed Resize nothing is
 * held: the ids and the size are 0. The OpenGL context must be current for these calls, the
 * destructor included.
 */
#include "engine/desktop/gl_framebuffer.h"

#include "engine/desktop/gl_textures.h"

namespace engine::desktop {

GlFramebuffer::~GlFramebuffer() {
  Release();
}

void GlFramebuffer::Release() {
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  if (texture_) glDeleteTextures(1, &texture_);
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  depth_ = texture_ = framebuffer_ = 0;
  size_ = glm::ivec2(0);
}

bool GlFramebuffer::Resize(glm::ivec2 size, bool with_depth) {
  // The same shape again keeps the picture's pixels.
  if (size == size_ && with_depth == with_depth_ && framebuffer_ != 0) return true;
  Release();
  with_depth_ = with_depth;
  if (size.x <= 0 || size.y <= 0) return false;
  texture_ = MakeRgbaTexture(size, nullptr, GL_LINEAR, GL_CLAMP_TO_EDGE);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
  if (with_depth) {
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  }
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  // Leaves the default framebuffer bound, whichever was bound before, so callers Bind before they
  // draw.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) {
    Release();
    return false;
  }
  size_ = size;
  return true;
}

void GlFramebuffer::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size_.x, size_.y);
}

}  // namespace engine::desktop
