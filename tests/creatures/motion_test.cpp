/*
 * Plays the creature's motions on a bare object and samples its height and scale at set times. The
 * fixture takes one zero-length step so that the rest position is recorded; a test then starts a
 * motion at time 0 and RunUntil moves the clock on to the key frames. The number of running
 * sequences tells whether one motion hands over to the next. The last two tests cover the
 * breathing wave, which runs without a sequence, and the separate hopper of decorative creatures.
 */
#include <cmath>

#include "creature_fixture.h"
#include "game/creatures/DozoAnimManager.h"
#include "game/creatures/JumpAnimationManager.h"

namespace {

using engine::Object;

constexpr float kRestHeight = 3.0f;

class MotionTest : public CreatureTest {
 protected:
  void SetUp() override {
    CreatureTest::SetUp();
    creature_ = world_.CreateObject("creature");
    creature_->SetPosition(glm::vec3(4.0f, kRestHeight, 2.0f));
    creature_->SetLocalEulerAngles(glm::vec3(0.0f, 30.0f, 0.0f));
    anim_ = creature_->Add<DozoAnimManager>();
    anim_->is_animated_jump = true;  // no breathing wave over the motions
    world_.Step(0.0f);               // the scene start records init_pos
  }

  struct Frame {
    double time;
    float scale;   // local scale y; NAN: not checked
    float height;  // local position y above the rest height; NAN: not checked
  };
  // Frames must be listed by rising time, because RunUntil only moves forward and returns at once
  // for a moment already past.
  void ExpectFrames(const std::vector<Frame>& frames) {
    for (const Frame& f : frames) {
      RunUntil(f.time);
      if (!std::isnan(f.scale)) {
        EXPECT_NEAR(creature_->LocalScale().y, f.scale, 0.01f) << "scale at " << f.time;
      }
      if (!std::isnan(f.height)) {
        EXPECT_NEAR(creature_->LocalPosition().y - kRestHeight, f.height, 0.01f)
            << "height at " << f.time;
      }
    }
  }

  Object* creature_ = nullptr;
  DozoAnimManager* anim_ = nullptr;
};

// The last step's random rest (0.1 s at the least) may cut its scale back to
// 1 short, so the last key frame is taken 0.09 s into it.
TEST_F(MotionTest, JumpFollowsItsSteps) {
  anim_->Jump();
  ExpectFrames({{0.19, 0.8f, 0.0f},
                {0.5, 1.2f, 1.0f},
                {0.8, 1.2f, 1.0f},
                {1.2, NAN, 0.0f},
                {1.29, 0.913f, 0.0f}});
  EXPECT_EQ(world_.running_sequences(), 1u);
}

TEST_F(MotionTest, RollingJumpSpinsOnceAndComesBack) {
  anim_->RollingJump();
  ExpectFrames({{0.5, 0.7f, 0.0f}, {0.9, 1.2f, 2.0f}});
  RunUntil(0.75);
  RunUntil(1.0);
  EXPECT_GT(std::fabs(creature_->LocalEulerAngles().y - 30.0f), 5.0f) << "spinning";
  RunUntil(1.2);
  EXPECT_NEAR(creature_->LocalPosition().y - kRestHeight, 2.0f, 0.01f);
  // A full turn may leave the angle at 390 instead of 30; the remainder by 360 accepts both.
  EXPECT_NEAR(std::fmod(creature_->LocalEulerAngles().y, 360.0f), 30.0f, 0.05f);
  ExpectFrames({{1.7, NAN, 0.0f}, {1.79, 0.913f, 0.0f}});
}

TEST_F(MotionTest, BreathSwellsTwiceThenChoosesAgain) {
  anim_->Breath();
  ExpectFrames({{1.39, 0.9f, 0.0f}, {3.79, 1.1f, 0.0f}, {5.19, 0.9f, 0.0f}, {6.99, 1.1f, 0.0f}});
  EXPECT_EQ(world_.running_sequences(), 1u);
  // The breath is still running at 6.99 and over by 7.01, so a count of one here means that a
  // following motion has started.
  RunUntil(7.01);
  EXPECT_EQ(world_.running_sequences(), 1u) << "the next motion took over";
}

TEST_F(MotionTest, ChainRunsOneMotionAtATimeForever) {
  anim_->StartJumpAnimation();
  float highest = 0.0f;
  for (int second = 1; second <= 30; ++second) {
    while (world_.time() < second - 1e-6) {
      world_.Step(0.01f);
      highest = std::max(highest, creature_->LocalPosition().y - kRestHeight);
      // Checked after each step, so a gap or an overlap of a single step between two motions
      // fails.
      ASSERT_EQ(world_.running_sequences(), 1u) << "at " << world_.time();
    }
  }
  // The plain jump peaks at 1 and the rolling one at 2, so the highest point must lie between
  // them.
  EXPECT_GT(highest, 0.99f) << "some hop in 30 s";
  EXPECT_LE(highest, 2.0f + 1e-4f);
}

TEST_F(MotionTest, BreathingCreatureFollowsTheSharedWave) {
  anim_->is_animated_jump = false;
  for (double t : {0.5, 1.3, 2.0}) {
    RunUntil(t);
    // The scale depends on the world's clock alone: at 0.5 s it is 1 + 0.1 * sin(1) = 1.084, at 2
    // s 1 + 0.1 * sin(4) = 0.924.
    EXPECT_NEAR(creature_->LocalScale().y, 1.0f + 0.1f * std::sin(2.0f * t), 1e-4f);
    EXPECT_FLOAT_EQ(creature_->LocalScale().x, 1.0f);
  }
  EXPECT_EQ(world_.running_sequences(), 0u);
  EXPECT_NEAR(anim_->init_rotate_y, 30.0f, 1e-3f);
}

TEST_F(MotionTest, DecorativeCreatureFacesTheCentreAndHopsTwoUnits) {
  Object* deco = world_.CreateObject("deco");
  deco->SetPosition(glm::vec3(6.0f, 2.0f, 0.0f));
  auto* hopper = deco->Add<JumpAnimationManager>();
  // The new component needs a step to start before its recorded position and its turn can be read.
  RunUntil(world_.time() + 0.01);
  EXPECT_NEAR(hopper->init_pos.y, 2.0f, 1e-6f);
  // From x = 6 the centre lies towards -x. The expected direction is level although the creature
  // stands at height 2.
  EXPECT_NEAR(glm::distance(deco->Forward(), glm::vec3(-1.0f, 0.0f, 0.0f)), 0.0f, 1e-5f);
  // Within 2 s of waiting and two hops of at most 2.5 s there are two peaks.
  int peaks = 0;
  // Keeps the frames round one peak from being counted twice: a peak counts above 1.9, and the
  // next only after the creature has come down below 0.1.
  bool in_air = false;
  float highest = 0.0f;
  // 7 s is the longest wait plus two of the longest hops, 2 + 2 * 2.5.
  const double end = world_.time() + 7.0;
  while (world_.time() < end) {
    world_.Step(0.01f);
    const float h = deco->LocalPosition().y - 2.0f;
    highest = std::max(highest, h);
    if (!in_air && h > 1.9f) {
      ++peaks;
      in_air = true;
    }
    if (h < 0.1f) in_air = false;
  }
  EXPECT_GE(peaks, 2);
  EXPECT_NEAR(highest, 2.0f, 1e-4f);
}

}  // namespace
