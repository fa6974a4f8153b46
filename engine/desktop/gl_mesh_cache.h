#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/desktop/gl_api.h"
#include "engine/mesh.h"

namespace engine::desktop {

// Meshes uploaded to the device once, shared by every object that shows
// them, and released when the last object lets go of the mesh.
class GlMeshCache {
 public:
  struct Entry {
    GLuint vao = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    GLsizei count = 0;
    // The farthest vertex from the mesh's origin, and the corners of the box
    // about its vertices.
    float radius = 0.0f;
    glm::vec3 low{0.0f}, high{0.0f};
    std::weak_ptr<const Mesh> owner;
    bool valid = false;  // false: the mesh is malformed and is not drawn
  };

  GlMeshCache() = default;
  GlMeshCache(const GlMeshCache&) = delete;
  GlMeshCache& operator=(const GlMeshCache&) = delete;
  ~GlMeshCache();

  // The device copy of `mesh`, uploaded on first use. A malformed mesh (an
  // index past its vertices, normals that do not match) gives an entry that
  // is not valid, and `problem` says what is wrong the first time.
  const Entry& Get(const std::shared_ptr<const Mesh>& mesh, std::string* problem);
  // Releases the copies of meshes that no longer exist.
  void Purge();

 private:
  static void Release(Entry& entry);
  std::unordered_map<const Mesh*, Entry> entries_;
};

}  // namespace engine::desktop
