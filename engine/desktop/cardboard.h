#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
class World;
}

namespace engine::desktop {

// The cardboard view: the screen split into two eyes for a viewer with two
// lenses.
struct CardboardSettings {
  // Distance between the eyes in world units (a unit reads as a metre: the
  // view rests 4.5 above the water).
  float eye_separation = 0.064f;
  // Barrel distortion that the viewer's lenses undo: a point at radius r
  // (1 at the eye's top and bottom edges) shows what lies at
  // r * (1 + k1 r^2 + k2 r^4).
  float k1 = 0.22f;
  float k2 = 0.24f;
};

// The scenes shown in the viewer: ROOM (2) and GAME (3). The other scenes
// stay flat even in viewer mode, since the phone is held in the hand then.
bool CardboardScene(int scene);
// Whether the frame of `world` is drawn for two eyes.
bool CardboardActive(const World& world, bool viewer_mode);
// The pixels one eye's overlay is laid out in: half the window's width.
glm::ivec2 EyeSize(glm::ivec2 window);
// The position of eye `eye` (0 left, 1 right) of a camera at `position`
// turned by `rotation`.
glm::vec3 EyePosition(glm::vec3 position, const glm::quat& rotation, int eye, float separation);

}  // namespace engine::desktop
