#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/components.h"

namespace engine {
class World;
}

namespace engine::desktop {

// One mesh to draw, with its placement in the world.
struct MeshDraw {
  const Mesh* mesh = nullptr;
  // Drawn instead beyond `far_distance` (0: never); none: nothing drawn.
  const Mesh* far_mesh = nullptr;
  float far_distance = 0.0f;
  // And beyond `farthest_distance` (0: never) this one.
  const Mesh* farthest_mesh = nullptr;
  float farthest_distance = 0.0f;
  bool depth_only = false;  // only into the depth before the colours
  bool own_depth = true;    // false: a depth-only mesh stands for it
  const MeshRenderer* renderer = nullptr;
  glm::mat4 model{1.0f};
  glm::mat3 normal_matrix{1.0f};
  glm::vec3 centre{0.0f};  // the object's world position, for sorting
  // The bounding sphere about `centre`, measured by the renderer from the
  // mesh it holds on the device; negative: not drawn.
  float radius = 0.0f;
  // The lowest point of its meshes in the world, measured with the radius.
  float lowest = 0.0f;
  glm::vec4 colour{1.0f};
  bool unlit = false;
  Surface surface = Surface::Plain;
  bool closed = false;  // its back faces are culled
};

// Three-dimensional text: a quad in the object's x-y plane, read from the
// side its forward axis points to.
struct TextDraw {
  const Text3D* text = nullptr;
  glm::mat4 model{1.0f};
  float letter_spacing = 0.0f;  // hundredths of the character size
};

struct EmitterDraw {
  ParticleSystem* system = nullptr;
  int object_id = 0;
  glm::vec3 position{0.0f};
  glm::vec3 forward{0.0f, 0.0f, 1.0f};
  glm::vec3 scale{1.0f};
};

struct LightDraw {
  glm::vec3 position{0.0f};
  glm::vec3 colour{1.0f};
  float range = 30.0f;
};

struct CameraDraw {
  const Camera* camera = nullptr;
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// Everything of the scene that the renderer draws in one frame, gathered
// from the active objects without touching the graphics device.
struct SceneDrawList {
  std::vector<CameraDraw> screen_cameras;   // by depth, lowest first
  std::vector<CameraDraw> picture_cameras;  // render into pictures
  std::vector<MeshDraw> opaque;
  std::vector<MeshDraw> transparent;
  std::vector<TextDraw> texts;
  std::vector<EmitterDraw> emitters;
  // The scene's first active point light.
  bool has_light = false;
  LightDraw light;

  void Clear();
};

// Walks the scene graph once from its roots and fills `list`; the lists'
// storage is reused from frame to frame.
void BuildSceneDrawList(const World& world, SceneDrawList& list);

// Orders `draws` from the farthest to the nearest seen from `eye`, as
// see-through meshes are drawn.
void SortBackToFront(std::vector<MeshDraw>& draws, glm::vec3 eye);
// Orders `draws` from the nearest to the farthest, as solid meshes are drawn
// so that what lies behind them is not shaded.
void SortFrontToBack(std::vector<MeshDraw>& draws, glm::vec3 eye);

// The view matrix of a camera at `position` turned by `rotation`: the
// world's x right, y up, z forward become the device's x right, y up and
// z toward the viewer.
glm::mat4 ViewMatrix(glm::vec3 position, const glm::quat& rotation);

// The projection of a camera with the vertical field of view `fov_degrees`.
// On a screen taller than wide the angle spans the width instead, so that a
// portrait screen sees as much across as a landscape one sees up and down.
glm::mat4 ProjectionMatrix(float fov_degrees, float aspect, float near_plane, float far_plane);

}  // namespace engine::desktop
