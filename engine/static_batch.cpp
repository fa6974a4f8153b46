#include "engine/static_batch.h"

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <tuple>

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/components.h"
#include "engine/mesh.h"
#include "engine/world.h"

namespace engine {

namespace {

// What makes two meshes drawable as one: the same colour, lighting and
// surface, and for stone the same height of their object's origin, since the
// renderer shades the foot of a stone wall by the height above its origin.
using Material = std::tuple<float, float, float, float, bool, int, float>;

Material MaterialOf(const MeshRenderer& renderer, float origin_height) {
  const glm::vec4& c = renderer.colour;
  return {c.r, c.g, c.b, c.a, renderer.unlit, static_cast<int>(renderer.surface), origin_height};
}

struct Batch {
  Mesh mesh;  // in world space
  glm::vec4 colour{1.0f};
  bool unlit = false;
  Surface surface = Surface::Plain;
  float origin_height = 0.0f;
  std::vector<MeshRenderer*> merged;
};

// A mesh whose normals or indices do not fit its positions is left to the
// renderer, which reports it.
bool WellFormed(const Mesh& mesh) {
  if (mesh.normals.size() != mesh.positions.size() || mesh.indices.empty()) return false;
  for (std::uint32_t index : mesh.indices)
    if (index >= mesh.positions.size()) return false;
  return true;
}

void Gather(Object& object, const glm::mat4& to_space, std::map<Material, Batch>& batches) {
  if (!object.ActiveSelf() || object.destroyed()) return;
  const glm::mat4 model = to_space * object.WorldMatrix();
  const glm::mat3 normal_matrix = glm::inverseTranspose(glm::mat3(model));
  for (const auto& component : object.components()) {
    auto* renderer = dynamic_cast<MeshRenderer*>(component.get());
    if (renderer == nullptr || renderer->removed() || !renderer->mesh) continue;
    const Mesh& mesh = *renderer->mesh;
    if (!WellFormed(mesh)) continue;
    // To a thousandth, so that turning rounding does not split a batch.
    const float origin_height = renderer->surface == Surface::Stone
                                    ? std::round(model[3].y * 1000.0f) / 1000.0f + 0.0f
                                    : 0.0f;
    Batch& batch = batches[MaterialOf(*renderer, origin_height)];
    if (batch.mesh.positions.size() + mesh.positions.size() >
        std::numeric_limits<std::uint32_t>::max())
      continue;
    batch.colour = renderer->colour;
    batch.unlit = renderer->unlit;
    batch.surface = renderer->surface;
    batch.origin_height = origin_height;
    const auto base = static_cast<std::uint32_t>(batch.mesh.positions.size());
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
      batch.mesh.positions.push_back(glm::vec3(model * glm::vec4(mesh.positions[i], 1.0f)));
      const glm::vec3 n = normal_matrix * mesh.normals[i];
      const float length = glm::length(n);
      batch.mesh.normals.push_back(length > 0.0f ? n / length : n);
    }
    for (std::uint32_t index : mesh.indices) batch.mesh.indices.push_back(base + index);
    batch.merged.push_back(renderer);
  }
  for (Object* child : object.Children()) Gather(*child, to_space, batches);
}

}  // namespace

std::vector<Object*> StaticBatch(World& world, const std::vector<Object*>& pieces) {
  return MergeMeshes(world, pieces, nullptr);
}

Object* StaticOccluder(World& world, const std::vector<Object*>& batches) {
  Mesh depth;
  std::vector<MeshRenderer*> covered;
  for (Object* batch : batches) {
    auto* renderer = batch != nullptr ? batch->Get<MeshRenderer>() : nullptr;
    if (renderer == nullptr || !renderer->mesh || renderer->colour.a < 0.999f ||
        renderer->surface != Surface::Stone || renderer->unlit)
      continue;
    const Mesh& mesh = *renderer->mesh;
    if (depth.positions.size() + mesh.positions.size() > std::numeric_limits<std::uint32_t>::max())
      continue;
    const glm::mat4 model = batch->WorldMatrix();
    const glm::mat3 normal_matrix = glm::inverseTranspose(glm::mat3(model));
    const auto base = static_cast<std::uint32_t>(depth.positions.size());
    for (const glm::vec3& p : mesh.positions)
      depth.positions.push_back(glm::vec3(model * glm::vec4(p, 1.0f)));
    for (const glm::vec3& n : mesh.normals) depth.normals.push_back(normal_matrix * n);
    for (std::uint32_t index : mesh.indices) depth.indices.push_back(base + index);
    covered.push_back(renderer);
  }
  if (covered.size() < 2) return nullptr;
  // Wound along the normals of the stone it stands for, so that the faces
  // turned away from the eye (the far sides of the walls beyond the one in
  // front) are left out of the depth. A face seen from behind is left out
  // too; the colour pass then lays down its depth itself.
  FaceAlongNormals(depth);
  depth.normals.clear();
  for (MeshRenderer* renderer : covered) renderer->own_depth = false;
  Object* occluder = world.CreateObject("static occluder");
  auto* renderer = occluder->Add<MeshRenderer>();
  renderer->mesh = std::make_shared<const Mesh>(std::move(depth));
  renderer->depth_only = true;
  renderer->closed = true;
  return occluder;
}

std::vector<Object*> MergeMeshes(World& world, const std::vector<Object*>& pieces, Object* space) {
  const glm::mat4 to_space =
      space != nullptr ? glm::inverse(space->WorldMatrix()) : glm::mat4(1.0f);
  std::map<Material, Batch> batches;
  for (Object* piece : pieces)
    if (piece != nullptr && piece->ActiveInHierarchy()) Gather(*piece, to_space, batches);
  std::vector<Object*> made;
  for (auto& [material, batch] : batches) {
    // The batch sits at the middle of its bounds, so that see-through batches
    // are still sorted by where they are, at its stone pieces' height.
    glm::vec3 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
    for (const glm::vec3& p : batch.mesh.positions) {
      low = glm::min(low, p);
      high = glm::max(high, p);
    }
    glm::vec3 middle = (low + high) * 0.5f;
    if (batch.surface == Surface::Stone) middle.y = batch.origin_height;
    for (glm::vec3& p : batch.mesh.positions) p -= middle;
    Object* holder = world.CreateObject(space != nullptr ? "merged" : "static batch", space);
    holder->SetLocalPosition(middle);
    auto* renderer = holder->Add<MeshRenderer>();
    renderer->mesh = std::make_shared<const Mesh>(std::move(batch.mesh));
    renderer->colour = batch.colour;
    renderer->unlit = batch.unlit;
    renderer->surface = batch.surface;
    for (MeshRenderer* original : batch.merged) world.Destroy(original);
    made.push_back(holder);
  }
  return made;
}

}  // namespace engine
