// Each relief's figure is carved: it stands out of the paint on sides that
// face outward from it, up and down, and its painted face is smaller than its
// foot (the bevel); the whole relief stays a few hundred triangles.

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "game/world/WorldMeshes.h"

namespace {

using WorldMeshes::MeshPtr;

std::size_t Triangles(const MeshPtr& mesh) {
  return mesh->indices.size() / 3;
}

float MaxZ(const engine::Mesh& mesh) {
  float z = -1e9f;
  for (glm::vec3 p : mesh.positions) z = std::max(z, p.z);
  return z;
}

// Twice the area of the polygon of the fan's rim (vertex 0 is its centre).
float FanArea(const engine::Mesh& fan) {
  float area = 0.0f;
  for (std::size_t i = 0; i < fan.indices.size(); i += 3) {
    const glm::vec3 a = fan.positions[fan.indices[i + 1]], b = fan.positions[fan.indices[i + 2]];
    area += a.x * b.y - b.x * a.y;
  }
  return area;
}

TEST(ReliefShape, EveryFigureIsRaisedOnOutwardSidesAndABevel) {
  const char* const kNames[] = {"square", "circle", "triangle", "diamond", "star", "cross"};
  const MeshPtr paint = WorldMeshes::ReliefPanel();
  for (int colour = 0; colour < 6; ++colour) {
    SCOPED_TRACE(kNames[colour]);
    const MeshPtr face = WorldMeshes::ReliefFigure(colour);
    EXPECT_GT(MaxZ(*face), MaxZ(*paint) + 0.2f) << "the face stands out of the paint";
    float foot = 0.0f;
    std::size_t triangles = Triangles(WorldMeshes::Relief()) +
                            Triangles(WorldMeshes::ReliefShadow()) + Triangles(paint) +
                            Triangles(face);
    bool faces_up = false, faces_down = false;
    for (int facing = 0; facing < 3; ++facing) {
      const MeshPtr sides = WorldMeshes::ReliefFigureSides(colour, facing);
      triangles += Triangles(sides);
      for (std::size_t q = 0; q < sides->positions.size(); q += 4) {
        const glm::vec3 n = sides->normals[q];
        const glm::vec3 middle = (sides->positions[q] + sides->positions[q + 1] +
                                  sides->positions[q + 2] + sides->positions[q + 3]) *
                                 0.25f;
        EXPECT_GT(glm::dot(glm::vec2(n), glm::vec2(middle)), 0.0f)
            << "a side faces into the figure at " << middle.x << ", " << middle.y;
        faces_up |= n.y > 0.3f;
        faces_down |= n.y < -0.3f;
        // The foot's outline: the lowest edge of each steep wall.
        const glm::vec3 a = sides->positions[q], b = sides->positions[q + 1];
        if (a.z < MaxZ(*paint) + 0.01f) foot += a.x * b.y - b.x * a.y;
      }
    }
    EXPECT_TRUE(faces_up && faces_down);
    EXPECT_GT(std::abs(foot), FanArea(*face) * 1.05f) << "no bevel between the foot and the face";
    EXPECT_GT(FanArea(*face), 0.0f);
    EXPECT_LE(triangles, 400u);
  }
}

}  // namespace
