#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/mesh.h"

// Small helpers that build a creature part's mesh out of the engine's
// primitives: each piece is scaled, turned and moved into place.
namespace creature_shapes {

inline const glm::quat kNoTurn{1.0f, 0.0f, 0.0f, 0.0f};

// The turn that brings the up axis onto `direction`.
glm::quat TurnFromUp(glm::vec3 direction);
// A turn of `degrees` about `axis`.
glm::quat Turn(float degrees, glm::vec3 axis);

// While one lives, balls, rods and spikes are cut in fewer faces: the
// meshes drawn when a creature shows small (`step` 1), or only a few pixels
// tall (2).
// The coarseness in force: 0 (fine), 1 or 2.
int CoarseStep();
class CoarseShapes {
 public:
  explicit CoarseShapes(int step = 1);
  ~CoarseShapes();
  CoarseShapes(const CoarseShapes&) = delete;
  CoarseShapes& operator=(const CoarseShapes&) = delete;

 private:
  int before_;
};

// Adds `piece`, scaled by `scale`, turned by `turn`, then moved by `offset`.
void AddPiece(engine::Mesh& out, const engine::Mesh& piece, glm::vec3 offset,
              glm::vec3 scale = glm::vec3(1.0f), glm::quat turn = kNoTurn);
// A ball (an ellipsoid when stretched).
void AddBall(engine::Mesh& out, glm::vec3 centre, float radius, glm::vec3 stretch = glm::vec3(1.0f),
             glm::quat turn = kNoTurn);
// A cylinder from one point to another.
void AddRod(engine::Mesh& out, glm::vec3 from, glm::vec3 to, float radius);
// A cone with its base at `base` and its point at `tip`.
void AddSpike(engine::Mesh& out, glm::vec3 base, glm::vec3 tip, float radius);
void AddBox(engine::Mesh& out, glm::vec3 centre, glm::vec3 size, glm::quat turn = kNoTurn);
// A flat polygon of `segments` corners at height `y`, facing up.
void AddDisc(engine::Mesh& out, float y, float radius, int segments);

}  // namespace creature_shapes
