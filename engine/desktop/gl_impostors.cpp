/*
 * Stands pictures in for far objects: TakePictures draws each object from kSides directions into a
 * strip of tiles on a shared page, and Draw shows tiles as instanced quads. A picture is kept
 * under its object id, and SideSeen tells which tile of the strip suits an eye. free_strips_ runs
 * parallel to pages_, and a strip is either listed there or held by one picture. Forget hands back
 * the strips of pictures no longer used. Init must succeed before Draw, and the drawing calls need
 * the OpenGL context current.
 */
#include "engine/desktop/gl_impostors.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/desktop/gl_shaders.h"
#include "engine/desktop/view_batches.h"

namespace engine::desktop {

namespace {

// A strip is one object's kSides tiles side by side in a row. With 8 sides and 16 tiles across,
// say, a page holds 2 strips in each of 16 rows, 32 in all.
constexpr int kTilesAcross = GlImpostors::kPagePixels / GlImpostors::kTilePixels;
constexpr int kStripsAcross = kTilesAcross / GlImpostors::kSides;
constexpr int kStripsAPage = kStripsAcross * kTilesAcross;
// The object's sphere fills this much of its tile: a texel of nothing all
// round keeps the filtering from reaching into the neighbours.
constexpr float kFill = 1.0f / GlImpostors::kTileReach;
// A picture is taken a little before it is needed.
constexpr float kTakenAhead = 0.8f;
// Centre 3, half size 2, tile corner and size 4, covered rectangle 4: 13 floats a quad, in the
// order Draw writes them. The entries of kQuadSizes must add up to the same number.
constexpr std::size_t kFloatsAQuad = 3 + 2 + 4 + 4;
constexpr GLuint kQuadAttributes = 4;
constexpr GLint kQuadSizes[kQuadAttributes] = {3, 2, 4, 4};
// A texel of the tile, in the tile's half widths.
constexpr float kTexel = 2.0f / static_cast<float>(GlImpostors::kTilePixels);

// The page in its own units: each tile two wide, its centre at odd numbers;
// nearer is toward +z.
glm::mat4 PageProjection() {
  // x and y run from 0 to twice kTilesAcross and land in -1 to 1: with 16 tiles across, the first
  // centre at 1 becomes 1/16 - 1 = -0.9375. The negative z scale gives nearer parts the smaller
  // depth, and 0.99 keeps a tile's depth inside the clip range.
  const float half = static_cast<float>(kTilesAcross);
  return glm::translate(glm::mat4(1.0f), glm::vec3(-1.0f, -1.0f, 0.0f)) *
         glm::scale(glm::mat4(1.0f), glm::vec3(1.0f / half, 1.0f / half, -0.99f));
}

glm::ivec2 TileCorner(int strip, int side) {
  return glm::ivec2((strip % kStripsAcross) * GlImpostors::kSides + side, strip / kStripsAcross) *
         GlImpostors::kTilePixels;
}

const std::shared_ptr<const Mesh>& StepMesh(const MeshRenderer& renderer, int step) {
  return step == 2 ? renderer.farthest_mesh : step == 1 ? renderer.far_mesh : renderer.mesh;
}

}  // namespace

GlImpostors::~GlImpostors() {
  if (quad_vao_) glDeleteVertexArrays(1, &quad_vao_);
  if (corner_buffer_) glDeleteBuffers(1, &corner_buffer_);
  if (instance_buffer_) glDeleteBuffers(1, &instance_buffer_);
}

bool GlImpostors::Init(GlDialect dialect, std::string* error) {
  if (!program_.Build("impostor", dialect, shaders::kImpostorVertex, shaders::kImpostorFragment,
                      error))
    return false;
  program_.Use();
  program_.Set("u_texture", 0);
  const float corners[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
  glGenVertexArrays(1, &quad_vao_);
  glBindVertexArray(quad_vao_);
  glGenBuffers(1, &corner_buffer_);
  glBindBuffer(GL_ARRAY_BUFFER, corner_buffer_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  glGenBuffers(1, &instance_buffer_);
  glBindBuffer(GL_ARRAY_BUFFER, instance_buffer_);
  constexpr GLsizei kStride = kFloatsAQuad * sizeof(float);
  std::size_t offset = 0;
  for (GLuint a = 0; a < kQuadAttributes; ++a) {
    glEnableVertexAttribArray(1 + a);
    glVertexAttribPointer(1 + a, kQuadSizes[a], GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<const void*>(offset * sizeof(float)));
    glVertexAttribDivisor(1 + a, 1);
    offset += static_cast<std::size_t>(kQuadSizes[a]);
  }
  glBindVertexArray(0);
  return true;
}

const GlImpostors::Picture* GlImpostors::Find(int object_id) const {
  auto it = pictures_.find(object_id);
  return it == pictures_.end() ? nullptr : &it->second;
}

int GlImpostors::SideSeen(const glm::mat4& model, glm::vec3 centre, glm::vec3 eye) {
  const glm::vec3 seen = glm::inverse(glm::mat3(model)) * (eye - centre);
  const float step = glm::two_pi<float>() / static_cast<float>(kSides);
  // Rounds to the nearest side, counted from the object's +z toward +x. With 8 sides a step is
  // 45°: 100° gives floor(2.72) = 2, and -100° gives floor(-1.72) = -2, which the last line wraps
  // to 6.
  const float turns = std::floor(std::atan2(seen.x, seen.z) / step + 0.5f);
  // An object squashed flat has no side to show.
  if (!std::isfinite(turns)) return 0;
  const int side = static_cast<int>(turns);
  return ((side % kSides) + kSides) % kSides;
}

void GlImpostors::NewPage() {
  auto page = std::make_unique<GlFramebuffer>();
  if (!page->Resize(glm::ivec2(kPagePixels))) {
    // One refusal is final: Place asks for no page after it and only reuses strips that come free.
    pages_refused_ = true;
    return;
  }
  // Read at the nearest texel: a software rasteriser pays for each texel it
  // filters, and the meshes it stands for were drawn without smoothing too.
  glBindTexture(GL_TEXTURE_2D, page->texture());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glBindTexture(GL_TEXTURE_2D, 0);
  page->Bind();
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  pages_.push_back(std::move(page));
  std::vector<int>& free = free_strips_.emplace_back();
  for (int strip = kStripsAPage - 1; strip >= 0; --strip) free.push_back(strip);
}

bool GlImpostors::Place(Picture& picture) {
  for (std::size_t page = 0; page < pages_.size(); ++page) {
    if (free_strips_[page].empty()) continue;
    picture.page = static_cast<int>(page);
    picture.strip = free_strips_[page].back();
    free_strips_[page].pop_back();
    return true;
  }
  if (pages_refused_) return false;
  const std::size_t pages = pages_.size();
  NewPage();
  // The page count tells whether NewPage worked; a fresh page has free strips, so the second call
  // ends in the loop.
  return pages_.size() > pages && Place(picture);
}

glm::mat4 GlImpostors::TileMatrix(const Picture& picture, int side) const {
  // Tile 3 across has its centre at 3 * 2 + 1 = 7 page units. The scale brings the object's sphere
  // to kFill of the tile's half width.
  const glm::vec2 centre =
      glm::vec2(TileCorner(picture.strip, side) / kTilePixels) * 2.0f + glm::vec2(1.0f);
  return glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(centre, 0.0f)),
                    glm::vec3(kFill / picture.radius));
}

// First finds the objects that want a picture, then measures them and gives them strips, then
// draws the parts of all of them in one sorted pass. After taking pictures it leaves the default
// framebuffer bound, but depth, blending and winding stay as set here, so the next pass must set
// its own.
void GlImpostors::TakePictures(const SceneDrawList& scene, glm::vec3 eye, const Light& light,
                               GlMeshCache& meshes, GlMeshPrograms& programs,
                               GlInstances& instances, long long frame, int& draw_calls) {
  waiting_.clear();
  taking_.assign(scene.impostors.size(), 0);
  for (std::size_t g = 0; g < scene.impostors.size(); ++g) {
    const ImpostorDraw& impostor = scene.impostors[g];
    auto it = pictures_.find(impostor.object_id);
    if (it != pictures_.end()) {
      // Being in the scene's list is enough to keep a picture from Forget, at whatever distance.
      it->second.last_used = frame;
      continue;
    }
    const float from = impostor.impostor->from_distance * kTakenAhead;
    const glm::vec3 d = glm::vec3(impostor.model[3]) - eye;
    // With a from_distance of 50 the picture is taken beyond 40, compared as squares: over 1600.
    if (glm::dot(d, d) <= from * from) continue;
    // Squashed flat it has no shape of its own to take.
    if (std::abs(glm::determinant(glm::mat3(impostor.model))) < 1e-9f) continue;
    waiting_.push_back(static_cast<int>(g));
    taking_[g] = 1;
  }
  if (waiting_.empty()) return;

  // Each waiting object's parts in its own space, and the sphere they fill.
  parts_.clear();
  for (std::uint32_t i = 0; i < scene.opaque.size(); ++i) {
    const MeshDraw& d = scene.opaque[i];
    if (d.group >= 0 && taking_[static_cast<std::size_t>(d.group)] != 0 && d.radius >= 0.0f &&
        !d.depth_only)
      parts_.push_back({i, d.group});
  }
  std::stable_sort(parts_.begin(), parts_.end(),
                   [](const Piece& a, const Piece& b) { return a.group < b.group; });
  sitting_.clear();
  steps_.clear();
  // Seen as the eye sees them, but upright.
  const glm::vec3 forward = light.eye_rotation * kForward;
  // The heading from the object back to the eye, measured like SideSeen's angle. turn_to_eye keeps
  // the eye's pitch and loses only its roll.
  const float facing = std::atan2(-forward.x, -forward.z);
  const glm::mat4 turn_to_eye =
      glm::mat4(glm::mat3(ViewMatrix(glm::vec3(0.0f), LookRotation(forward, kUp))));
  for (std::size_t first = 0; first < parts_.size();) {
    const int group = parts_[first].group;
    std::size_t end = first;
    while (end < parts_.size() && parts_[end].group == group) ++end;
    const ImpostorDraw& impostor = scene.impostors[static_cast<std::size_t>(group)];
    const glm::mat4 to_object = glm::inverse(impostor.model);
    const float from = impostor.impostor->from_distance;
    glm::vec3 low(std::numeric_limits<float>::max());
    glm::vec3 high(-std::numeric_limits<float>::max());
    in_object_.clear();
    object_steps_.clear();
    points_.clear();
    for (std::size_t p = first; p < end; ++p) {
      const MeshDraw& d = scene.opaque[parts_[p].draw];
      // The detail is chosen for the distance where the picture takes over, not for the present
      // one.
      const int step = DistanceStep(d, from * from);
      const Mesh* mesh = MeshOfStep(d, step);
      if (mesh == nullptr) continue;
      MeshDraw part = d;
      part.model = to_object * d.model;
      for (const glm::vec3& v : mesh->positions) {
        const glm::vec3 at = glm::vec3(part.model * glm::vec4(v, 1.0f));
        low = glm::min(low, at);
        high = glm::max(high, at);
        points_.push_back(at);
      }
      in_object_.push_back(part);
      object_steps_.push_back(step);
    }
    first = end;
    if (in_object_.empty()) continue;
    Picture picture;
    picture.pivot = (low + high) * 0.5f;
    // Half the box's diagonal reaches each vertex whichever way the object is turned. The floor
    // keeps TileMatrix from dividing by 0 when the object is a single point.
    picture.radius = std::max(glm::length(high - low) * 0.5f, 1e-4f);
    picture.last_used = frame;
    // Without a strip no entry is made, so the object is tried again at the next call.
    if (!Place(picture)) continue;
    // Each part in each side's tile: turned so that the eye sees the object
    // from that side, then as the eye is turned, then into the tile.
    const glm::mat4 centred = glm::translate(glm::mat4(1.0f), -picture.pivot);
    for (int side = 0; side < kSides; ++side) {
      // Turns the side's own direction to the eye's heading: with 8 sides, side 2 lies at 90°, and
      // the turn of facing - 90° brings it to facing.
      const float yaw = facing - glm::two_pi<float>() * static_cast<float>(side) / kSides;
      const glm::mat4 seen = turn_to_eye * glm::rotate(glm::mat4(1.0f), yaw, kUp);
      const glm::mat4 place = TileMatrix(picture, side) * seen * centred;
      // The rectangle of the tile that the object covers, and a texel more.
      glm::vec2 least(1.0f), most(-1.0f);
      const glm::mat3 across = glm::mat3(seen) * (kFill / picture.radius);
      for (const glm::vec3& p : points_) {
        const glm::vec2 at = glm::vec2(across * (p - picture.pivot));
        least = glm::min(least, at);
        most = glm::max(most, at);
      }
      // With 64-pixel tiles a texel is 2/64 = 0.03125, so points from -0.5 to 0.4 give -0.53125 to
      // 0.43125. The clamp keeps the rectangle out of the next tile.
      picture.covered[side] =
          glm::clamp(glm::vec4(least - kTexel, most + kTexel), glm::vec4(-1.0f), glm::vec4(1.0f));
      for (std::size_t p = 0; p < in_object_.size(); ++p) {
        MeshDraw part = in_object_[p];
        part.model = place * part.model;
        part.normal_matrix = glm::inverseTranspose(glm::mat3(part.model));
        // From here on group holds the page, no longer the impostor's index; the sort key and the
        // drawing loop read it so.
        part.group = picture.page;
        sitting_.push_back(part);
        steps_.push_back(object_steps_[p]);
      }
    }
    pictures_[impostor.object_id] = picture;
    pages_[static_cast<std::size_t>(picture.page)]->Bind();
    const glm::ivec2 corner = TileCorner(picture.strip, 0);
    // The strip may still hold a forgotten object's picture, and the page's other strips may be in
    // use: the scissor clears just this one.
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, kTilePixels * kSides, kTilePixels);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
  }
  if (sitting_.empty()) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return;
  }

  // Drawn a page at a time, the parts of one mesh and look in one call.
  order_.resize(sitting_.size());
  for (std::uint32_t i = 0; i < order_.size(); ++i) order_[i] = i;
  // The page comes first so that each page is bound once; draws with equal keys share one
  // instanced call.
  auto key = [&](std::uint32_t i) {
    const MeshDraw& d = sitting_[i];
    return std::make_tuple(d.group, StepMesh(*d.renderer, steps_[i]).get(),
                           static_cast<int>(d.surface), d.unlit, d.closed, d.colour.r, d.colour.g,
                           d.colour.b, d.colour.a);
  };
  std::stable_sort(order_.begin(), order_.end(),
                   [&](std::uint32_t a, std::uint32_t b) { return key(a) < key(b); });
  instances.Upload(sitting_, order_);
  const RenderEnvironment& e = *light.environment;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glFrontFace(GL_CW);
  const glm::mat4 projection = PageProjection();
  // The light is turned like the eye but not by a side's yaw, so each side is lit as if the object
  // had turned on the spot.
  const glm::vec3 toward_light =
      glm::normalize(glm::mat3(turn_to_eye) * glm::normalize(e.key_direction));
  const float far_eye = static_cast<float>(kTilesAcross);
  int bound_page = -1;
  for (std::uint32_t first = 0; first < order_.size();) {
    std::uint32_t end = first + 1;
    while (end < order_.size() && key(order_[end]) == key(order_[first])) ++end;
    const std::uint32_t i = order_[first];
    const MeshDraw& draw = sitting_[i];
    const int page = draw.group;
    if (page != bound_page) {
      pages_[static_cast<std::size_t>(page)]->Bind();
      bound_page = page;
    }
    const GlMeshCache::Entry& entry = meshes.Get(StepMesh(*draw.renderer, steps_[i]), nullptr);
    if (entry.valid) {
      GlMeshPrograms::Program& program = programs.Get(
          shaders::MeshVariant::For(draw.unlit, static_cast<int>(draw.surface), false, false));
      GlProgram& gl = program.gl;
      gl.Use();
      gl.Set("u_view_projection", projection);
      // Far off toward the viewer: every tile is seen straight on.
      gl.Set("u_eye", glm::vec3(far_eye, far_eye, 1e6f));
      gl.Set("u_fog_colour", e.fog_colour);
      // With fog, tint, time and waves neutral, the picture holds none of the moment's weather and
      // can serve many later frames.
      gl.Set("u_fog_density", 0.0f);
      gl.Set("u_tint", glm::vec3(1.0f));
      gl.Set("u_light", toward_light);
      gl.Set("u_key", e.key_strength);
      gl.Set("u_ambient", glm::vec2(e.ambient, e.sky));
      gl.Set("u_time", 0.0f);
      gl.Set("u_water_height", -1e9f);
      gl.Set("u_waves", 0.0f);
      // The next view sets its own again.
      program.prepared_for = -1;
      draw.closed ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
      glUniform4f(program.colour, draw.colour.r, draw.colour.g, draw.colour.b, draw.colour.a);
      instances.Draw(entry, first, end - first);
      ++draw_calls;
    }
    first = end;
  }
  glDisable(GL_CULL_FACE);
  glBindVertexArray(0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlImpostors::Draw(std::vector<Quad>& quads, int& draw_calls) {
  if (quads.empty()) return;
  std::sort(quads.begin(), quads.end(),
            [](const Quad& a, const Quad& b) { return a.page < b.page; });
  instance_data_.resize(quads.size() * kFloatsAQuad);
  float* to = instance_data_.data();
  const float tile = static_cast<float>(kTilePixels) / static_cast<float>(kPagePixels);
  for (const Quad& q : quads) {
    // A quad's tile number counts through the strips: with 8 sides, tile 43 is side 3 of strip 5.
    const glm::vec2 corner =
        glm::vec2(TileCorner(q.tile / kSides, q.tile % kSides)) / static_cast<float>(kPagePixels);
    const float values[kFloatsAQuad] = {q.centre.x,  q.centre.y,  q.centre.z, q.half.x, q.half.y,
                                        corner.x,    corner.y,    tile,       tile,     q.covered.x,
                                        q.covered.y, q.covered.z, q.covered.w};
    std::copy(std::begin(values), std::end(values), to);
    to += kFloatsAQuad;
  }
  glBindVertexArray(quad_vao_);
  glBindBuffer(GL_ARRAY_BUFFER, instance_buffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instance_data_.size() * sizeof(float)),
               instance_data_.data(), GL_STREAM_DRAW);
  glActiveTexture(GL_TEXTURE0);
  constexpr GLsizei kStride = kFloatsAQuad * sizeof(float);
  for (std::size_t first = 0; first < quads.size();) {
    std::size_t end = first;
    while (end < quads.size() && quads[end].page == quads[first].page) ++end;
    glBindTexture(GL_TEXTURE_2D, pages_[static_cast<std::size_t>(quads[first].page)]->texture());
    // The attributes are pointed at the run's first quad, as the draw call takes no first
    // instance: a run from quad 10 starts 130 floats in. The instance buffer must still be bound
    // here.
    std::size_t offset = first * kFloatsAQuad;
    for (GLuint a = 0; a < kQuadAttributes; ++a) {
      glVertexAttribPointer(1 + a, kQuadSizes[a], GL_FLOAT, GL_FALSE, kStride,
                            reinterpret_cast<const void*>(offset * sizeof(float)));
      offset += static_cast<std::size_t>(kQuadSizes[a]);
    }
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(end - first));
    ++draw_calls;
    first = end;
  }
  glBindVertexArray(0);
}

// Drops the pictures last used before `frame`. Their pixels stay until the strip is taken again,
// and the pages are kept for later objects.
void GlImpostors::Forget(long long frame) {
  for (auto it = pictures_.begin(); it != pictures_.end();) {
    if (it->second.last_used < frame) {
      free_strips_[static_cast<std::size_t>(it->second.page)].push_back(it->second.strip);
      it = pictures_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::desktop
