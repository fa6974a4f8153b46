#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/desktop/scene_draw_list.h"

namespace engine::desktop {

// A camera's frustum as six planes (x, y, z toward the inside, w), taken
// from its view-projection matrix.
struct Frustum {
  glm::vec4 planes[6];

  explicit Frustum(const glm::mat4& view_projection);
  // Whether any of the sphere may be in sight.
  bool Sees(glm::vec3 centre, float radius) const;
};

// Which of its meshes `draw` shows `squared_distance` from the eye, and that
// mesh (none: nothing is drawn).
int DistanceStep(const MeshDraw& draw, float squared_distance);
const Mesh* MeshOfStep(const MeshDraw& draw, int step);

// Consecutive entries of `DrawBatches::order` drawn in one call.
struct DrawRun {
  std::uint32_t first = 0;
  std::uint32_t count = 0;
};

// One view's meshes as calls: `order` holds indices into the draw list,
// `runs` the calls in the order they are drawn, each a range of `order`. The
// storage is kept from frame to frame.
struct DrawBatches {
  std::vector<std::uint32_t> order;
  std::vector<DrawRun> runs;
  // By draw index: the squared distance to the eye, and which of the draw's
  // meshes that distance shows (0 its own, 1 the far one, 2 the farthest).
  std::vector<float> distance;
  std::vector<std::uint8_t> far;

  // The mesh drawn for draws[i], or none.
  const Mesh* Shown(const std::vector<MeshDraw>& draws, std::uint32_t i) const {
    return MeshOfStep(draws[i], far[i]);
  }
};

// Which draws the view sees: those whose bounding sphere (`centre`,
// `radius`) meets the frustum; a negative radius is never drawn, nor a draw
// beyond its far distance without a far mesh.
void ShownIn(const Frustum& frustum, glm::vec3 eye, const std::vector<MeshDraw>& draws,
             std::vector<std::uint32_t>& shown);
// The same, leaving out the draws of each group g whose picture is drawn in
// their place (pictured[g] non-zero; groups past its end are not).
void ShownIn(const Frustum& frustum, glm::vec3 eye, const std::vector<MeshDraw>& draws,
             const std::vector<std::uint8_t>& pictured, std::vector<std::uint32_t>& shown);

// How draws become one call.
enum class Grouping {
  Look,  // the same mesh, colour, lighting and surface
  Mesh,  // the same mesh: nothing but depth is drawn
};

// Solid draws: those of one group in one call, the groups ordered by their
// nearest member to `eye` and each group near to far, so that what lies
// behind is seldom shaded.
void BatchSolid(const std::vector<MeshDraw>& draws, const std::vector<std::uint32_t>& shown,
                glm::vec3 eye, Grouping grouping, DrawBatches& out);

// See-through draws from the farthest to the nearest; neighbours in that
// order with the same look share a call, so the blending order stays.
void BatchSeeThrough(const std::vector<MeshDraw>& draws, const std::vector<std::uint32_t>& shown,
                     glm::vec3 eye, DrawBatches& out);

}  // namespace engine::desktop
