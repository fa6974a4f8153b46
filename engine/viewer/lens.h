#pragma once

#include <vector>

#include <glm/vec2.hpp>

namespace engine::viewer {

// The usual radial model of a viewer's lens. Distances are in tan-angle units
// (a distance on the screen divided by the screen-to-lens distance, measured
// from the lens centre). A point of the screen at radius r is seen through
// the lens at radius Distort(r) = r (1 + k1 r^2 + k2 r^4 + ...).
class RadialLens {
 public:
  RadialLens() = default;
  explicit RadialLens(std::vector<float> coefficients) : k_(std::move(coefficients)) {}

  const std::vector<float>& coefficients() const { return k_; }

  // 1 + k1 r^2 + k2 r^4 + ...
  float Factor(float r) const;
  float Distort(float r) const { return r * Factor(r); }
  // Where on the screen a direction seen at radius `seen` lies: the inverse
  // of Distort. Exact to float precision while Distort keeps rising up to
  // the answer (see RisingUpTo); beyond that it gives RisingUpTo's radius.
  float Undistort(float seen) const;
  glm::vec2 Distort(glm::vec2 p) const;
  glm::vec2 Undistort(glm::vec2 seen) const;

  // The radius up to which Distort keeps rising (searched up to `limit`):
  // with negative coefficients it turns back further out, and there the
  // lens shows nothing new.
  float RisingUpTo(float limit = kSearchLimit) const;

  static constexpr float kSearchLimit = 4.0f;

 private:
  // d Distort / dr.
  float Slope(float r) const;

  std::vector<float> k_;
};

}  // namespace engine::viewer
