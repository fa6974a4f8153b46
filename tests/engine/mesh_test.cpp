/*
 * Checks that engine::FaceAlongNormals winds triangles to face the way their normals point.
 * Scrambled spoils the winding of a good shape, and InwardTriangles judges the result from
 * positions and indices alone, so the check does not lean on the normals that the repair uses.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/mesh.h"

namespace {

// Whether every triangle of a shape about the origin faces away from it,
// counter-clockwise seen from outside.
int InwardTriangles(const engine::Mesh& mesh) {
  int inward = 0;
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const glm::vec3 a = mesh.positions[mesh.indices[t]];
    const glm::vec3 b = mesh.positions[mesh.indices[t + 1]];
    const glm::vec3 c = mesh.positions[mesh.indices[t + 2]];
    // The shapes are centred on (0, 0.5, 0), so this is the direction from the centre to the
    // triangle.
    const glm::vec3 centroid = (a + b + c) / 3.0f - glm::vec3(0.0f, 0.5f, 0.0f);
    // The cross product points to the side from which the corners run counter-clockwise. A
    // triangle without area gives 0 and counts as inward.
    if (glm::dot(glm::cross(b - a, c - a), centroid) <= 0.0f) ++inward;
  }
  return inward;
}

// Every other triangle turned over, as a shape put together carelessly.
engine::Mesh Scrambled(engine::Mesh mesh) {
  // Six indices are two triangles, so the first, third, fifth and so on are turned by swapping two
  // corners.
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 6)
    std::swap(mesh.indices[t + 1], mesh.indices[t + 2]);
  return mesh;
}

TEST(FaceAlongNormals, TurnsEveryTriangleOfAClosedShapeOutward) {
  // Centred on y = 0.5, as the inward test measures from there.
  engine::Mesh box = engine::shapes::BoxData(glm::vec3(1.0f));
  for (glm::vec3& p : box.positions) p.y += 0.5f;
  engine::Mesh ball = engine::shapes::SphereData(0.5f, 6, 3);
  for (glm::vec3& p : ball.positions) p.y += 0.5f;
  const std::pair<const char*, engine::Mesh> shapes[] = {
      {"box", box},
      {"ball", ball},
      {"rod", engine::shapes::CylinderData(0.5f, 1.0f, 5)},
      {"spike", *engine::shapes::Cone(0.5f, 1.0f, 4)},
  };
  for (const auto& [name, shape] : shapes) {
    engine::Mesh mesh = Scrambled(shape);
    // Without a spoiled triangle to begin with, the check after the repair would prove nothing.
    ASSERT_GT(InwardTriangles(mesh), 0) << name;
    engine::FaceAlongNormals(mesh);
    EXPECT_EQ(InwardTriangles(mesh), 0) << name;
    EXPECT_EQ(mesh.positions, shape.positions) << name;
  }
}

TEST(FaceAlongNormals, LeavesTrianglesWithCornersOutOfRangeAsTheyAre) {
  engine::Mesh mesh;
  mesh.positions = {glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, 1.0f), glm::vec3(1.0f, 0.0f, 0.0f)};
  mesh.normals.assign(3, glm::vec3(0.0f, 1.0f, 0.0f));
  // The first triangle already faces up like its normals. The second names corner 7 where there
  // are just three.
  mesh.indices = {0, 1, 2, 0, 2, 7};
  engine::FaceAlongNormals(mesh);
  EXPECT_EQ(mesh.indices, (std::vector<std::uint32_t>{0, 1, 2, 0, 2, 7}));
}

}  // namespace
