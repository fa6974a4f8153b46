/*
 * Flattens the world's object tree into lists for drawing: cameras, meshes, texts, emitters,
 * impostors and one light. BuildSceneDrawList empties the list, sends a Gatherer down from each
 * live root, multiplying matrices on the way, and then orders the cameras by depth. Meshes stay in
 * tree order until one of the sort functions is called with an eye position. The entries point at
 * components and meshes rather than copy them, so the list must not outlive the objects it was
 * built from.
 */
#include "engine/desktop/scene_draw_list.h"

#include <algorithm>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/world.h"

namespace engine::desktop {

namespace {

// Walks the tree depth first. `group_` holds the index of the enclosing impostor during the walk,
// and AddMesh stamps it on each mesh.
class Gatherer {
 public:
  Gatherer(SceneDrawList& list, std::span<const int> only_pictures)
      : list_(list), only_pictures_(only_pictures) {}

  void Visit(const Object& object, const glm::mat4& parent) {
    // An inactive object hides everything below it too.
    if (!object.ActiveSelf()) return;
    const glm::mat4 model = parent * object.LocalMatrix();
    const LetterSpacing* spacing = nullptr;
    const Text3D* text = nullptr;
    const int outer_group = group_;
    // An impostor's object is its picture's too, whatever the order of its
    // components.
    if (group_ < 0) {
      // Looked for only outside a group: an impostor nested in another starts none of its own, and
      // its meshes count toward the outer one.
      for (const auto& component : object.components()) {
        if (component->drawn() != Component::Drawn::Impostor || component->removed()) continue;
        const auto* impostor = static_cast<const Impostor*>(component.get());
        if (impostor->from_distance <= 0.0f) continue;
        // A binary search, so the ids must come sorted in ascending order.
        const bool only_picture =
            std::binary_search(only_pictures_.begin(), only_pictures_.end(), object.id());
        if (only_picture) {
          // The picture stands in for the whole subtree: neither its meshes nor its lights, texts
          // or emitters are gathered. `group_` is still unchanged here, so there is nothing to
          // restore.
          list_.impostors.push_back({impostor, object.id(), model, false});
          return;
        }
        // Taken before the push, so it is the index of the entry about to be added.
        group_ = static_cast<int>(list_.impostors.size());
        list_.impostors.push_back({impostor, object.id(), model});
        break;
      }
    }
    for (const auto& component : object.components()) {
      Component* c = component.get();
      if (c->drawn() == Component::Drawn::None || c->removed()) continue;
      switch (c->drawn()) {
        case Component::Drawn::Mesh:
          AddMesh(*static_cast<const MeshRenderer*>(c), model);
          break;
        case Component::Drawn::Camera: {
          auto* camera = static_cast<const Camera*>(c);
          CameraDraw draw{camera, glm::vec3(model[3]), object.Rotation()};
          (camera->target_picture.empty() ? list_.screen_cameras : list_.picture_cameras)
              .push_back(draw);
          break;
        }
        case Component::Drawn::Text:
          // Only noted here and added after the loop, as the letter spacing may come before or
          // after the text among the components.
          text = static_cast<const Text3D*>(c);
          break;
        case Component::Drawn::LetterSpacing:
          spacing = static_cast<const LetterSpacing*>(c);
          break;
        case Component::Drawn::Light:
          // The first light in tree order wins; later ones are passed over.
          if (!list_.has_light) {
            auto* light = static_cast<const PointLight*>(c);
            list_.has_light = true;
            list_.light = {glm::vec3(model[3]), light->colour, light->range};
          }
          break;
        case Component::Drawn::Particles: {
          const glm::vec3 forward = glm::mat3(model) * kForward;
          // An object scaled to nothing has no forward direction left; dividing by the zero length
          // would give NaN, so up is used.
          const float length = glm::length(forward);
          list_.emitters.push_back(
              {static_cast<ParticleSystem*>(c), object.id(), glm::vec3(model[3]),
               length > 0.0f ? forward / length : kUp,
               glm::vec3(glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                         glm::length(glm::vec3(model[2])))});
          break;
        }
        case Component::Drawn::None:
        case Component::Drawn::Impostor:
        case Component::Drawn::Canvas:
          break;
      }
    }
    if (text != nullptr && !text->text.empty() && text->colour.a > 0.0f) {
      list_.texts.push_back({text, model, spacing != nullptr ? spacing->spacing : 0.0f});
    }
    for (const Object* child : object.Children()) Visit(*child, model);
    // Siblings visited next do not lie under this object's impostor.
    group_ = outer_group;
  }

 private:
  void AddMesh(const MeshRenderer& renderer, const glm::mat4& model) {
    // Alpha decides the list: at 0 or below the mesh is dropped, below 0.999 it is transparent,
    // and from there on opaque.
    if (!renderer.mesh || renderer.mesh->indices.empty() || renderer.colour.a <= 0.0f) return;
    MeshDraw draw;
    draw.mesh = renderer.mesh.get();
    draw.far_mesh = renderer.far_mesh.get();
    draw.far_distance = renderer.far_distance;
    draw.farthest_mesh = renderer.farthest_mesh.get();
    draw.farthest_distance = renderer.farthest_distance;
    draw.depth_only = renderer.depth_only;
    draw.own_depth = renderer.own_depth;
    draw.renderer = &renderer;
    draw.model = model;
    // Keeps normals at right angles to the surface under uneven scale: where the model is
    // stretched to twice its length along x, a normal's x is halved.
    draw.normal_matrix = glm::inverseTranspose(glm::mat3(model));
    draw.centre = glm::vec3(model[3]);
    draw.colour = renderer.colour;
    draw.unlit = renderer.unlit;
    draw.surface = renderer.surface;
    draw.closed = renderer.closed;
    draw.group = group_;
    (renderer.colour.a < 0.999f ? list_.transparent : list_.opaque).push_back(draw);
  }

  SceneDrawList& list_;
  std::span<const int> only_pictures_;
  int group_ = -1;  // the impostor that the object being visited lies under
};

}  // namespace

void SceneDrawList::Clear() {
  screen_cameras.clear();
  picture_cameras.clear();
  opaque.clear();
  transparent.clear();
  texts.clear();
  emitters.clear();
  impostors.clear();
  has_light = false;
}

void BuildSceneDrawList(const World& world, SceneDrawList& list,
                        std::span<const int> only_pictures) {
  list.Clear();
  Gatherer gatherer(list, only_pictures);
  const glm::mat4 identity(1.0f);
  // Children are reached through their parents, so starting from them too would gather them twice.
  for (const auto& object : world.objects())
    if (object->Parent() == nullptr && !object->destroyed()) gatherer.Visit(*object, identity);
  auto by_depth = [](const CameraDraw& a, const CameraDraw& b) {
    return a.camera->depth < b.camera->depth;
  };
  // Stable, so cameras of equal depth keep their tree order from frame to frame.
  std::stable_sort(list.screen_cameras.begin(), list.screen_cameras.end(), by_depth);
  std::stable_sort(list.picture_cameras.begin(), list.picture_cameras.end(), by_depth);
}

// Blending needs what lies behind drawn first. Squared distances give the same order without a
// root, and measure to the model's origin, not to its nearest point.
void SortBackToFront(std::vector<MeshDraw>& draws, glm::vec3 eye) {
  std::stable_sort(draws.begin(), draws.end(), [eye](const MeshDraw& a, const MeshDraw& b) {
    const glm::vec3 da = a.centre - eye;
    const glm::vec3 db = b.centre - eye;
    return glm::dot(da, da) > glm::dot(db, db);
  });
}

// Nearest first, so that the depth test can reject hidden pixels before they are shaded.
void SortFrontToBack(std::vector<MeshDraw>& draws, glm::vec3 eye) {
  std::stable_sort(draws.begin(), draws.end(), [eye](const MeshDraw& a, const MeshDraw& b) {
    const glm::vec3 da = a.centre - eye;
    const glm::vec3 db = b.centre - eye;
    return glm::dot(da, da) < glm::dot(db, db);
  });
}

// Undoes the camera's placing, then flips z, as the camera looks along its own +z while the
// projection looks along -z: a point 5 ahead ends at z = -5. The flip mirrors space, so the
// winding of triangles is reversed.
glm::mat4 ViewMatrix(glm::vec3 position, const glm::quat& rotation) {
  glm::mat4 camera = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
  return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(camera);
}

glm::mat4 ProjectionMatrix(float fov_degrees, float aspect, float near_plane, float far_plane) {
  const float fov = glm::radians(std::clamp(fov_degrees, 1.0f, 179.0f));
  float vertical = fov;
  // In a view taller than wide the angle is held across the width instead: 60 degrees at aspect
  // 0.5 gives 2 * atan(0.577 / 0.5), about 98 degrees vertically.
  if (aspect < 1.0f) vertical = 2.0f * std::atan(std::tan(fov * 0.5f) / aspect);
  vertical = std::min(vertical, glm::radians(170.0f));
  // A near plane of zero would ruin the depth values, and a far plane equal to the near one would
  // divide by zero.
  return glm::perspective(vertical, aspect, std::max(near_plane, 1e-4f),
                          std::max(far_plane, near_plane + 1e-3f));
}

}  // namespace engine::desktop
