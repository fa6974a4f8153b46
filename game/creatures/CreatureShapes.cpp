#include "game/creatures/CreatureShapes.h"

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

int coarse_scopes = 0;

}  // namespace

CoarseShapes::CoarseShapes() {
  ++coarse_scopes;
}
CoarseShapes::~CoarseShapes() {
  --coarse_scopes;
}

glm::quat TurnFromUp(glm::vec3 direction) {
  const glm::vec3 up(0.0f, 1.0f, 0.0f);
  const float length = glm::length(direction);
  if (length < 1e-6f) return kNoTurn;
  const glm::vec3 d = direction / length;
  const float cosine = glm::dot(up, d);
  if (cosine > 0.99999f) return kNoTurn;
  if (cosine < -0.99999f) return glm::angleAxis(glm::pi<float>(), glm::vec3(1.0f, 0.0f, 0.0f));
  return glm::angleAxis(std::acos(cosine), glm::normalize(glm::cross(up, d)));
}

glm::quat Turn(float degrees, glm::vec3 axis) {
  return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

void AddPiece(engine::Mesh& out, const engine::Mesh& piece, glm::vec3 offset, glm::vec3 scale,
              glm::quat turn) {
  const auto base = static_cast<std::uint32_t>(out.positions.size());
  for (std::size_t i = 0; i < piece.positions.size(); ++i) {
    out.positions.push_back(turn * (piece.positions[i] * scale) + offset);
    out.normals.push_back(glm::normalize(turn * (piece.normals[i] / scale)));
  }
  for (std::uint32_t index : piece.indices) out.indices.push_back(base + index);
}

void AddBall(engine::Mesh& out, glm::vec3 centre, float radius, glm::vec3 stretch, glm::quat turn) {
  static const engine::Mesh fine = engine::shapes::SphereData(1.0f, kBallSegments, kBallRings);
  static const engine::Mesh coarse =
      engine::shapes::SphereData(1.0f, kCoarseBallSegments, kCoarseBallRings);
  AddPiece(out, coarse_scopes > 0 ? coarse : fine, centre, stretch * radius, turn);
}

void AddRod(engine::Mesh& out, glm::vec3 from, glm::vec3 to, float radius) {
  static const engine::Mesh fine = engine::shapes::CylinderData(1.0f, 1.0f, kRodSegments);
  static const engine::Mesh coarse = engine::shapes::CylinderData(1.0f, 1.0f, kCoarseRodSegments);
  const glm::vec3 along = to - from;
  AddPiece(out, coarse_scopes > 0 ? coarse : fine, from,
           glm::vec3(radius, glm::length(along), radius), TurnFromUp(along));
}

void AddSpike(engine::Mesh& out, glm::vec3 base, glm::vec3 tip, float radius) {
  static const engine::Mesh fine = *engine::shapes::Cone(1.0f, 1.0f, kRodSegments);
  static const engine::Mesh coarse = *engine::shapes::Cone(1.0f, 1.0f, kCoarseRodSegments);
  const glm::vec3 along = tip - base;
  AddPiece(out, coarse_scopes > 0 ? coarse : fine, base,
           glm::vec3(radius, glm::length(along), radius), TurnFromUp(along));
}

void AddBox(engine::Mesh& out, glm::vec3 centre, glm::vec3 size, glm::quat turn) {
  static const engine::Mesh unit = engine::shapes::BoxData(glm::vec3(1.0f));
  AddPiece(out, unit, centre, size, turn);
}

}  // namespace creature_shapes
