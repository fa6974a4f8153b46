#include "engine/desktop/render_scale.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

using engine::desktop::kMinRenderScale;
using engine::desktop::RenderScaleGovernor;

// Frames whose time goes with the pixels drawn: `cost` budgets a frame at
// the full resolution. The governor comes to the largest scale whose frames
// are not too slow and stays there, trying a step up now and then.
TEST(RenderScaleTest, SettlesAtTheScaleThatHoldsTheFrameRate) {
  struct Case {
    double cost;
    float settled;
  };
  const Case cases[] = {
      {0.5, 1.0f},   // room to spare: the full resolution
      {1.1, 1.0f},   // a little slow is not worth a blurrier picture
      {1.6, 0.8f},   // 1.6 * 0.8^2 = 1.02 budgets
      {2.0, 0.75f},  // 0.8 would take 1.28 budgets
      {3.0, 0.6f},  {4.0, 0.5f}, {20.0, kMinRenderScale},  // never below the least scale
  };
  constexpr double kBudget = 1.0 / 60.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cost);
    RenderScaleGovernor governor;
    int frames_off = 0;
    constexpr int kFrames = 20000;
    for (int frame = 0; frame < kFrames; ++frame) {
      const double s = governor.scale();
      governor.Frame(kBudget * c.cost * s * s, kBudget);
      if (frame >= kFrames / 2 && std::abs(governor.scale() - c.settled) > 1e-4f) ++frames_off;
    }
    EXPECT_NEAR(governor.scale(), c.settled, 1e-4f);
    // The tries of a step up that does not hold are short and rare.
    EXPECT_LT(frames_off, kFrames / 2 / 50);
  }
}

// Frames with a part that does not shrink with the scale (the passes at the
// window's size): after one step down the governor tells the two parts
// apart and the second step takes it to where its frames fit, rather than
// down one step after another while they stay too slow.
TEST(RenderScaleTest, TheSecondStepDownGoesWhereTheFramesFit) {
  struct Case {
    double fixed, per_pixels;  // budgets a frame: fixed + per_pixels * scale^2
    float settled;
  };
  const Case cases[] = {
      {0.6, 1.4, 0.55f},  // 2 budgets at 1, 1.29 at 0.7, 1.02 at 0.55
      {0.9, 0.6, 0.5f},   // 1.5 at 1, 1.28 at 0.8; 1.05 at the least scale
  };
  constexpr double kBudget = 1.0 / 60.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixed);
    RenderScaleGovernor governor;
    int frame = 0;
    for (; frame < 1000 && std::abs(governor.scale() - c.settled) > 1e-4f; ++frame) {
      const double s = governor.scale();
      governor.Frame(kBudget * (c.fixed + c.per_pixels * s * s), kBudget);
    }
    EXPECT_LE(frame, 2 * RenderScaleGovernor::kSettleFrames);
    for (int more = 0; more < 5000; ++more) {
      const double s = governor.scale();
      governor.Frame(kBudget * (c.fixed + c.per_pixels * s * s), kBudget);
    }
    EXPECT_NEAR(governor.scale(), c.settled, 1e-4f);
  }
}

// A step up is tried only when the frames at the scale it leaves say that
// it can hold: frames that would be too slow at the next step (their time
// going with the pixels) never leave the scale they settled at, while
// frames with room for it do step up.
TEST(RenderScaleTest, TriesNoStepUpThatCannotHold) {
  struct Case {
    double cost;    // budgets a frame at the full resolution
    float settled;  // where the scale stays
  };
  const Case cases[] = {
      {4.0, 0.5f},  // 1.0 budget at 0.5, within, but 1.21 at 0.55: too slow
      {2.8, 0.6f},  // 1.01 at 0.6, 1.18 at 0.65
      {1.4, 0.9f},  // 1.01 at 0.85, and 1.13 at 0.9 holds: one step up, early
  };
  constexpr double kBudget = 1.0 / 60.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cost);
    RenderScaleGovernor governor;
    int changes = 0;
    float last = governor.scale();
    for (int frame = 0; frame < 20000; ++frame) {
      const double s = governor.scale();
      governor.Frame(kBudget * c.cost * s * s, kBudget);
      if (frame >= 1000 && governor.scale() != last) ++changes;
      last = governor.scale();
    }
    EXPECT_NEAR(governor.scale(), c.settled, 1e-4f);
    EXPECT_EQ(changes, 0);
  }
}

// A frame rate that drops (a heavier room) lowers the scale within a few
// frames; when it comes back, the scale goes back up to the full resolution.
TEST(RenderScaleTest, FollowsTheLoadDownQuicklyAndUpAgain) {
  constexpr double kBudget = 1.0 / 30.0;
  RenderScaleGovernor governor;
  for (int frame = 0; frame < 200; ++frame) governor.Frame(kBudget * 0.5, kBudget);
  EXPECT_EQ(governor.scale(), 1.0f);
  int frames = 0;
  while (governor.scale() > 0.75f && frames < 1000) {
    const double s = governor.scale();
    governor.Frame(kBudget * 2.5 * s * s, kBudget);
    ++frames;
  }
  EXPECT_LT(frames, 60) << "a second and a half of slow frames at most";
  for (int frame = 0; frame < 5000; ++frame) governor.Frame(kBudget * 0.3, kBudget);
  EXPECT_EQ(governor.scale(), 1.0f);
}

// Times that make no sense (a clock that stepped back, no budget) change
// nothing.
TEST(RenderScaleTest, IgnoresTimesThatMakeNoSense) {
  RenderScaleGovernor governor;
  for (int frame = 0; frame < 500; ++frame) {
    governor.Frame(-1.0, 1.0 / 60.0);
    governor.Frame(NAN, 1.0 / 60.0);
    governor.Frame(1.0, 0.0);
  }
  EXPECT_EQ(governor.scale(), 1.0f);
}

}  // namespace
