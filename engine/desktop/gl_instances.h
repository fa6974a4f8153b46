#pragma once

#include <cstdint>
#include <vector>

#include "engine/desktop/gl_api.h"
#include "engine/desktop/gl_mesh_cache.h"
#include "engine/desktop/scene_draw_list.h"

namespace engine::desktop {

// The placements of one pass's meshes in one buffer, read by the mesh and
// depth shaders per instance, so that many copies of a mesh take one call.
class GlInstances {
 public:
  // Where the shaders read an instance's model matrix (four columns) and its
  // normals' matrix (three columns).
  static constexpr GLuint kModelAttribute = 2;
  static constexpr GLuint kNormalAttribute = 6;

  GlInstances() = default;
  GlInstances(const GlInstances&) = delete;
  GlInstances& operator=(const GlInstances&) = delete;
  ~GlInstances();

  // Needs the device's context to be current.
  void Init();
  // Sends the placements of draws[order[0]], draws[order[1]], ... for the
  // calls that follow.
  void Upload(const std::vector<MeshDraw>& draws, const std::vector<std::uint32_t>& order);
  // Draws `mesh` once for each of the placements first .. first + count - 1.
  void Draw(const GlMeshCache::Entry& mesh, std::uint32_t first, std::uint32_t count);

 private:
  GLuint buffer_ = 0;
  std::vector<float> data_;
};

}  // namespace engine::desktop
