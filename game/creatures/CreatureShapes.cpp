/*
 * Builds meshes by appending scaled, turned and moved copies of unit primitives to the mesh the
 * caller passes in, so several pieces can share one mesh. Balls, rods and spikes each keep three
 * cuts of their primitive, and the file-wide `coarse_step` picks one of them. A live CoarseShapes
 * sets that step, which lets the same building code give a fine or a coarse mesh. These helpers
 * and the boxes end in AddPiece; AddDisc writes its vertices directly.
 */
#include "game/creatures/CreatureShapes.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace creature_shapes {

namespace {

constexpr int kBallSegments = 14;
constexpr int kBallRings = 9;
constexpr int kRodSegments = 12;
constexpr int kCoarseBallSegments = 5;
constexpr int kCoarseBallRings = 3;
constexpr int kCoarseRodSegments = 5;
constexpr int kCoarsestBallSegments = 4;
constexpr int kCoarsestBallRings = 2;
constexpr int kCoarsestRodSegments = 3;

// Indexes the three-mesh tables unchecked, so it has to stay within 0..2; the clamp in
// CoarseShapes keeps it there.
int coarse_step = 0;

// The mesh of the coarseness in force: `meshes` fine, coarse and coarsest.
const engine::Mesh& Pick(const engine::Mesh (&meshes)[3]) {
  return meshes[coarse_step];
}

}  // namespace

int CoarseStep() {
  return coarse_step;
}

// The step in force before is kept, so nested scopes unwind to the outer one's coarseness. A step
// of 5 is clamped to 2.
CoarseShapes::CoarseShapes(int step) : before_(coarse_step) {
  coarse_step = std::clamp(step, 0, 2);
}
CoarseShapes::~CoarseShapes() {
  coarse_step = before_;
}

glm::quat TurnFromUp(glm::vec3 direction) {
  const glm::vec3 up(0.0f, 1.0f, 0.0f);
  const float length = glm::length(direction);
  if (length < 1e-6f) return kNoTurn;
  const glm::vec3 d = direction / length;
  const float cosine = glm::dot(up, d);
  if (cosine > 0.99999f) return kNoTurn;
  // Straight down, the cross product below is zero and cannot be normalized; x is square to up, so
  // a half turn about it serves.
  if (cosine < -0.99999f) return glm::angleAxis(glm::pi<float>(), glm::vec3(1.0f, 0.0f, 0.0f));
  // For direction (1, 0, 0) the cosine is 0 and the axis (0, 0, −1): a 90 degree turn that carries
  // +y onto +x.
  return glm::angleAxis(std::acos(cosine), glm::normalize(glm::cross(up, d)));
}

glm::quat Turn(float degrees, glm::vec3 axis) {
  return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

void AddPiece(engine::Mesh& out, const engine::Mesh& piece, glm::vec3 offset, glm::vec3 scale,
              glm::quat turn) {
  // Taken before any vertex is added: with 8 vertices already in `out`, the piece's index 2
  // becomes 10.
  const auto base = static_cast<std::uint32_t>(out.positions.size());
  for (std::size_t i = 0; i < piece.positions.size(); ++i) {
    out.positions.push_back(turn * (piece.positions[i] * scale) + offset);
    // Normals are divided by the scale so that they stay square to a stretched surface; no
    // component of `scale` may be zero.
    out.normals.push_back(glm::normalize(turn * (piece.normals[i] / scale)));
  }
  for (std::uint32_t index : piece.indices) out.indices.push_back(base + index);
}

void AddBall(engine::Mesh& out, glm::vec3 centre, float radius, glm::vec3 stretch, glm::quat turn) {
  static const engine::Mesh balls[3] = {
      engine::shapes::SphereData(1.0f, kBallSegments, kBallRings),
      engine::shapes::SphereData(1.0f, kCoarseBallSegments, kCoarseBallRings),
      engine::shapes::SphereData(1.0f, kCoarsestBallSegments, kCoarsestBallRings)};
  AddPiece(out, Pick(balls), centre, stretch * radius, turn);
}

void AddRod(engine::Mesh& out, glm::vec3 from, glm::vec3 to, float radius) {
  static const engine::Mesh rods[3] = {
      engine::shapes::CylinderData(1.0f, 1.0f, kRodSegments),
      engine::shapes::CylinderData(1.0f, 1.0f, kCoarseRodSegments),
      engine::shapes::CylinderData(1.0f, 1.0f, kCoarsestRodSegments)};
  const glm::vec3 along = to - from;
  AddPiece(out, Pick(rods), from, glm::vec3(radius, glm::length(along), radius), TurnFromUp(along));
}

void AddSpike(engine::Mesh& out, glm::vec3 base, glm::vec3 tip, float radius) {
  static const engine::Mesh spikes[3] = {*engine::shapes::Cone(1.0f, 1.0f, kRodSegments),
                                         *engine::shapes::Cone(1.0f, 1.0f, kCoarseRodSegments),
                                         *engine::shapes::Cone(1.0f, 1.0f, kCoarsestRodSegments)};
  const glm::vec3 along = tip - base;
  AddPiece(out, Pick(spikes), base, glm::vec3(radius, glm::length(along), radius),
           TurnFromUp(along));
}

void AddBox(engine::Mesh& out, glm::vec3 centre, glm::vec3 size, glm::quat turn) {
  static const engine::Mesh unit = engine::shapes::BoxData(glm::vec3(1.0f));
  AddPiece(out, unit, centre, size, turn);
}

// The corner count is the caller's, so the coarseness in force has no effect here.
void AddDisc(engine::Mesh& out, float y, float radius, int segments) {
  const auto base = static_cast<std::uint32_t>(out.positions.size());
  for (int i = 0; i < segments; ++i) {
    const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
    out.positions.push_back(glm::vec3(radius * std::cos(a), y, radius * std::sin(a)));
    out.normals.push_back(glm::vec3(0.0f, 1.0f, 0.0f));
  }
  // A fan from corner 0: four segments give (0, 1, 2) and (0, 2, 3), fewer than three give no
  // triangle.
  for (int i = 1; i + 1 < segments; ++i)
    for (int k : {0, i, i + 1}) out.indices.push_back(base + static_cast<std::uint32_t>(k));
}

}  // namespace creature_shapes
