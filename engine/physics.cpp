/*
 * Finds the nearest enabled collider of an active object along a ray by testing each sphere and
 * box in turn. Both shape tests return the distance to the entry point, or nothing for a miss, a
 * shape behind the origin or an origin inside it.
 */
#include "engine/physics.h"

#include <algorithm>
#include <cmath>

#include "engine/components.h"

namespace engine {

namespace {

std::optional<float> HitSphere(glm::vec3 o, glm::vec3 d, glm::vec3 c, float r) {
  glm::vec3 oc = o - c;
  float cc = glm::dot(oc, oc) - r * r;
  if (cc < 0.0f) return std::nullopt;  // rays that start inside see nothing of it
  // `d` must be a unit vector: the quadratic's leading term is then 1 and drops out.
  float b = glm::dot(oc, d);
  float disc = b * b - cc;
  if (disc < 0.0f) return std::nullopt;
  float t = -b - std::sqrt(disc);
  if (t < 0.0f) return std::nullopt;
  return t;
}

std::optional<float> HitBox(const Object& obj, const BoxCollider& box, glm::vec3 o, glm::vec3 d) {
  glm::mat4 inv = glm::inverse(obj.WorldMatrix());
  glm::vec3 lo = glm::vec3(inv * glm::vec4(o, 1.0f)) - box.center;
  glm::vec3 ld = glm::vec3(inv * glm::vec4(d, 0.0f));
  glm::vec3 half = box.size * 0.5f;
  // Each axis narrows the span of the ray inside the box. With half size 0.5, from z = -3 along
  // +z, the span is 2.5 to 3.5, so the hit is at 2.5.
  float tmin = -1e30f, tmax = 1e30f;
  bool inside = true;
  for (int a = 0; a < 3; ++a) {
    if (std::fabs(lo[a]) > half[a]) inside = false;
    // A ray parallel to this pair of faces would divide by zero; it misses unless it already lies
    // between them.
    if (std::fabs(ld[a]) < 1e-12f) {
      if (std::fabs(lo[a]) > half[a]) return std::nullopt;
      continue;
    }
    float t1 = (-half[a] - lo[a]) / ld[a];
    float t2 = (half[a] - lo[a]) / ld[a];
    if (t1 > t2) std::swap(t1, t2);
    tmin = std::max(tmin, t1);
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return std::nullopt;
  }
  if (inside || tmin < 0.0f) return std::nullopt;
  return tmin;  // the local ray keeps the world's parameter: d is a unit vector
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(glm::vec3 origin, glm::vec3 direction,
                                           float max_distance) const {
  if (glm::length(direction) < 1e-12f) return std::nullopt;
  glm::vec3 d = glm::normalize(direction);
  std::optional<RaycastHit> best;
  for (auto& o : objects_) {
    if (!o->ActiveInHierarchy()) continue;
    for (auto& c : o->components()) {
      auto* col = dynamic_cast<Collider*>(c.get());
      if (!col || !col->enabled) continue;
      std::optional<float> t;
      if (auto* s = dynamic_cast<SphereCollider*>(col)) {
        glm::vec3 scale = glm::abs(o->LossyScale());
        // A sphere stays a sphere under uneven scale by taking the largest axis: radius 0.5 at
        // scale (1, 2, 1) tests as 1.0.
        float r = s->radius * std::max(scale.x, std::max(scale.y, scale.z));
        t = HitSphere(origin, d, o->TransformPoint(s->center), r);
      } else if (auto* b = dynamic_cast<BoxCollider*>(col)) {
        t = HitBox(*o, *b, origin, d);
      }
      if (!t || *t > max_distance) continue;
      if (!best || *t < best->distance) best = RaycastHit{col, o.get(), origin + d * *t, *t};
    }
  }
  return best;
}

}  // namespace engine
