/*
 * Uploads each mesh on its first Get and hands back the same entry for as long as the mesh lives.
 * The map is keyed by address, and the weak pointer in the entry tells whether that address still
 * holds the mesh that was uploaded. Get replaces an expired entry it runs into, Purge sweeps out
 * the others, and the destructor releases the rest. All three may delete GL objects, so the
 * context has to be current.
 */
#include "engine/desktop/gl_mesh_cache.h"

#include <algorithm>
#include <vector>

namespace engine::desktop {

GlMeshCache::~GlMeshCache() {
  for (auto& [mesh, entry] : entries_) Release(entry);
}

void GlMeshCache::Release(Entry& entry) {
  if (entry.vao) glDeleteVertexArrays(1, &entry.vao);
  if (entry.vertices) glDeleteBuffers(1, &entry.vertices);
  if (entry.indices) glDeleteBuffers(1, &entry.indices);
  entry = Entry{};
}

const GlMeshCache::Entry& GlMeshCache::Get(const std::shared_ptr<const Mesh>& mesh,
                                           std::string* problem) {
  auto it = entries_.find(mesh.get());
  if (it != entries_.end()) {
    // The same address may hold a new mesh once the old one is gone.
    if (!it->second.owner.expired()) return it->second;
    Release(it->second);
    entries_.erase(it);
  }
  Entry& entry = entries_[mesh.get()];
  // The owner is set before the indices are checked, so a malformed mesh keeps its invalid, empty
  // entry and is neither scanned nor reported again while it lives.
  entry.owner = mesh;
  const std::size_t vertex_count = mesh->positions.size();
  for (std::size_t i = 0; i < mesh->indices.size(); ++i) {
    if (mesh->indices[i] >= vertex_count) {
      if (problem)
        *problem = "mesh index " + std::to_string(i) + " is " + std::to_string(mesh->indices[i]) +
                   ", past its " + std::to_string(vertex_count) + " vertices: not drawn";
      return entry;
    }
  }
  if (!mesh->normals.empty() && mesh->normals.size() != vertex_count && problem)
    *problem = "mesh has " + std::to_string(mesh->normals.size()) + " normals for " +
               std::to_string(vertex_count) + " vertices: lit as if facing up";
  std::vector<float> data;
  data.reserve(vertex_count * 6);
  // Normals are used only when there is one for each vertex; otherwise every vertex gets an upward
  // one and the mesh is still uploaded as valid.
  const bool normals = mesh->normals.size() == vertex_count;
  // The box starts at a real vertex because one begun at zero would always take in the origin:
  // vertices with x from 3 to 5 would give 0 to 5.
  if (vertex_count > 0) entry.low = entry.high = mesh->positions[0];
  for (std::size_t i = 0; i < vertex_count; ++i) {
    const glm::vec3& p = mesh->positions[i];
    entry.radius = std::max(entry.radius, glm::length(p));
    entry.low = glm::min(entry.low, p);
    entry.high = glm::max(entry.high, p);
    const glm::vec3 n = normals ? mesh->normals[i] : glm::vec3(0.0f, 1.0f, 0.0f);
    data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
  }
  glGenVertexArrays(1, &entry.vao);
  glBindVertexArray(entry.vao);
  glGenBuffers(1, &entry.vertices);
  glBindBuffer(GL_ARRAY_BUFFER, entry.vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                        reinterpret_cast<const void*>(3 * sizeof(float)));
  glGenBuffers(1, &entry.indices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(mesh->indices.size() * sizeof(std::uint32_t)),
               mesh->indices.data(), GL_STATIC_DRAW);
  // The vertex array remembers the index buffer bound to it, so it is let go before other code can
  // bind another one into it.
  glBindVertexArray(0);
  entry.count = static_cast<GLsizei>(mesh->indices.size());
  entry.valid = true;
  return entry;
}

void GlMeshCache::Purge() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.owner.expired()) {
      Release(it->second);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::desktop
