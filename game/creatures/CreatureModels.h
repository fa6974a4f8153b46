#pragma once

#include <glm/glm.hpp>

#include "engine/mesh.h"

// The looks of the creature parts. Every part stands on its own origin with
// its front toward +z; the numbers are world units.
namespace creature_models {

inline constexpr glm::vec4 kBodyYellow{1.0f, 0.84f, 0.18f, 1.0f};
inline constexpr glm::vec4 kLegYellow{0.96f, 0.7f, 0.12f, 1.0f};
inline constexpr glm::vec4 kArmYellow{1.0f, 0.78f, 0.16f, 1.0f};
inline constexpr glm::vec4 kHornYellow{1.0f, 0.93f, 0.52f, 1.0f};
inline constexpr glm::vec4 kEyeDark{0.07f, 0.05f, 0.05f, 1.0f};
inline constexpr glm::vec4 kMouthDark{0.36f, 0.07f, 0.06f, 1.0f};
inline constexpr glm::vec4 kShadowDark{0.02f, 0.02f, 0.03f, 0.2f};

// A leg. Odd kinds are made to stand in a ring around the body and lean
// toward +z, where the body is; even kinds stand alone under its centre.
struct LegModel {
  engine::Mesh mesh;
  // Height of the point where the body stands.
  float top = 1.0f;
};
LegModel MakeLeg(int kind);

// A body standing on its bottom, with the places where the other parts go.
struct BodyModel {
  engine::Mesh mesh;
  glm::vec3 face{0.0f};
  // The right arm's shoulder (+x); the left one is its mirror image.
  glm::vec3 shoulder{0.0f};
  // How far the arms hang down from the horizontal, in degrees.
  float arm_droop = 25.0f;
  glm::vec3 horn{0.0f};
  // A ring of horns: its radius and its height above the creature's feet.
  float ring_radius = 0.5f;
  float ring_height = 2.5f;
};
BodyModel MakeBody(int kind);

// An arm reaching out along +x from the shoulder.
engine::Mesh MakeArm(int kind);
// A horn growing up from its base. Odd kinds are made for a ring and lean
// outward, toward −z.
engine::Mesh MakeHorn(int kind);

// The face, centred on the front of the body.
engine::Mesh MakeEyes();
engine::Mesh MakeMouth();

// A flat dark disc lying on the ground.
engine::Mesh MakeShadowDisc();

}  // namespace creature_models
