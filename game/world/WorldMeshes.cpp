#include "game/world/WorldMeshes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/math.h"

namespace WorldMeshes {
namespace {

constexpr float kTileRadius = 11.0f;
// The distance from a tile's centre to the middle of a side.
constexpr float kApothem = kTileRadius * 0.8660254f;
constexpr float kFloorHeight = 0.6f;
constexpr float kWaterSurface = 10.0f;
// In the ruin a land tile is a pillar of stone whose top, 3 units above the
// water, is the passage's floor, where the creatures stand; walls rise on its
// closed sides as high as the flat walls around the water tiles.
constexpr float kPillarHeight = 13.0f;
constexpr float kPillarWallHeight = 7.85f;
// Seen from above in the answer scene, a land tile's walls are low kerbs, so
// that the passages and the numbers on the water beside them stay in sight.
constexpr float kKerbHeight = 2.5f;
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

float LandFloorHeight(bool pillar) {
  return pillar ? kPillarHeight : kFloorHeight;
}

MeshPtr LandStone(const std::vector<int>& open_sides, bool pillar) {
  engine::Mesh stone =
      pillar ? *engine::shapes::HexPrism(kTileRadius, kPillarHeight) : *TileFloor();
  const float height = pillar ? kPillarWallHeight : kKerbHeight;
  const float base = pillar ? kPillarHeight : 0.0f;
  const engine::Mesh wall =
      engine::shapes::BoxData(glm::vec3(kTileRadius, height, kStoneThickness));
  for (int side = 0; side < 6; ++side) {
    if (IsOpen(open_sides, side)) continue;
    const float a = glm::radians(SideAngle(side));
    const float d = kApothem - kStoneThickness * 0.5f;
    AppendTurned(stone, wall, SideAngle(side),
                 glm::vec3(d * std::sin(a), base + height * 0.5f, d * std::cos(a)));
  }
  return Share(std::move(stone));
}

MeshPtr LandPath(const std::vector<int>& open_sides, bool pillar) {
  engine::Mesh path = engine::shapes::CylinderData(kPathWidth * 0.5f, 0.1f, 16);
  const engine::Mesh strip = engine::shapes::BoxData(glm::vec3(kPathWidth, 0.1f, kApothem));
  for (int side : open_sides) {
    const float a = glm::radians(SideAngle(side));
    const float d = kApothem * 0.5f;
    AppendTurned(path, strip, SideAngle(side), glm::vec3(d * std::sin(a), 0.05f, d * std::cos(a)));
  }
  // Flagstones all but flush with the floor, so that shadows lie on them.
  engine::Mesh raised;
  raised.Append(path, glm::vec3(0.0f, LandFloorHeight(pillar) - 0.095f, 0.0f));
  return Share(std::move(raised));
}

MeshPtr Relief() {
  static const MeshPtr mesh = [] {
    // Set into the room in front of the flat wall behind it.
    const float z = kReliefSetForward;
    engine::Mesh relief;
    relief.Append(engine::shapes::BoxData(glm::vec3(6.4f, 5.6f, 0.5f)), glm::vec3(0, 2.8f, z));
    // A moulded frame around the sunken panel.
    for (float side : {-1.0f, 1.0f}) {
      relief.Append(engine::shapes::BoxData(glm::vec3(0.5f, 5.6f, 0.35f)),
                    glm::vec3(side * 2.95f, 2.8f, z + 0.35f));
      relief.Append(engine::shapes::BoxData(glm::vec3(6.4f, 0.5f, 0.35f)),
                    glm::vec3(0.0f, 2.8f + side * 2.55f, z + 0.35f));
    }
    return Share(std::move(relief));
  }();
  return mesh;
}

MeshPtr ReliefPanel() {
  static const MeshPtr mesh =
      engine::shapes::Box(glm::vec3(kReliefPanelWidth, kReliefPanelHeight, 0.1f));
  return mesh;
}

namespace {

// A flat figure with its outline `points` (star-shaped about the origin, in
// the x-y plane), raised by `depth` toward +z.
engine::Mesh Raised(const std::vector<glm::vec2>& points, float depth) {
  engine::Mesh m;
  const auto n = static_cast<std::uint32_t>(points.size());
  // The face: a fan from the centre.
  m.positions.push_back(glm::vec3(0.0f, 0.0f, depth));
  m.normals.push_back(glm::vec3(0, 0, 1));
  for (glm::vec2 p : points) {
    m.positions.push_back(glm::vec3(p, depth));
    m.normals.push_back(glm::vec3(0, 0, 1));
  }
  for (std::uint32_t i = 0; i < n; ++i)
    m.indices.insert(m.indices.end(), {0, 1 + i, 1 + (i + 1) % n});
  // The sides, each a quad of its own so that its edges stay sharp.
  for (std::uint32_t i = 0; i < n; ++i) {
    const glm::vec2 a = points[i], b = points[(i + 1) % n];
    const glm::vec2 edge = b - a;
    glm::vec3 normal = glm::normalize(glm::vec3(edge.y, -edge.x, 0.0f));
    if (glm::dot(glm::vec2(normal), (a + b) * 0.5f) < 0.0f) normal = -normal;
    const auto base = static_cast<std::uint32_t>(m.positions.size());
    for (glm::vec3 p :
         {glm::vec3(a, 0), glm::vec3(b, 0), glm::vec3(b, depth), glm::vec3(a, depth)}) {
      m.positions.push_back(p);
      m.normals.push_back(normal);
    }
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  return m;
}

glm::vec2 Toward(float degrees, float r) {
  const float a = glm::radians(degrees);
  return glm::vec2(std::sin(a) * r, std::cos(a) * r);
}

std::vector<glm::vec2> FigureOutline(int colour, float r) {
  std::vector<glm::vec2> points;
  switch (colour) {
    case 0: {  // square
      const float s = r * 0.8f;
      points = {{s, s}, {-s, s}, {-s, -s}, {s, -s}};
      break;
    }
    case 1:  // circle
      for (int i = 0; i < 40; ++i) points.push_back(Toward(i * 9.0f, r * 0.9f));
      break;
    case 2:  // triangle, point up
      for (float a : {0.0f, 120.0f, 240.0f}) points.push_back(Toward(a, r * 1.05f));
      break;
    case 3:  // diamond
      points = {Toward(0, r), Toward(90, r * 0.7f), Toward(180, r), Toward(270, r * 0.7f)};
      break;
    case 4:  // five-pointed star
      for (int i = 0; i < 10; ++i) points.push_back(Toward(i * 36.0f, i % 2 == 0 ? r : r * 0.42f));
      break;
    default: {  // cross
      const float a = r * 0.95f, b = r * 0.32f;
      points = {{b, a},   {-b, a}, {-b, b}, {-a, b}, {-a, -b}, {-b, -b},
                {-b, -a}, {b, -a}, {b, -b}, {a, -b}, {a, b},   {b, b}};
      break;
    }
  }
  // Counter-clockwise seen from +z.
  float area = 0.0f;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const glm::vec2 p = points[i], q = points[(i + 1) % points.size()];
    area += p.x * q.y - q.x * p.y;
  }
  if (area < 0.0f) std::reverse(points.begin(), points.end());
  return points;
}

}  // namespace

MeshPtr ReliefFigure(int colour) {
  static const std::vector<MeshPtr> figures = [] {
    std::vector<MeshPtr> all;
    for (int c = 0; c < 6; ++c) all.push_back(Share(Raised(FigureOutline(c, 1.75f), 0.3f)));
    return all;
  }();
  return figures[static_cast<std::size_t>(std::clamp(colour, 0, 5))];
}

MeshPtr FlatWall() {
  // It stands 12.85 above the floor: it reaches down to the floor, so that
  // no gap opens under it in the water, and 8 up above its point.
  static const MeshPtr mesh = [] {
    constexpr float kBelow = 12.85f, kAbove = 8.0f;
    engine::Mesh wall;
    wall.Append(engine::shapes::BoxData(glm::vec3(kTileRadius, kBelow + kAbove, 0.6f)),
                glm::vec3(0.0f, (kAbove - kBelow) * 0.5f, 0.0f));
    return Share(std::move(wall));
  }();
  return mesh;
}

MeshPtr ViewPointDisc() {
  static const MeshPtr mesh = engine::shapes::Cylinder(1.2f, 0.15f);
  return mesh;
}

MeshPtr Perch() {
  static const MeshPtr mesh = [] {
    // Slender: the eye over the view point passes 2.3 units from its side.
    engine::Mesh perch = engine::shapes::CylinderData(1.2f, 12.6f, 20);
    perch.Append(engine::shapes::CylinderData(1.6f, 0.4f, 20), glm::vec3(0.0f, 12.6f, 0.0f));
    return Share(std::move(perch));
  }();
  return mesh;
}

MeshPtr CreatureMarker() {
  static const MeshPtr mesh = engine::shapes::Sphere(1.5f);
  return mesh;
}

}  // namespace WorldMeshes
