#include "engine/static_batch.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/components.h"
#include "engine/mesh.h"
#include "engine/world.h"

namespace engine {

namespace {

// What makes two meshes drawable as one: the same colour, lighting and
// surface, and for stone the same height of their object's origin, since the
// renderer shades the foot of a stone wall by the height above its origin,
// and the same side of the cut (0 below or none, 1 above).
using Material = std::tuple<float, float, float, float, bool, int, float, int>;

Material MaterialOf(const MeshRenderer& renderer, float origin_height, int side) {
  const glm::vec4& c = renderer.colour;
  return {c.r,           c.g, c.b, c.a, renderer.unlit, static_cast<int>(renderer.surface),
          origin_height, side};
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

struct Corner {
  glm::vec3 position;
  glm::vec3 normal;
};

// Where the edge from `a` to `b` crosses the height `cut`, worked out from
// its lower end, so that the two triangles along an edge meet at the same
// point.
Corner Crossing(Corner a, Corner b, float cut) {
  if (b.position.y < a.position.y) std::swap(a, b);
  const float t = (cut - a.position.y) / (b.position.y - a.position.y);
  Corner c{glm::mix(a.position, b.position, t), glm::mix(a.normal, b.normal, t)};
  c.position.y = cut;
  const float length = glm::length(c.normal);
  if (length > 0.0f) c.normal /= length;
  return c;
}

void AddTriangle(Mesh& mesh, const Corner& a, const Corner& b, const Corner& c) {
  if (a.position == b.position || b.position == c.position || c.position == a.position) return;
  const auto base = static_cast<std::uint32_t>(mesh.positions.size());
  for (const Corner* corner : {&a, &b, &c}) {
    mesh.positions.push_back(corner->position);
    mesh.normals.push_back(corner->normal);
  }
  mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2});
}

// Triangle `t` (wound as given) into `below` and `above` the height `cut`,
// each part keeping the winding.
void CutTriangle(const Corner (&t)[3], float cut, Mesh& below, Mesh& above) {
  const bool high[3] = {t[0].position.y > cut, t[1].position.y > cut, t[2].position.y > cut};
  const int highs = int{high[0]} + int{high[1]} + int{high[2]};
  if (highs == 0 || highs == 3) {
    AddTriangle(highs == 3 ? above : below, t[0], t[1], t[2]);
    return;
  }
  // The corner alone on its side, and the two after it.
  int lone = 0;
  for (int i = 0; i < 3; ++i)
    if (high[i] == (highs == 1)) lone = i;
  const Corner& a = t[lone];
  const Corner& b = t[(lone + 1) % 3];
  const Corner& c = t[(lone + 2) % 3];
  const Corner ab = Crossing(a, b, cut), ac = Crossing(a, c, cut);
  Mesh& alone = high[lone] ? above : below;
  Mesh& pair = high[lone] ? below : above;
  AddTriangle(alone, a, ab, ac);
  AddTriangle(pair, ab, b, c);
  AddTriangle(pair, ab, c, ac);
}

void Gather(Object& object, const glm::mat4& to_space, std::optional<float> cut,
            std::map<Material, Batch>& batches) {
  if (!object.ActiveSelf() || object.destroyed()) return;
  const glm::mat4 model = to_space * object.WorldMatrix();
  const glm::mat3 normal_matrix = glm::inverseTranspose(glm::mat3(model));
  for (const auto& component : object.components()) {
    auto* renderer = dynamic_cast<MeshRenderer*>(component.get());
    if (renderer == nullptr || renderer->removed() || !renderer->mesh) continue;
    const Mesh& mesh = *renderer->mesh;
    if (!WellFormed(mesh)) continue;
    const bool stone = renderer->surface == Surface::Stone;
    // To a thousandth, so that turning rounding does not split a batch.
    const float origin_height = stone ? std::round(model[3].y * 1000.0f) / 1000.0f + 0.0f : 0.0f;
    std::vector<Corner> corners(mesh.positions.size());
    float low = std::numeric_limits<float>::max(), high = -low;
    for (std::size_t i = 0; i < corners.size(); ++i) {
      corners[i].position = glm::vec3(model * glm::vec4(mesh.positions[i], 1.0f));
      const glm::vec3 n = normal_matrix * mesh.normals[i];
      const float length = glm::length(n);
      corners[i].normal = length > 0.0f ? n / length : n;
      low = std::min(low, corners[i].position.y);
      high = std::max(high, corners[i].position.y);
    }
    const bool split = stone && cut && low < *cut && high > *cut;
    const int side = stone && cut && low >= *cut ? 1 : 0;
    auto batch_on = [&](int on) -> Batch& {
      Batch& batch = batches[MaterialOf(*renderer, origin_height, on)];
      batch.colour = renderer->colour;
      batch.unlit = renderer->unlit;
      batch.surface = renderer->surface;
      batch.origin_height = origin_height;
      return batch;
    };
    Batch& batch = batch_on(split ? 0 : side);
    Batch* above = split ? &batch_on(1) : nullptr;
    // Cut triangles have corners of their own: at most three a corner.
    const std::size_t most = split ? mesh.indices.size() * 3 : mesh.positions.size();
    if (batch.mesh.positions.size() + most > std::numeric_limits<std::uint32_t>::max() ||
        (above != nullptr &&
         above->mesh.positions.size() + most > std::numeric_limits<std::uint32_t>::max()))
      continue;
    if (split) {
      for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const Corner triangle[3] = {corners[mesh.indices[t]], corners[mesh.indices[t + 1]],
                                    corners[mesh.indices[t + 2]]};
        CutTriangle(triangle, *cut, batch.mesh, above->mesh);
      }
    } else {
      const auto base = static_cast<std::uint32_t>(batch.mesh.positions.size());
      for (const Corner& corner : corners) {
        batch.mesh.positions.push_back(corner.position);
        batch.mesh.normals.push_back(corner.normal);
      }
      for (std::uint32_t index : mesh.indices) batch.mesh.indices.push_back(base + index);
    }
    batch.merged.push_back(renderer);
  }
  for (Object* child : object.Children()) Gather(*child, to_space, cut, batches);
}

std::vector<Object*> Merge(World& world, const std::vector<Object*>& pieces, Object* space,
                           std::optional<float> cut) {
  const glm::mat4 to_space =
      space != nullptr ? glm::inverse(space->WorldMatrix()) : glm::mat4(1.0f);
  std::map<Material, Batch> batches;
  for (Object* piece : pieces)
    if (piece != nullptr && piece->ActiveInHierarchy()) Gather(*piece, to_space, cut, batches);
  std::vector<Object*> made;
  for (auto& [material, batch] : batches) {
    if (batch.mesh.indices.empty()) {
      for (MeshRenderer* original : batch.merged) world.Destroy(original);
      continue;
    }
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

}  // namespace

std::vector<Object*> StaticBatch(World& world, const std::vector<Object*>& pieces) {
  const RenderEnvironment& e = world.render_environment();
  std::optional<float> cut;
  if (e.has_water) cut = e.water_height + kWaterMarkReach;
  return Merge(world, pieces, nullptr, cut);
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
  return Merge(world, pieces, space, std::nullopt);
}

}  // namespace engine
