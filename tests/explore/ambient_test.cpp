// The ambient behaviours, each on a small stage of its own.

#include <cmath>

#include <gtest/gtest.h>
#include <glm/gtc/constants.hpp>

#include "engine/world.h"
#include "game/explore/BubbleManager.h"
#include "game/explore/EarthManager.h"
#include "game/explore/FadeObjectManager.h"
#include "game/explore/WaveMotion.h"

namespace {

// Sixty steps make one second of game time; tests that need another step length pass their own.
constexpr float kFrame = 1.0f / 60.0f;

// Each test gets a new world with a tagged player in it, off centre on x and z, so that a follower
// left at the origin or with its axes swapped shows up.
class AmbientTest : public testing::Test {
 protected:
  AmbientTest() {
    player_ = world_.CreateObject("Player");
    player_->set_tag("Player");
    player_->SetPosition(glm::vec3(3.0f, 4.5f, -2.0f));
  }
  engine::World world_;
  engine::Object* player_;
};

TEST_F(AmbientTest, TheBubblesFollowThePlayerOnTheFloor) {
  engine::Object* bubbles = world_.CreateObject("Bubbles");
  bubbles->Add<BubbleManager>();
  world_.Step(kFrame);
  // Only x and z come from the player: the height stays at -10 whether the player is at 4.5 or,
  // below, at -7.
  EXPECT_EQ(bubbles->Position(), glm::vec3(3.0f, -10.0f, -2.0f));
  player_->SetPosition(glm::vec3(-7.25f, -7.0f, 12.5f));
  world_.Step(kFrame);
  EXPECT_EQ(bubbles->Position(), glm::vec3(-7.25f, -10.0f, 12.5f));
}

TEST_F(AmbientTest, AFloatingObjectRidesAtItsTargetAndBobsWithTheGameTime) {
  engine::Object* leaf = world_.CreateObject("Leaf");
  leaf->SetPosition(glm::vec3(50.0f, 0.05f, 50.0f));
  leaf->Add<WaveMotion>()->target = player_;
  world_.Step(kFrame);  // the first frame is at time 0
  EXPECT_EQ(leaf->Position(), glm::vec3(3.0f, 0.05f, -2.0f));
  // Half pi seconds is a quarter of a sine's period, so the leaf stands at the top of its swing:
  // its own 0.05 plus 0.3.
  world_.Step(glm::half_pi<float>());
  EXPECT_NEAR(leaf->Position().y, 0.35f, 1e-5);
  EXPECT_EQ(leaf->Position().x, 3.0f);
}

TEST_F(AmbientTest, TheTurningObjectTurnsByAStepPerFrameNotPerSecond) {
  engine::Object* earth = world_.CreateObject("Earth");
  earth->Add<EarthManager>();
  // 100 frames of half a second are 50 s. At 0.04 degrees a frame that gives 4 degrees, while the
  // same figure taken per second would give 2.
  for (int i = 0; i < 100; ++i) world_.Step(0.5f);
  const glm::vec3 f = earth->Forward();
  EXPECT_NEAR(glm::degrees(std::atan2(-f.y, f.z)), 4.0f, 1e-3);
}

TEST_F(AmbientTest, AWhiteCoverStartsOpaqueAndTakesItsLastStepAfterAbout1Point67Seconds) {
  engine::Object* cover = world_.CreateObject("Cover");
  auto* image = cover->Add<engine::Image>();
  image->colour = glm::vec4(0.2f, 0.3f, 0.4f, 0.5f);
  cover->Add<FadeObjectManager>()->is_black = false;
  world_.Step(kFrame);
  // The first frame both whitens the image, dropping the colour set above, and takes the first
  // step, leaving an opacity of 0.99.
  EXPECT_EQ(image->colour, glm::vec4(1.0f, 1.0f, 1.0f, 1.0f - 0.6f * kFrame));
  int frames = 1;
  // The fade ends by removing its own component. The cap of 200 frames, twice the expected 100,
  // keeps a fade that never ends from hanging the test.
  while (cover->Get<FadeObjectManager>() != nullptr && frames < 200) {
    world_.Step(kFrame);
    ++frames;
  }
  EXPECT_NEAR(frames * kFrame, 1.0f / 0.6f, 1.5f * kFrame);
  EXPECT_EQ(image->colour.a, 0.0f) << "nothing of it is left to draw";
  EXPECT_EQ(glm::vec3(image->colour), glm::vec3(1.0f));
}

}  // namespace
