#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/desktop/gl_api.h"
#include "engine/desktop/gl_program.h"
#include "engine/desktop/pixel_region.h"

namespace engine::desktop {

struct GlTexture;
struct TextQuads;

// The overlay's rectangles, pictures and texts as quads in one vertex
// buffer, filled once a frame and drawn in their order with one draw call
// for each run of quads that can share the textures: texts are letters of
// the glyph atlas, which shares a page with the pictures, and plain
// rectangles need none, so only a change of texture (another page, a
// camera's picture) starts a new run.
class GlOverlayBatch {
 public:
  GlOverlayBatch() = default;
  GlOverlayBatch(const GlOverlayBatch&) = delete;
  GlOverlayBatch& operator=(const GlOverlayBatch&) = delete;
  ~GlOverlayBatch();

  // Needs the device's context; false with `error` set when the shader
  // cannot be built.
  bool Init(GlDialect dialect, std::string* error);

  // Starts a new overlay; the storage of the last one is reused.
  void Clear();
  // Quads wholly outside these pixels (origin at the bottom left) are left
  // out; until told, none is.
  void set_bounds(glm::vec2 min, glm::vec2 max) {
    bounds_min_ = min;
    bounds_max_ = max;
  }
  // A rectangle of `size` pixels at `min` (origin at the bottom left): the
  // picture tinted by `colour`, or plain `colour` without a picture.
  void AddRect(glm::vec2 min, glm::vec2 size, glm::vec4 colour, const GlTexture* picture);
  // A text whose picture's top left corner would be at `top_left` (whole
  // pixels keep the letters where a drawn picture of the text puts them),
  // its letters from `glyphs` (GlTextures::GlyphAtlas).
  void AddText(const TextQuads& text, const GlTexture& glyphs, glm::vec2 top_left,
               glm::vec4 colour);
  // Sends the quads to the device; once after the last Add. Quads the same
  // as the last ones sent (the same pictures in the same places) are not sent
  // again: first_changed() is the first quad that differs from the last
  // ones (quads() when none does).
  void Upload();
  int first_changed() const { return first_changed_; }
  bool changed() const { return changed_; }
  // The pixels the last Upload's quads may show differently from the ones
  // sent before them: where every quad that came, went, moved or changed was
  // and is. Empty when none did.
  const PixelRegion& changed_region() const { return changed_region_; }
  int quads() const { return static_cast<int>(vertices_.size() / 4); }
  // Draws quads `first` to `last` (all unless told) with blending onto a
  // picture of `screen` pixels, moved by `shift` pixels. Returns the draw
  // calls made.
  int Draw(glm::ivec2 screen, glm::vec2 shift = glm::vec2(0.0f), int first = 0, int last = -1);
  // Whether the last quad covers every pixel of `screen` moved by `shift`
  // wholly (an opaque picture or plain colour, its colour not see-through).
  bool LastCovers(glm::ivec2 screen, glm::vec2 shift) const;
  // Drops every quad but the last (they are hidden under it).
  void KeepOnlyLast();

  bool empty() const { return runs_.empty(); }
  int runs() const { return static_cast<int>(runs_.size()); }

 private:
  struct Vertex {
    float x, y, u, v;
    float r, g, b, a;
    // 1 for a letter; the picture's weight; the letter's coverage rule.
    float text, picture, coverage_scale, coverage_offset;
  };
  struct Run {
    GLuint picture = 0;  // 0: none yet, any picture may join
    int first_quad = 0;
    int quads = 0;
    bool operator==(const Run&) const = default;
  };
  // False for a quad left out.
  bool AddQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uv_min, glm::vec2 uv_max, glm::vec4 colour,
               const float kind[4], GLuint picture);
  // The pixels quad `quad` of `vertices` touches.
  static PixelRect QuadRect(const std::vector<Vertex>& vertices, std::size_t quad);
  PixelRegion ChangedRegion() const;

  // Runs of plain colour only are drawn by a program that reads no texture.
  GlProgram program_;
  GlProgram plain_program_;
  GLint screen_ = -1, shift_ = -1;
  GLint plain_screen_ = -1, plain_shift_ = -1;
  bool last_opaque_ = false;
  glm::vec2 bounds_min_{-1e30f};
  glm::vec2 bounds_max_{1e30f};
  GLuint vao_ = 0, vbo_ = 0, ibo_ = 0, blank_ = 0;
  std::size_t vbo_capacity_ = 0;  // vertices
  std::size_t index_quads_ = 0;   // quads the index buffer holds
  std::vector<Vertex> vertices_;
  std::vector<GLuint> pictures_;  // each quad's texture, 0 for plain colour
  std::vector<std::uint32_t> indices_;
  std::vector<Run> runs_;
  // What the device holds: the last quads sent.
  std::vector<Vertex> shown_vertices_;
  std::vector<GLuint> shown_pictures_;
  std::vector<Run> shown_runs_;
  int first_changed_ = 0;
  bool changed_ = true;
  PixelRegion changed_region_;
};

}  // namespace engine::desktop
