#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// A triangle mesh in object space, shared between the objects that show it.
struct Mesh {
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<std::uint32_t> indices;

  // Adds `other` moved by `offset`, scaled by `scale`.
  void Append(const Mesh& other, glm::vec3 offset = glm::vec3(0.0f),
              glm::vec3 scale = glm::vec3(1.0f));
};

// Turns every triangle so that its corners run counter-clockwise seen from
// the side its corners' normals point to, the front that culling keeps.
void FaceAlongNormals(Mesh& mesh);

// Procedural primitives, centred on the origin unless told otherwise.
namespace shapes {
std::shared_ptr<const Mesh> Box(glm::vec3 size);
std::shared_ptr<const Mesh> Sphere(float radius, int segments = 16, int rings = 10);
// Upright along y, from y = 0 to y = height.
std::shared_ptr<const Mesh> Cylinder(float radius, float height, int segments = 16);
std::shared_ptr<const Mesh> Cone(float radius, float height, int segments = 16);
// A hexagonal prism from y = 0 to y = height, with one side facing +z.
std::shared_ptr<const Mesh> HexPrism(float radius, float height);
// A flat quad in the x-y plane, seen from both sides.
std::shared_ptr<const Mesh> Quad(glm::vec2 size);
Mesh BoxData(glm::vec3 size);
Mesh SphereData(float radius, int segments, int rings);
Mesh CylinderData(float radius, float height, int segments);
}  // namespace shapes

}  // namespace engine
