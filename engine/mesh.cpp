/*
 * Builds triangle meshes for simple solids and edits existing ones. Flat faces go through AddFace;
 * the sphere and the smooth sides of a prism write their vertices and indices directly. Corners
 * run counter-clockwise seen from outside, so winding and normals agree, and FaceAlongNormals
 * brings that about for other meshes. The functions returning shared pointers wrap the finished
 * mesh as const, since several objects may show it.
 */
#include "engine/mesh.h"

#include <cmath>
#include <utility>

#include <glm/gtc/constants.hpp>

namespace engine {

void Mesh::Append(const Mesh& other, glm::vec3 offset, glm::vec3 scale) {
  // Taken before any vertex is added, so the indices of `other` land on its own copies: with 4
  // vertices here already, its index 2 becomes 6.
  const auto base = static_cast<std::uint32_t>(positions.size());
  for (std::size_t i = 0; i < other.positions.size(); ++i) {
    positions.push_back(other.positions[i] * scale + offset);
    // Dividing by the scale keeps a normal upright on a stretched surface: (1, 1, 0) at scale (2,
    // 1, 1) becomes (0.5, 1, 0) before normalizing. No component of the scale may be zero.
    normals.push_back(glm::normalize(other.normals[i] / scale));
  }
  for (std::uint32_t index : other.indices) indices.push_back(base + index);
}

void FaceAlongNormals(Mesh& mesh) {
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const std::uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
    // Triangles with an index past the vertices, or in a mesh without one normal per position,
    // stay as they are.
    if (a >= mesh.positions.size() || b >= mesh.positions.size() || c >= mesh.positions.size() ||
        mesh.normals.size() != mesh.positions.size())
      continue;
    const glm::vec3 face =
        glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
    const glm::vec3 normal = mesh.normals[a] + mesh.normals[b] + mesh.normals[c];
    // The cross product points to the side from which a, b, c run counter-clockwise; swapping two
    // corners turns it over.
    if (glm::dot(face, normal) < 0.0f) std::swap(mesh.indices[t + 1], mesh.indices[t + 2]);
  }
}

namespace shapes {

namespace {

// One flat face from a fan of corners given counter-clockwise seen from
// outside.
void AddFace(Mesh& mesh, const std::vector<glm::vec3>& corners, glm::vec3 normal) {
  const auto base = static_cast<std::uint32_t>(mesh.positions.size());
  for (const glm::vec3& c : corners) {
    mesh.positions.push_back(c);
    mesh.normals.push_back(normal);
  }
  // All triangles share the first corner: four corners give (0, 1, 2) and (0, 2, 3). The outline
  // must be convex.
  for (std::uint32_t i = 1; i + 1 < corners.size(); ++i) {
    mesh.indices.push_back(base);
    mesh.indices.push_back(base + i);
    mesh.indices.push_back(base + i + 1);
  }
}

// Angle 0 lies on +z and grows toward +x, which is counter-clockwise seen from above.
glm::vec3 Ring(float radius, float angle, float y) {
  return glm::vec3(radius * std::sin(angle), y, radius * std::cos(angle));
}

Mesh PrismData(float radius, float height, int segments, float angle_offset, bool smooth) {
  Mesh mesh;
  const float step = glm::two_pi<float>() / static_cast<float>(segments);
  std::vector<glm::vec3> top, bottom;
  for (int i = 0; i < segments; ++i) {
    top.push_back(Ring(radius, angle_offset + step * i, height));
    // Stepped backwards, as the bottom is seen from below.
    bottom.push_back(Ring(radius, angle_offset - step * i, 0.0f));
  }
  AddFace(mesh, top, glm::vec3(0, 1, 0));
  AddFace(mesh, bottom, glm::vec3(0, -1, 0));
  for (int i = 0; i < segments; ++i) {
    const float a0 = angle_offset + step * i;
    const float a1 = a0 + step;
    if (smooth) {
      const auto base = static_cast<std::uint32_t>(mesh.positions.size());
      for (float a : {a0, a1}) {
        glm::vec3 n(std::sin(a), 0.0f, std::cos(a));
        mesh.positions.push_back(Ring(radius, a, 0.0f));
        mesh.normals.push_back(n);
        mesh.positions.push_back(Ring(radius, a, height));
        mesh.normals.push_back(n);
      }
      // 0 and 1 are the bottom and top at a0, 2 and 3 those at a1. Neighbouring sides have equal
      // normals where they meet, so no edge shows.
      for (std::uint32_t k : {0u, 2u, 3u, 0u, 3u, 1u}) mesh.indices.push_back(base + k);
    } else {
      const float mid = (a0 + a1) * 0.5f;
      AddFace(mesh,
              {Ring(radius, a0, 0.0f), Ring(radius, a1, 0.0f), Ring(radius, a1, height),
               Ring(radius, a0, height)},
              glm::vec3(std::sin(mid), 0.0f, std::cos(mid)));
    }
  }
  return mesh;
}

}  // namespace

Mesh BoxData(glm::vec3 size) {
  Mesh mesh;
  const glm::vec3 h = size * 0.5f;
  const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int axis = 0; axis < 3; ++axis) {
    for (float sign : {1.0f, -1.0f}) {
      const glm::vec3 n = axes[axis] * sign;
      // The sign goes on u but not on v, so u x v equals n on both sides: for -x, -y x z = -x.
      const glm::vec3 u = axes[(axis + 1) % 3] * sign;
      const glm::vec3 v = axes[(axis + 2) % 3];
      const glm::vec3 c = n * h;
      const glm::vec3 du = u * h, dv = v * h;
      AddFace(mesh, {c - du - dv, c + du - dv, c + du + dv, c - du + dv}, n);
    }
  }
  return mesh;
}

Mesh SphereData(float radius, int segments, int rings) {
  Mesh mesh;
  for (int r = 0; r <= rings; ++r) {
    const float phi = glm::pi<float>() * static_cast<float>(r) / static_cast<float>(rings);
    for (int s = 0; s <= segments; ++s) {
      const float theta =
          glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
      glm::vec3 n(std::sin(phi) * std::sin(theta), std::cos(phi), std::sin(phi) * std::cos(theta));
      mesh.positions.push_back(n * radius);
      mesh.normals.push_back(n);
    }
  }
  // Each ring has one vertex more than segments, the last at the place of the first, so s + 1
  // needs no wrapping. With 16 segments a row is 17 long, and the vertex below 17 is 34.
  const auto row = static_cast<std::uint32_t>(segments + 1);
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < segments; ++s) {
      const std::uint32_t a = r * row + s, b = a + row;
      // At the poles one of the two triangles has no area: left out.
      if (r > 0)
        for (std::uint32_t k : {a, b, a + 1}) mesh.indices.push_back(k);
      if (r + 1 < rings)
        for (std::uint32_t k : {a + 1, b, b + 1}) mesh.indices.push_back(k);
    }
  }
  return mesh;
}

Mesh CylinderData(float radius, float height, int segments) {
  return PrismData(radius, height, segments, 0.0f, true);
}

std::shared_ptr<const Mesh> Box(glm::vec3 size) {
  return std::make_shared<const Mesh>(BoxData(size));
}

std::shared_ptr<const Mesh> Sphere(float radius, int segments, int rings) {
  return std::make_shared<const Mesh>(SphereData(radius, segments, rings));
}

std::shared_ptr<const Mesh> Cylinder(float radius, float height, int segments) {
  return std::make_shared<const Mesh>(CylinderData(radius, height, segments));
}

std::shared_ptr<const Mesh> Cone(float radius, float height, int segments) {
  Mesh mesh;
  const float step = glm::two_pi<float>() / static_cast<float>(segments);
  std::vector<glm::vec3> bottom;
  for (int i = 0; i < segments; ++i) bottom.push_back(Ring(radius, -step * i, 0.0f));
  AddFace(mesh, bottom, glm::vec3(0, -1, 0));
  const glm::vec3 apex(0.0f, height, 0.0f);
  for (int i = 0; i < segments; ++i) {
    const float a0 = step * i, a1 = a0 + step, mid = (a0 + a1) * 0.5f;
    // At a right angle to the slope from rim to apex: radius 3 and height 4 give 0.8 outward and
    // 0.6 up.
    glm::vec3 n = glm::normalize(glm::vec3(std::sin(mid) * height, radius, std::cos(mid) * height));
    AddFace(mesh, {Ring(radius, a0, 0.0f), Ring(radius, a1, 0.0f), apex}, n);
  }
  return std::make_shared<const Mesh>(std::move(mesh));
}

std::shared_ptr<const Mesh> HexPrism(float radius, float height) {
  // Corners at 30° steps off the axes, so that a flat side faces +z.
  return std::make_shared<const Mesh>(PrismData(radius, height, 6, glm::pi<float>() / 6.0f, false));
}

std::shared_ptr<const Mesh> Quad(glm::vec2 size) {
  Mesh mesh;
  const glm::vec2 h = size * 0.5f;
  const glm::vec3 a(-h.x, -h.y, 0), b(h.x, -h.y, 0), c(h.x, h.y, 0), d(-h.x, h.y, 0);
  AddFace(mesh, {a, b, c, d}, glm::vec3(0, 0, 1));
  // The same corners the other way round, so culling keeps one face from either side.
  AddFace(mesh, {b, a, d, c}, glm::vec3(0, 0, -1));
  return std::make_shared<const Mesh>(std::move(mesh));
}

}  // namespace shapes
}  // namespace engine
