/*
 * Steps a world with a chosen rotation rate per frame and checks the target frame rate that
 * FrameRateManager sets. The rate drops to 10 only after a long run of still frames, and a single
 * frame of movement brings back 60.
 */
#include <gtest/gtest.h>

#include "engine/world.h"
#include "game/core/Condition.h"
#include "game/core/FrameRateManager.h"

namespace {

class FrameRateTest : public testing::Test {
 protected:
  void SetUp() override {
    Condition::Reset();
    manager_ = world_.CreateObject("root")->Add<FrameRateManager>();
  }
  void Frame(float rotation_rate) {
    world_.input().mutable_state().rotation_rate = glm::vec3(0.0f, rotation_rate, 0.0f);
    world_.Step(1.0f / 60.0f);
  }
  engine::World world_;
  FrameRateManager* manager_ = nullptr;
};

TEST_F(FrameRateTest, StillPhoneDropsToTenOnThe119thFrameAndAMoveRestoresSixty) {
  Condition::is_low_frame_allowed = true;
  for (int frame = 1; frame <= 118; ++frame) {
    Frame(0.0f);
    ASSERT_EQ(world_.target_frame_rate(), 60) << "frame " << frame;
  }
  Frame(0.0f);
  EXPECT_EQ(world_.target_frame_rate(), 10);
  Frame(1.2f);
  EXPECT_EQ(world_.target_frame_rate(), 60);
}

// Nothing here sets is_low_frame_allowed after the reset. Had the 200 zero readings been passed
// through the list of 120, its front would no longer be 1.
TEST_F(FrameRateTest, WithoutPermissionTheRateStaysAndSamplesAreKept) {
  for (int frame = 0; frame < 200; ++frame) Frame(0.0f);
  EXPECT_EQ(world_.target_frame_rate(), 60);
  EXPECT_EQ(manager_->acceleration_strage.size(), 120u);
  EXPECT_EQ(manager_->acceleration_strage.front(), 1.0f);
}

// The limit itself, 0.01, already counts as movement, and a negative value gives 60 too.
TEST(FrameRateRuleTest, BelowTheLimitIsLow) {
  EXPECT_EQ(FrameRateManager::GetFrameRate(0.0f), 10);
  EXPECT_EQ(FrameRateManager::GetFrameRate(0.0099f), 10);
  EXPECT_EQ(FrameRateManager::GetFrameRate(0.01f), 60);
  EXPECT_EQ(FrameRateManager::GetFrameRate(-0.5f), 60);
}

}  // namespace
