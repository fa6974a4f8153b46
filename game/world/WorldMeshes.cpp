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

namespace {

// Where the relief's parts lie in front of its point: the slab's back, the
// sunken ground inside the frame and the frame's front.
constexpr float kSlabBack = kReliefSetForward - 0.25f;
constexpr float kGround = kReliefSetForward + 0.35f;
constexpr float kFrameFront = kReliefSetForward + 0.6f;
// The paint lies on the panel's object, which stands 0.3 in front of the
// slab's point: just in front of the ground.
constexpr float kPaint = 0.06f;
constexpr glm::vec2 kSlabHalf{3.2f, 2.8f};
constexpr float kFigureRadius = 1.75f;
constexpr float kFigureHeight = 0.3f;
constexpr float kFigureBevel = 0.16f;

// A quad a-b-c-d with its own normal, facing +z rather than -z.
void AppendQuad(engine::Mesh& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
  glm::vec3 normal = glm::cross(b - a, d - a);
  if (glm::length(normal) < 1e-8f) normal = glm::cross(c - b, a - b);
  normal = glm::normalize(normal);
  if (normal.z < 0.0f) normal = -normal;
  const auto base = static_cast<std::uint32_t>(m.positions.size());
  for (glm::vec3 p : {a, b, c, d}) {
    m.positions.push_back(p);
    m.normals.push_back(normal);
  }
  m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// A moulding run around a rectangle of half size `half` centred on `centre`:
// each step of `profile` (how far in from the rectangle's edge, and where in
// z) to the next is a band of four quads mitred at the corners.
engine::Mesh Moulding(glm::vec2 half, glm::vec2 centre, const std::vector<glm::vec2>& profile) {
  engine::Mesh m;
  const glm::vec2 corners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
  auto at = [&](glm::vec2 step, int corner) {
    return glm::vec3(centre + corners[corner % 4] * (half - glm::vec2(step.x)), step.y);
  };
  for (std::size_t i = 0; i + 1 < profile.size(); ++i)
    for (int side = 0; side < 4; ++side)
      AppendQuad(m, at(profile[i], side), at(profile[i], side + 1), at(profile[i + 1], side + 1),
                 at(profile[i + 1], side));
  return m;
}

// A repeatable number in [0, 1) for `i`: the same wear at every start.
float Wear(std::uint32_t i) {
  i = (i ^ 61u) ^ (i >> 16);
  i *= 9u;
  i ^= i >> 4;
  i *= 0x27d4eb2du;
  i ^= i >> 15;
  return static_cast<float>(i & 0xffffu) / 65536.0f;
}

}  // namespace

MeshPtr Relief() {
  static const MeshPtr mesh = [] {
    // Set into the room in front of the flat wall behind it: the slab, whose
    // front is the sunken ground of the panel, and a carved frame around it
    // with a bevelled outer edge, a flat face, a small step and a deep inner
    // chamfer that falls into shadow on the panel's edge.
    engine::Mesh relief;
    const float depth = kGround - kSlabBack;
    relief.Append(engine::shapes::BoxData(glm::vec3(kSlabHalf * 2.0f, depth)),
                  glm::vec3(0.0f, kReliefPanelCentre, kSlabBack + depth * 0.5f));
    const float rim = kSlabHalf.x - kReliefPanelWidth * 0.5f;
    relief.Append(Moulding(kSlabHalf, glm::vec2(0.0f, kReliefPanelCentre),
                           {{0.0f, kGround},
                            {0.08f, kFrameFront},
                            {rim - 0.2f, kFrameFront},
                            {rim - 0.12f, kFrameFront - 0.06f},
                            {rim, kGround + 0.005f}}));
    return Share(std::move(relief));
  }();
  return mesh;
}

MeshPtr ReliefShadow() {
  // The bare ground darkened under the frame's lip, between it and the paint.
  static const MeshPtr mesh = Share(Moulding(
      glm::vec2(kReliefPanelWidth, kReliefPanelHeight) * 0.5f, glm::vec2(0.0f, kReliefPanelCentre),
      {{0.0f, kGround + 0.004f}, {0.1f, kGround + 0.004f}}));
  return mesh;
}

MeshPtr ReliefPanel() {
  // The paint, worn away unevenly along its edge where the bare stone of the
  // ground shows: a fan from the centre to a ragged outline.
  static const MeshPtr mesh = [] {
    engine::Mesh m;
    const glm::vec2 half(kReliefPanelWidth * 0.5f, kReliefPanelHeight * 0.5f);
    const int steps[] = {18, 16, 18, 16};
    const glm::vec2 corners[] = {{1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
    m.positions.push_back(glm::vec3(0.0f, 0.0f, kPaint));
    m.normals.push_back(glm::vec3(0, 0, 1));
    std::uint32_t seed = 7;
    for (int side = 0; side < 4; ++side) {
      for (int i = 0; i < steps[side]; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps[side]);
        const glm::vec2 on = glm::mix(corners[side], corners[(side + 1) % 4], t);
        const float worn = 0.12f + 0.18f * Wear(seed) * Wear(seed + 1);
        seed += 2;
        m.positions.push_back(glm::vec3(on * (half - glm::vec2(worn)), kPaint));
        m.normals.push_back(glm::vec3(0, 0, 1));
      }
    }
    const auto n = static_cast<std::uint32_t>(m.positions.size() - 1);
    for (std::uint32_t i = 0; i < n; ++i)
      m.indices.insert(m.indices.end(), {0, 1 + i, 1 + (i + 1) % n});
    return Share(std::move(m));
  }();
  return mesh;
}

namespace {

// The corner `i` of the counter-clockwise `points` moved in by `by` from
// both its edges (a mitre, limited at sharp corners).
glm::vec2 Inset(const std::vector<glm::vec2>& points, std::size_t i, float by) {
  const std::size_t n = points.size();
  const glm::vec2 p = points[i], prev = points[(i + n - 1) % n], next = points[(i + 1) % n];
  auto inward = [](glm::vec2 a, glm::vec2 b) {
    const glm::vec2 e = glm::normalize(b - a);
    return glm::vec2(-e.y, e.x);
  };
  const glm::vec2 n1 = inward(prev, p), n2 = inward(p, next);
  const float along = std::max(1.0f + glm::dot(n1, n2), 0.35f);
  return p + (n1 + n2) * (by / along);
}

// The figure's painted face: its outline (star-shaped about the origin, in
// the x-y plane, counter-clockwise) moved in by the bevel, at its top.
engine::Mesh FigureFace(const std::vector<glm::vec2>& points) {
  engine::Mesh m;
  const float top = kPaint + kFigureHeight;
  m.positions.push_back(glm::vec3(0.0f, 0.0f, top));
  m.normals.push_back(glm::vec3(0, 0, 1));
  for (std::size_t i = 0; i < points.size(); ++i) {
    m.positions.push_back(glm::vec3(Inset(points, i, kFigureBevel), top));
    m.normals.push_back(glm::vec3(0, 0, 1));
  }
  const auto n = static_cast<std::uint32_t>(points.size());
  for (std::uint32_t i = 0; i < n; ++i)
    m.indices.insert(m.indices.end(), {0, 1 + i, 1 + (i + 1) % n});
  return m;
}

// The figure's carved sides that face `facing` (0 up, 1 across, 2 down): a
// steep wall standing out of the paint, then a bevel up to the face; each
// quad its own, so that its edges stay sharp.
engine::Mesh FigureSides(const std::vector<glm::vec2>& points, int facing) {
  engine::Mesh all;
  const float foot = kPaint - 0.01f, shoulder = kPaint + kFigureHeight * 0.45f,
              top = kPaint + kFigureHeight;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const std::size_t j = (i + 1) % points.size();
    const glm::vec2 a = points[i], b = points[j];
    const glm::vec2 ai = Inset(points, i, kFigureBevel), bi = Inset(points, j, kFigureBevel);
    AppendQuad(all, glm::vec3(a, foot), glm::vec3(b, foot), glm::vec3(b, shoulder),
               glm::vec3(a, shoulder));
    AppendQuad(all, glm::vec3(a, shoulder), glm::vec3(b, shoulder), glm::vec3(bi, top),
               glm::vec3(ai, top));
  }
  engine::Mesh m;
  for (std::size_t q = 0; q < all.positions.size(); q += 4) {
    const float y = all.normals[q].y;
    if ((y > 0.3f ? 0 : y < -0.3f ? 2 : 1) != facing) continue;
    AppendQuad(m, all.positions[q], all.positions[q + 1], all.positions[q + 2],
               all.positions[q + 3]);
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
    for (int c = 0; c < 6; ++c) all.push_back(Share(FigureFace(FigureOutline(c, kFigureRadius))));
    return all;
  }();
  return figures[static_cast<std::size_t>(std::clamp(colour, 0, 5))];
}

MeshPtr ReliefFigureSides(int colour, int facing) {
  static const std::vector<MeshPtr> sides = [] {
    std::vector<MeshPtr> all;
    for (int c = 0; c < 6; ++c)
      for (int f = 0; f < 3; ++f)
        all.push_back(Share(FigureSides(FigureOutline(c, kFigureRadius), f)));
    return all;
  }();
  const int index = std::clamp(colour, 0, 5) * 3 + std::clamp(facing, 0, 2);
  return sides[static_cast<std::size_t>(index)];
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
