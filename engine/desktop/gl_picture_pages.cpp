/*
 * Packs pictures into shared page textures shelf by shelf, left to right and then upwards from row
 * 0. Add turns away empty or short pixel data, asks Place for room on the newest page, starts
 * another page when there is none, and uploads a bordered copy there. Earlier pages are not tried
 * again, and space is not given back before the destructor, which needs the context current.
 */
#include "engine/desktop/gl_picture_pages.h"

#include <algorithm>

#include "engine/desktop/gl_textures.h"

namespace engine::desktop {

GLuint GlPicturePages::MakePage() {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, page_size_, page_size_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return id;
}

GlPicturePages::~GlPicturePages() {
  for (const Page& page : pages_) glDeleteTextures(1, &page.id);
  for (GLuint id : own_) glDeleteTextures(1, &id);
}

// Opens a new shelf when the width left is too small: on a 1024 page with shelf_x at 1000, a
// picture 104 wide goes to x 0 above the tallest of the old shelf. The page may have moved on to
// that shelf even when this returns false.
bool GlPicturePages::Place(Page& page, glm::ivec2 size, glm::ivec2* at) const {
  if (page.shelf_x + size.x > page_size_) {
    page.shelf_y += page.shelf_height;
    page.shelf_x = 0;
    page.shelf_height = 0;
  }
  if (page.shelf_y + size.y > page_size_) return false;
  *at = glm::ivec2(page.shelf_x, page.shelf_y);
  page.shelf_x += size.x;
  page.shelf_height = std::max(page.shelf_height, size.y);
  return true;
}

GlTexture GlPicturePages::Add(const RgbaPicture& picture) {
  const glm::ivec2 size = picture.size;
  if (size.x <= 0 || size.y <= 0 ||
      picture.rgba.size() < static_cast<std::size_t>(size.x) * size.y * 4)
    return GlTexture{};
  // Asked once, at the first picture. The size must then stay fixed, since every uv handed out is
  // a fraction of it.
  if (page_size_ == 0) {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    page_size_ = std::clamp(static_cast<int>(largest), 1024, kLargestPage);
  }
  bool opaque = true;
  // Looks at the alpha bytes only and stops at the first that is not 255.
  for (std::size_t i = 3; i < picture.rgba.size() && opaque; i += 4)
    opaque = picture.rgba[i] == 255;
  const glm::ivec2 outer = size + 2 * kBorder;
  if (outer.x > page_size_ || outer.y > page_size_) {
    GlTexture texture = UploadRgba(size, picture.rgba.data(), size.x);
    if (texture.id != 0) own_.push_back(texture.id);
    texture.opaque = opaque;
    return texture;
  }
  glm::ivec2 at(0);
  Page* page = pages_.empty() ? nullptr : &pages_.back();
  if (page == nullptr || !Place(*page, outer, &at)) {
    pages_.push_back(Page{MakePage()});
    page = &pages_.back();
    // Cannot fail: the page is empty and outer was checked against its size above.
    Place(*page, outer, &at);
  }
  // The picture with its edge pixels repeated around it.
  bordered_.resize(static_cast<std::size_t>(outer.x) * outer.y * 4);
  for (int y = 0; y < outer.y; ++y) {
    // Clamping repeats the edge: with a height of 50, rows 0 to 2 all read row 0, and rows 51 to
    // 53 read row 49.
    const int from_y = std::clamp(y - kBorder, 0, size.y - 1);
    for (int x = 0; x < outer.x; ++x) {
      const int from_x = std::clamp(x - kBorder, 0, size.x - 1);
      const std::uint8_t* from =
          &picture.rgba[(static_cast<std::size_t>(from_y) * size.x + from_x) * 4];
      std::copy(from, from + 4, &bordered_[(static_cast<std::size_t>(y) * outer.x + x) * 4]);
    }
  }
  glBindTexture(GL_TEXTURE_2D, page->id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, outer.x, outer.y, GL_RGBA, GL_UNSIGNED_BYTE,
                  bordered_.data());
  GlTexture texture;
  texture.id = page->id;
  texture.size = size;
  texture.opaque = opaque;
  const float page_size = static_cast<float>(page_size_);
  // Corner and extent without the border: a 100 by 50 picture placed at (0, 0) of a 1024 page gets
  // (2, 2, 100, 50) / 1024.
  texture.uv = glm::vec4(glm::vec2(at + kBorder) / page_size, glm::vec2(size) / page_size);
  return texture;
}

}  // namespace engine::desktop
