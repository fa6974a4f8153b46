#include "engine/viewer/lens.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace engine::viewer {

float RadialLens::Factor(float r) const {
  const float r2 = r * r;
  float power = r2;
  float factor = 1.0f;
  for (float k : k_) {
    factor += k * power;
    power *= r2;
  }
  return factor;
}

float RadialLens::Slope(float r) const {
  // d/dr (r + k1 r^3 + k2 r^5 + ...) = 1 + 3 k1 r^2 + 5 k2 r^4 + ...
  const float r2 = r * r;
  float power = r2;
  float slope = 1.0f;
  float odd = 3.0f;
  for (float k : k_) {
    slope += odd * k * power;
    power *= r2;
    odd += 2.0f;
  }
  return slope;
}

float RadialLens::RisingUpTo(float limit) const {
  // The slope is 1 at the centre; find where it first falls to 0, if it
  // does before `limit`, by stepping and then halving the interval.
  constexpr int kSteps = 256;
  float previous = 0.0f;
  for (int i = 1; i <= kSteps; ++i) {
    const float r = limit * static_cast<float>(i) / kSteps;
    if (Slope(r) <= 0.0f) {
      float lo = previous, hi = r;
      for (int j = 0; j < 40; ++j) {
        const float mid = 0.5f * (lo + hi);
        (Slope(mid) > 0.0f ? lo : hi) = mid;
      }
      return lo;
    }
    previous = r;
  }
  return limit;
}

float RadialLens::Undistort(float seen) const {
  if (seen < 0.0f) return -Undistort(-seen);
  if (seen == 0.0f || k_.empty()) return seen;
  // Distort rises on [0, top]; the answer lies between 0 and top. Newton's
  // steps from a good start, kept inside the bracket (halving when a step
  // would leave it).
  const float top = RisingUpTo();
  if (seen >= Distort(top)) return top;
  float lo = 0.0f, hi = top;
  float r = seen / Factor(seen);
  if (r <= lo || r >= hi) r = 0.5f * (lo + hi);
  for (int i = 0; i < 60; ++i) {
    const float error = Distort(r) - seen;
    (error > 0.0f ? hi : lo) = r;
    const float slope = Slope(r);
    float next = slope > 0.0f ? r - error / slope : 0.5f * (lo + hi);
    if (next <= lo || next >= hi) next = 0.5f * (lo + hi);
    if (std::fabs(next - r) <= 1e-7f * std::max(1.0f, r)) return next;
    r = next;
  }
  return r;
}

glm::vec2 RadialLens::Distort(glm::vec2 p) const {
  return p * Factor(glm::length(p));
}

glm::vec2 RadialLens::Undistort(glm::vec2 seen) const {
  const float radius = glm::length(seen);
  if (radius == 0.0f) return seen;
  return seen * (Undistort(radius) / radius);
}

}  // namespace engine::viewer
