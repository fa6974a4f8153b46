#include <cmath>

#include <gtest/gtest.h>

#include "engine/viewer/eye_layout.h"
#include "engine/viewer/lens.h"
#include "engine/viewer/viewer_profile.h"

namespace {

using engine::viewer::RadialLens;

// The lens model and its inverse agree over the whole field the eye sees:
// for every built-in viewer, out to its widest visible tan-angle (the
// picture's corner), and for lenses of other shapes.
TEST(RadialLensTest, InverseUndoesTheLensOverTheFieldOfView) {
  struct Case {
    const char* what;
    std::vector<float> k;
    float widest;  // tan-angle
  } cases[] = {
      {"no distortion", {}, 2.0f},
      {"one coefficient", {0.25f}, 2.0f},
      {"pincushion that bends back further out", {-0.3f, 0.05f}, 1.2f},
      {"four coefficients", {0.2f, 0.1f, 0.02f, 0.001f}, 1.6f},
  };
  std::vector<Case> all(std::begin(cases), std::end(cases));
  for (const auto& profile : engine::viewer::BuiltInProfiles()) {
    const auto layout = engine::viewer::LayOutViewer(profile, engine::viewer::PhoneScreen{});
    ASSERT_TRUE(layout.problem.empty()) << layout.problem;
    const auto& eye = layout.eyes[0];
    const float corner = std::hypot(std::max(-eye.left, eye.right), std::max(-eye.bottom, eye.top));
    all.push_back({profile.name.c_str(), profile.distortion, corner});
  }
  for (const Case& c : all) {
    SCOPED_TRACE(c.what);
    const RadialLens lens(c.k);
    float worst_screen = 0.0f, worst_seen = 0.0f;
    for (int i = 0; i <= 1000; ++i) {
      const float seen = c.widest * static_cast<float>(i) / 1000.0f;
      const float screen = lens.Undistort(seen);
      worst_seen = std::max(worst_seen, std::fabs(lens.Distort(screen) - seen));
      const float r = seen;  // the same radii taken as screen positions
      worst_screen = std::max(worst_screen, std::fabs(lens.Undistort(lens.Distort(r)) - r));
    }
    EXPECT_LT(worst_seen, 2e-6f);
    EXPECT_LT(worst_screen, 2e-6f);
  }
}

TEST(RadialLensTest, InverseWorksInTwoDimensionsAndKeepsTheDirection) {
  const RadialLens lens({0.34f, 0.55f});
  for (glm::vec2 p :
       {glm::vec2(0.0f), glm::vec2(0.3f, -0.2f), glm::vec2(-0.9f, 0.6f), glm::vec2(0.0f, 1.1f)}) {
    SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
    const glm::vec2 back = lens.Undistort(lens.Distort(p));
    EXPECT_NEAR(back.x, p.x, 2e-6f);
    EXPECT_NEAR(back.y, p.y, 2e-6f);
  }
}

// Where the lens turns back, further out shows nothing new: the inverse
// stops at the turning point instead of jumping to the far branch.
TEST(RadialLensTest, InverseStopsWhereTheLensTurnsBack) {
  const RadialLens lens({-0.5f});  // r - 0.5 r^3 peaks at r = sqrt(2/3)
  const float peak = std::sqrt(2.0f / 3.0f);
  EXPECT_NEAR(lens.RisingUpTo(), peak, 1e-4f);
  EXPECT_NEAR(lens.Undistort(lens.Distort(peak) + 0.1f), lens.RisingUpTo(), 1e-6f);
  EXPECT_NEAR(lens.Undistort(-0.4f), -lens.Undistort(0.4f), 1e-7f);
}

}  // namespace
