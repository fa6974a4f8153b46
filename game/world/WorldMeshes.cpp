#include "game/world/WorldMeshes.h"

#include <cmath>

#include "engine/math.h"

namespace WorldMeshes {
namespace {

constexpr float kTileRadius = 11.0f;
// The distance from a tile's centre to the middle of a side.
constexpr float kApothem = kTileRadius * 0.8660254f;
constexpr float kFloorHeight = 0.6f;
constexpr float kWaterSurface = 10.0f;
constexpr float kStoneHeight = 16.0f;
constexpr float kStoneThickness = 1.2f;
constexpr float kPathWidth = 4.0f;

float SideAngle(int side) {
  return static_cast<float>(side - 1) * 60.0f;
}

// `part` turned by `yaw` degrees about y, then moved by `offset`.
void AppendTurned(engine::Mesh& into, const engine::Mesh& part, float yaw, glm::vec3 offset) {
  const glm::quat turn = engine::AngleAxis(yaw, engine::kUp);
  engine::Mesh turned = part;
  for (glm::vec3& p : turned.positions) p = turn * p;
  for (glm::vec3& n : turned.normals) n = turn * n;
  into.Append(turned, offset);
}

bool IsOpen(const std::vector<int>& open_sides, int side) {
  for (int open : open_sides)
    if (open == side) return true;
  return false;
}

MeshPtr Share(engine::Mesh mesh) {
  return std::make_shared<const engine::Mesh>(std::move(mesh));
}

}  // namespace

std::vector<int> LandOpenSides(GameDefine::LANDTYPE kind) {
  switch (kind) {
    case GameDefine::LANDTYPE::STRAIGHT:
      return {1, 4};
    case GameDefine::LANDTYPE::CURVE:
      return {1, 5};
    default:
      return {4};
  }
}

MeshPtr TileFloor() {
  static const MeshPtr mesh = engine::shapes::HexPrism(kTileRadius, kFloorHeight);
  return mesh;
}

MeshPtr WaterBody() {
  static const MeshPtr mesh = [] {
    engine::Mesh body;
    body.Append(*engine::shapes::HexPrism(kTileRadius, kWaterSurface - kFloorHeight),
                glm::vec3(0.0f, kFloorHeight, 0.0f));
    return Share(std::move(body));
  }();
  return mesh;
}

MeshPtr LandStone(const std::vector<int>& open_sides) {
  engine::Mesh stone = *TileFloor();
  const engine::Mesh wall =
      engine::shapes::BoxData(glm::vec3(kTileRadius, kStoneHeight, kStoneThickness));
  for (int side = 0; side < 6; ++side) {
    if (IsOpen(open_sides, side)) continue;
    const float a = glm::radians(SideAngle(side));
    const float d = kApothem - kStoneThickness * 0.5f;
    AppendTurned(stone, wall, SideAngle(side),
                 glm::vec3(d * std::sin(a), kStoneHeight * 0.5f, d * std::cos(a)));
  }
  return Share(std::move(stone));
}

MeshPtr LandPath(const std::vector<int>& open_sides) {
  engine::Mesh path = engine::shapes::CylinderData(kPathWidth * 0.5f, 0.1f, 16);
  const engine::Mesh strip = engine::shapes::BoxData(glm::vec3(kPathWidth, 0.1f, kApothem));
  for (int side : open_sides) {
    const float a = glm::radians(SideAngle(side));
    const float d = kApothem * 0.5f;
    AppendTurned(path, strip, SideAngle(side), glm::vec3(d * std::sin(a), 0.05f, d * std::cos(a)));
  }
  engine::Mesh raised;
  raised.Append(path, glm::vec3(0.0f, kFloorHeight, 0.0f));
  return Share(std::move(raised));
}

MeshPtr Relief() {
  static const MeshPtr mesh = [] {
    engine::Mesh relief;
    relief.Append(engine::shapes::BoxData(glm::vec3(6.0f, 5.0f, 0.5f)), glm::vec3(0, 2.5f, 0));
    relief.Append(engine::shapes::BoxData(glm::vec3(2.5f, 2.5f, 0.4f)), glm::vec3(0, 2.5f, 0.45f));
    return Share(std::move(relief));
  }();
  return mesh;
}

MeshPtr FlatWall() {
  static const MeshPtr mesh = engine::shapes::Box(glm::vec3(kTileRadius, 16.0f, 0.6f));
  return mesh;
}

MeshPtr ViewPointDisc() {
  static const MeshPtr mesh = engine::shapes::Cylinder(1.2f, 0.15f);
  return mesh;
}

MeshPtr CreatureMarker() {
  static const MeshPtr mesh = engine::shapes::Sphere(1.5f);
  return mesh;
}

}  // namespace WorldMeshes
