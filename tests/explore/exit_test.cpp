// Leaving a look by looking up at the exit flame.

#include <cmath>
#include <string>
#include <vector>

#include "explore_fixture.h"
#include "game/explore/ExitSetter.h"

namespace {

using explore_test::ExploreTest;
using State = SubmarineEngine::State;

float PanelOpacity(engine::World& world) {
  return world.FindByName("WhitePanel")->Get<engine::Image>()->colour.a;
}

TEST_F(ExploreTest, OnlyAViewAbove98HundredthsUpLooksUp) {
  EXPECT_FALSE(ExitManager::IsLookingUp(glm::vec3(0.0f, 0.98f, 0.199f)));
  EXPECT_TRUE(ExitManager::IsLookingUp(glm::vec3(0.0f, std::nextafter(0.98f, 1.0f), 0.198f)));
}

// 3 1/3 s of looking up above the water: in the frame it fires the screen
// is white and the sound full, the look is counted, and the gaze is gone.
TEST_F(ExploreTest, LookingUpFor3AndAThirdSecondsLeavesTheLook) {
  LookUp(true);
  Start(1);
  while (Condition::view_count == 0 && SceneTime() < 5.0) Frames(1);
  EXPECT_NEAR(SceneTime(), 10.0 / 3.0, 2 * explore_test::kFrame);
  EXPECT_EQ(Changes(), std::vector<std::string>{"ROOM/WHITE_TO_BLACK"});
  EXPECT_GE(PanelOpacity(world_), 1.0f);
  EXPECT_GE(Camera()->Get<engine::SoundSource>()->volume, 1.0f);
  EXPECT_EQ(Camera()->Get<ExitManager>(), nullptr);
}

TEST_F(ExploreTest, UpFor2SecondsThenAwayFor1LeavesATenth) {
  LookUp(true);
  Start(1);
  Frames(119);
  LookUp(false);
  Frames(60);
  EXPECT_NEAR(Exit()->gaze_power, 0.1f, 1e-4);
  EXPECT_NEAR(PanelOpacity(world_), 0.1f, 1e-4);
}

// A dive sets the gaze back; under the water nothing changes, however long
// the player looks up, and the panel keeps its last opacity.
TEST_F(ExploreTest, ADiveResetsTheGazeAndUnderWaterTheGazeIsFrozen) {
  Start(1);
  WaitFor(State::FLOATED);
  LookUp(true);
  Frames(120);
  EXPECT_NEAR(Exit()->gaze_power, 0.6f, 0.01f);
  Jump();
  Frames(1);
  ASSERT_EQ(Engine().state, State::DIVING);
  EXPECT_LT(Exit()->gaze_power, 0.1f);  // only the frames since the reset
  while (Player()->Position().y >= 0.0f) Frames(1);
  const float frozen = Exit()->gaze_power;
  const float panel = PanelOpacity(world_);
  EXPECT_EQ(panel, frozen);
  Frames(300);
  EXPECT_EQ(Exit()->gaze_power, frozen);
  EXPECT_EQ(PanelOpacity(world_), panel);
  EXPECT_TRUE(Changes().empty());
}

TEST_F(ExploreTest, WithAConfirmationWindowTheGazeShowsItAndStartsAgain) {
  LookUp(true);
  Start(1);
  engine::Object* window = world_.CreateObject("ConfirmationWindow");
  window->SetActive(false);
  Exit()->confirmation_window = window;
  RunUntil(3.5);
  EXPECT_TRUE(window->ActiveSelf());
  EXPECT_LT(Exit()->gaze_power, 0.1f);
  EXPECT_TRUE(Changes().empty());
  RunUntil(5.0);
  EXPECT_GT(Exit()->gaze_power, 0.4f);
}

TEST_F(ExploreTest, TheFlameHangsAboveThePlayerAndItsColliderWakesAfter3Seconds) {
  Start(1);
  engine::Object* flame = world_.FindByName("exit_flame");
  ASSERT_NE(flame, nullptr);
  const glm::vec3 p = Player()->Position();
  EXPECT_EQ(flame->Position(), glm::vec3(p.x, flame->Get<ExitSetter>()->height, p.z));
  EXPECT_GT(flame->Position().y, 4.5f);
  auto* collider = flame->Get<engine::SphereCollider>();
  RunUntil(2.95);
  EXPECT_FALSE(collider->enabled);
  RunUntil(3.0);
  EXPECT_TRUE(collider->enabled);
}

}  // namespace
