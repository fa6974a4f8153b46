// The screen fade, frame by frame at 60 frames a second, for the step lists
// of the game's five transitions.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/world.h"

namespace {

using engine::ScreenFade;
using engine::World;
using Kind = ScreenFade::Kind;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kNext = 7;  // the scene the transitions load

struct Transition {
  const char* name;
  std::vector<ScreenFade::Step> steps;
  // Frames (the first frame is 0, the steps queued before it); -1: never.
  int first_rise;  // the cover is above 0
  int first_full;  // the cover reaches 1
  int load;        // the next scene is active
  int last_full;   // the last frame fully covered
  int done;        // the cover is 0 again and no step is left
};

// Cover and uncover times in frames: 0.5 s = 30, 1.3 s = 78, 1 s = 60,
// 2 s = 120, 3 s = 180. A load runs in the frame the cover ends; each other
// step starts in the frame after the one before it ended.
const Transition kTransitions[] = {
    {"BASIC",
     {{Kind::Cover, 0.5f}, {Kind::Load, 0.0f, kNext}, {Kind::Uncover, 0.5f}},
     0,
     29,
     29,
     29,
     59},
    {"LONG",
     {{Kind::Cover, 1.3f}, {Kind::Load, 0.0f, kNext}, {Kind::Hold, 0.5f}, {Kind::Uncover, 0.5f}},
     0,
     77,
     77,
     107,
     137},
    {"WARP",
     {{Kind::Cover, 0.0f}, {Kind::Load, 0.0f, kNext}, {Kind::Uncover, 0.0f}},
     0,
     0,
     0,
     0,
     1},
    {"END_LONG",
     {{Kind::Cover, 1.3f}, {Kind::Load, 0.0f, kNext}, {Kind::Hold, 1.0f}, {Kind::Uncover, 3.0f}},
     0,
     77,
     77,
     137,
     317},
    {"WHITE_TO_BLACK", {{Kind::Load, 0.0f, kNext}, {Kind::Uncover, 2.0f}}, -1, -1, 0, -1, 1},
};

TEST(ScreenFadeTest, EachTransitionCoversLoadsHoldsAndUncoversOnItsFrames) {
  for (const Transition& t : kTransitions) {
    SCOPED_TRACE(t.name);
    World world;
    world.RegisterScene(kNext, "next", [](World& w) { w.CreateObject("next_thing"); });
    for (const ScreenFade::Step& step : t.steps) world.fade().Queue(step);

    int first_rise = -1, first_full = -1, load = -1, last_full = -1, done = -1;
    for (int frame = 0; frame < 400 && done < 0; ++frame) {
      world.Step(kFrame);
      float cover = world.fade().cover();
      if (cover > 0.0f && first_rise < 0) first_rise = frame;
      if (cover == 1.0f) {
        if (first_full < 0) first_full = frame;
        last_full = frame;
      }
      if (world.active_scene() == kNext && load < 0) {
        load = frame;
        EXPECT_NE(world.FindByName("next_thing"), nullptr);
      }
      // The cover rises by the frame time over the cover time.
      if (frame == 0 && t.steps[0].kind == Kind::Cover && t.steps[0].seconds > 0.0f) {
        EXPECT_NEAR(cover, kFrame / t.steps[0].seconds, 1e-6f);
      }
      if (!world.fade().busy() && cover == 0.0f && load >= 0) done = frame;
    }
    EXPECT_EQ(first_rise, t.first_rise);
    EXPECT_EQ(first_full, t.first_full);
    EXPECT_EQ(load, t.load);
    EXPECT_EQ(last_full, t.last_full);
    EXPECT_EQ(done, t.done);
  }
}

TEST(ScreenFadeTest, UncoveringACoveredScreenTakesItsTime) {
  // The uncover after a load that did not cover (as after a white exit)
  // still has to lift a cover left by an earlier step.
  World world;
  world.RegisterScene(kNext, "next", [](World&) {});
  world.fade().Queue({Kind::Cover, 0.0f});
  world.Step(kFrame);
  ASSERT_EQ(world.fade().cover(), 1.0f);
  world.fade().Queue({Kind::Load, 0.0f, kNext});
  world.fade().Queue({Kind::Uncover, 2.0f});
  int frames = 0;
  while (world.fade().busy() && frames < 400) {
    world.Step(kFrame);
    ++frames;
  }
  EXPECT_EQ(frames, 1 + 120);  // the load, then two seconds
  EXPECT_EQ(world.fade().cover(), 0.0f);
}

TEST(ScreenFadeTest, ASecondTransitionQueuedDuringTheFirstLoadsAfterIt) {
  World world;
  std::vector<std::string> loads;
  world.RegisterScene(1, "one", [&](World&) { loads.push_back("one"); });
  world.RegisterScene(2, "two", [&](World&) { loads.push_back("two"); });
  for (int scene : {1, 2}) {
    world.fade().Queue({Kind::Cover, 0.5f});
    world.fade().Queue({Kind::Load, 0.0f, scene});
    world.fade().Queue({Kind::Uncover, 0.5f});
  }
  for (int frame = 0; frame < 200; ++frame) world.Step(kFrame);
  EXPECT_EQ(loads, (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(world.active_scene(), 2);
}

TEST(ScreenFadeTest, ClearedStepsLeaveNoTimeBehind) {
  ScreenFade fade;
  auto no_load = [](int) {};
  fade.Queue({Kind::Hold, 1.0f});
  for (int frame = 0; frame < 30; ++frame) fade.Tick(kFrame, no_load);
  fade.Clear();
  EXPECT_FALSE(fade.busy());
  fade.Queue({Kind::Hold, 0.5f});
  int frames = 0;
  while (fade.busy() && frames < 100) {
    fade.Tick(kFrame, no_load);
    ++frames;
  }
  EXPECT_EQ(frames, 30);
}

}  // namespace
