#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/desktop/gl_api.h"
#include "engine/desktop/picture_file.h"

namespace engine::desktop {

struct GlTexture;

// The overlay's pictures and the glyph atlas packed side by side into a few
// large textures, so that consecutive pictures and texts of the overlay
// share one and are drawn together.
// Each picture keeps a border of copies of its edge pixels, so that smooth
// sampling at its edges finds what a picture of its own would.
class GlPicturePages {
 public:
  // The side of a page: as large as the device allows, up to this.
  static constexpr int kLargestPage = 4096;
  static constexpr int kBorder = 2;

  GlPicturePages() = default;
  GlPicturePages(const GlPicturePages&) = delete;
  GlPicturePages& operator=(const GlPicturePages&) = delete;
  ~GlPicturePages();

  // The picture on a page, or in a texture of its own when it is too large
  // for one; an empty texture (id 0) for an empty picture.
  GlTexture Add(const RgbaPicture& picture);

 private:
  struct Page {
    GLuint id = 0;
    int shelf_y = 0;       // top of the open shelf
    int shelf_height = 0;  // its tallest picture so far
    int shelf_x = 0;       // where the next picture goes on it
  };
  bool Place(Page& page, glm::ivec2 size, glm::ivec2* at) const;
  GLuint MakePage();

  int page_size_ = 0;
  std::vector<Page> pages_;
  std::vector<GLuint> own_;  // the pictures too large for a page
  std::vector<std::uint8_t> bordered_;
};

}  // namespace engine::desktop
