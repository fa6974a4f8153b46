/*
 * Collects rectangles and letters as quads in drawing order, joins neighbours that can share a
 * picture into runs, and draws each run with one call. After Init, a frame goes Clear, the Add
 * calls, Upload, then Draw, which may take only a range of the quads. Upload compares the quads
 * with a copy of those last sent and leaves the buffers alone when nothing differs. The lists have
 * to stay in step: four vertices and one picture a quad, and runs that follow each other without
 * gaps.
 */
#include "engine/desktop/gl_overlay_batch.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "engine/desktop/gl_shaders.h"
#include "engine/desktop/gl_textures.h"

namespace engine::desktop {

GlOverlayBatch::~GlOverlayBatch() {
  // Init makes the buffers, the blank texture and the vertex array together once both programs are
  // built, so a zero here means there is none of them to delete.
  if (vao_ == 0) return;
  glDeleteBuffers(1, &vbo_);
  glDeleteBuffers(1, &ibo_);
  glDeleteVertexArrays(1, &vao_);
  glDeleteTextures(1, &blank_);
}

bool GlOverlayBatch::Init(GlDialect dialect, std::string* error) {
  if (!program_.Build("overlay", dialect, shaders::kOverlayVertex, shaders::kOverlayFragment,
                      error) ||
      !plain_program_.Build("plain overlay", dialect, shaders::kOverlayVertex,
                            shaders::kOverlayPlainFragment, error))
    return false;
  screen_ = program_.Uniform("u_screen");
  shift_ = program_.Uniform("u_shift");
  plain_screen_ = plain_program_.Uniform("u_screen");
  plain_shift_ = plain_program_.Uniform("u_shift");
  program_.Use();
  program_.Set("u_picture", 0);
  // Bound where a run has no picture: a unit never holds what is drawn into.
  const std::uint8_t white[4] = {255, 255, 255, 255};
  blank_ = MakeRgbaTexture(glm::ivec2(1), white, GL_NEAREST, GL_CLAMP_TO_EDGE);
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // This binding is stored in the vertex array, so Upload and Draw get the index buffer by binding
  // vao_ alone.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  const GLsizei stride = sizeof(Vertex);
  auto attribute = [&](GLuint index, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset));
  };
  attribute(0, offsetof(Vertex, x));
  attribute(1, offsetof(Vertex, r));
  attribute(2, offsetof(Vertex, text));
  glBindVertexArray(0);
  return true;
}

void GlOverlayBatch::Clear() {
  vertices_.clear();
  pictures_.clear();
  runs_.clear();
  last_opaque_ = false;
}

bool GlOverlayBatch::AddQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uv_min, glm::vec2 uv_max,
                             glm::vec4 colour, const float kind[4], GLuint picture) {
  // A quad that only touches the edge of the bounds counts as outside. The false result keeps
  // AddRect from treating a dropped quad as an opaque one on top.
  if (max.x <= bounds_min_.x || max.y <= bounds_min_.y || min.x >= bounds_max_.x ||
      min.y >= bounds_max_.y)
    return false;
  // A plain quad (picture 0) joins whatever run is open, and a run that began plain takes the
  // first picture that comes. Pictures 0, 7, 0, 9 thus give two runs: three quads with 7, then one
  // with 9.
  if (runs_.empty() ||
      (picture != 0 && runs_.back().picture != 0 && runs_.back().picture != picture))
    runs_.push_back(Run{picture, static_cast<int>(vertices_.size() / 4), 0});
  Run& run = runs_.back();
  if (picture != 0) run.picture = picture;
  ++run.quads;
  // Corners counter-clockwise from the bottom left; uv_min is the top left.
  const glm::vec2 corners[4] = {{min.x, min.y}, {max.x, min.y}, {max.x, max.y}, {min.x, max.y}};
  const glm::vec2 uvs[4] = {
      {uv_min.x, uv_max.y}, {uv_max.x, uv_max.y}, {uv_max.x, uv_min.y}, {uv_min.x, uv_min.y}};
  for (int k = 0; k < 4; ++k)
    vertices_.push_back(Vertex{corners[k].x, corners[k].y, uvs[k].x, uvs[k].y, colour.r, colour.g,
                               colour.b, colour.a, kind[0], kind[1], kind[2], kind[3]});
  pictures_.push_back(picture);
  return true;
}

PixelRect GlOverlayBatch::QuadRect(const std::vector<Vertex>& vertices, std::size_t quad) {
  // A pixel is drawn when its centre is inside: these hold every such pixel.
  const Vertex& low = vertices[quad * 4];       // the bottom left corner
  const Vertex& high = vertices[quad * 4 + 2];  // the top right one
  // Rounding outwards takes in partly covered pixels: x from 10.3 to 20.6 becomes 10 to 21.
  return PixelRect{glm::ivec2(glm::floor(glm::vec2(low.x, low.y))),
                   glm::ivec2(glm::ceil(glm::vec2(high.x, high.y)))};
}

PixelRegion GlOverlayBatch::ChangedRegion() const {
  // Where no quad changed, every pixel is drawn by the same quads in the
  // same order as before.
  const std::size_t now = vertices_.size() / 4, before = shown_vertices_.size() / 4;
  PixelRegion region;
  for (std::size_t q = 0; q < std::max(now, before); ++q) {
    if (q < now && q < before && pictures_[q] == shown_pictures_[q] &&
        std::memcmp(&vertices_[q * 4], &shown_vertices_[q * 4], 4 * sizeof(Vertex)) == 0)
      continue;
    // Both places count: a quad moved from x 0..10 to 50..60 has to appear at the new one and
    // vanish from the old one.
    if (q < now) region.Add(QuadRect(vertices_, q));
    if (q < before) region.Add(QuadRect(shown_vertices_, q));
  }
  return region;
}

void GlOverlayBatch::AddRect(glm::vec2 min, glm::vec2 size, glm::vec4 colour,
                             const GlTexture* picture) {
  if (picture == nullptr || picture->id == 0) {
    const float plain[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    // Only a quad that was really added and has full alpha counts as opaque; a textured one also
    // needs its picture marked opaque.
    last_opaque_ = AddQuad(min, min + size, glm::vec2(0.0f), glm::vec2(0.0f), colour, plain, 0) &&
                   colour.a >= 1.0f;
    return;
  }
  glm::vec2 uv_min(picture->uv.x, picture->uv.y);
  glm::vec2 uv_max = uv_min + glm::vec2(picture->uv.z, picture->uv.w);
  // A camera's picture has its rows from the bottom.
  if (picture->bottom_up) std::swap(uv_min.y, uv_max.y);
  const float textured[4] = {0.0f, 1.0f, 0.0f, 0.0f};
  last_opaque_ = AddQuad(min, min + size, uv_min, uv_max, colour, textured, picture->id) &&
                 picture->opaque && colour.a >= 1.0f;
}

// Tells whether the last quad hides the whole screen once shifted. On a screen 800 wide, a quad
// from x 0 to 800 shifted by 5 leaves the first 5 columns bare, so the answer is false.
bool GlOverlayBatch::LastCovers(glm::ivec2 screen, glm::vec2 shift) const {
  if (!last_opaque_ || vertices_.size() < 4) return false;
  const Vertex& low = vertices_[vertices_.size() - 4];   // the bottom left corner
  const Vertex& high = vertices_[vertices_.size() - 2];  // the top right one
  return low.x + shift.x <= 0.0f && low.y + shift.y <= 0.0f &&
         high.x + shift.x >= static_cast<float>(screen.x) &&
         high.y + shift.y >= static_cast<float>(screen.y);
}

// Drops everything beneath the last quad, which leaves the image the same only if that quad hides
// the rest, as LastCovers tests.
void GlOverlayBatch::KeepOnlyLast() {
  if (vertices_.size() <= 4) return;
  vertices_.erase(vertices_.begin(), vertices_.end() - 4);
  pictures_.erase(pictures_.begin(), pictures_.end() - 1);
  // The new run is built before assign replaces the list, so its picture can still be read from
  // the old last run. It starts at quad 0 because the vertices before it are gone.
  runs_.assign(1, Run{runs_.back().picture, 0, 1});
}

void GlOverlayBatch::AddText(const TextQuads& text, const GlTexture& glyphs, glm::vec2 top_left,
                             glm::vec4 colour) {
  const float letter[4] = {1.0f, 0.0f, text.coverage_scale, text.coverage_offset};
  // Letters leave gaps between and inside them, so text never counts as covering what lies below.
  last_opaque_ = false;
  const glm::vec2 offset(glyphs.uv.x, glyphs.uv.y);
  const glm::vec2 scale(glyphs.uv.z, glyphs.uv.w);
  for (const TextQuads::Quad& q : text.quads) {
    // The text's picture runs downwards from its top left corner.
    const glm::vec2 min(top_left.x + q.min.x, top_left.y - q.max.y);
    // Text measures y downwards and the quads upwards, so lowest and highest swap: with the top at
    // 100, a letter from 2 to 12 lies between 88 and 98.
    const glm::vec2 max(top_left.x + q.max.x, top_left.y - q.min.y);
    AddQuad(min, max, offset + q.uv_min * scale, offset + q.uv_max * scale, colour, letter,
            glyphs.id);
  }
}

void GlOverlayBatch::Upload() {
  // The first quad whose corners or picture differ.
  const std::size_t common = std::min(vertices_.size(), shown_vertices_.size()) / 4;
  std::size_t first = 0;
  while (first < common &&
         std::memcmp(&vertices_[first * 4], &shown_vertices_[first * 4], 4 * sizeof(Vertex)) == 0)
    ++first;
  // The same corners may still be drawn with another picture, so the runs are compared too, up to
  // the first that differs.
  for (std::size_t i = 0; i < runs_.size() && i < shown_runs_.size(); ++i) {
    const Run& now = runs_[i];
    const Run& before = shown_runs_[i];
    if (now.picture != before.picture || now.first_quad != before.first_quad) {
      first =
          std::min(first, static_cast<std::size_t>(std::min(now.first_quad, before.first_quad)));
      break;
    }
    if (now.quads != before.quads) {
      // Quads up to the shorter length are unaffected: a run starting at quad 10 that goes from 5
      // quads to 3 gives 13 at the latest.
      first = std::min(
          first, static_cast<std::size_t>(now.first_quad + std::min(now.quads, before.quads)));
      break;
    }
  }
  first_changed_ = static_cast<int>(first);
  changed_region_ = ChangedRegion();
  // The size test catches quads taken off the end, and the region catches a quad whose own picture
  // changed while its run stayed the same.
  changed_ = first_changed_ < quads() || vertices_.size() != shown_vertices_.size() ||
             !changed_region_.empty();
  if (!changed_) return;
  // The copies are taken before the return for an empty list, so emptying the overlay counts as a
  // change once and not on each later Upload.
  shown_vertices_ = vertices_;
  shown_pictures_ = pictures_;
  shown_runs_ = runs_;
  if (vertices_.empty()) return;
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const GLsizeiptr bytes = static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex));
  if (vertices_.size() > vbo_capacity_) {
    // Room is made for the vector's whole capacity, so the buffer is not made anew each time a few
    // quads are added.
    vbo_capacity_ = vertices_.capacity();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vbo_capacity_ * sizeof(Vertex)), nullptr,
                 GL_DYNAMIC_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices_.data());
  const std::size_t quads = vertices_.size() / 4;
  // Indices depend only on a quad's number, so they are rebuilt only when there are more quads
  // than ever before. Quad 2 gives 8, 9, 10 and 8, 10, 11.
  if (quads > index_quads_) {
    index_quads_ = vertices_.capacity() / 4;
    indices_.clear();
    for (std::size_t q = 0; q < index_quads_; ++q) {
      const auto v = static_cast<std::uint32_t>(q * 4);
      indices_.insert(indices_.end(), {v, v + 1, v + 2, v, v + 2, v + 3});
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint32_t)), indices_.data(),
                 GL_STATIC_DRAW);
  }
  glBindVertexArray(0);
}

// Draws the quads from first up to but not including last, a negative last meaning all the rest,
// and returns the number of draw calls made.
int GlOverlayBatch::Draw(glm::ivec2 screen, glm::vec2 shift, int first, int last) {
  if (last < 0) last = quads();
  if (runs_.empty() || first >= last) return 0;
  const float w = static_cast<float>(screen.x), h = static_cast<float>(screen.y);
  plain_program_.Use();
  glUniform2f(plain_screen_, w, h);
  glUniform2f(plain_shift_, shift.x, shift.y);
  // Both programs get the screen and shift up front since runs may switch between them; this one
  // is left in use to agree with plain = false below.
  program_.Use();
  glUniform2f(screen_, w, h);
  glUniform2f(shift_, shift.x, shift.y);
  bool plain = false;
  int calls = 0;
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
  for (const Run& run : runs_) {
    // The run is cut to the wanted range: a run of quads 10..14 with first = 12 and last = 20
    // draws quads 12..14, which is 18 indices starting at index 72.
    const int from = std::max(first, run.first_quad);
    const int to = std::min(last, run.first_quad + run.quads);
    if (from >= to) continue;
    if ((run.picture == 0) != plain) {
      plain = run.picture == 0;
      (plain ? plain_program_ : program_).Use();
    }
    glBindTexture(GL_TEXTURE_2D, run.picture != 0 ? run.picture : blank_);
    glDrawElements(
        GL_TRIANGLES, (to - from) * 6, GL_UNSIGNED_INT,
        reinterpret_cast<const void*>(static_cast<std::size_t>(from) * 6 * sizeof(std::uint32_t)));
    ++calls;
  }
  glBindVertexArray(0);
  return calls;
}

}  // namespace engine::desktop
