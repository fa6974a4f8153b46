// Diving and surfacing by jumps, their effects and music, and the camera.

#include <cmath>
#include <string>
#include <vector>

#include "explore_fixture.h"
#include "game/explore/SubmarineScope.h"

namespace {

using explore_test::ExploreTest;
using State = SubmarineEngine::State;

struct Window {
  std::vector<float> samples;
  int sensitivity;
  bool jump;
};

// The mean of the window against the three limits 0.25, 0.35 and 0.6; a
// mean equal to the limit is no jump, and an unknown level uses 0.25.
TEST_F(ExploreTest, TheJumpTestComparesTheMeanOfTheWindowWithTheSensitivitysLimit) {
  const Window cases[] = {
      {{1.0f, 1.0f, 0.0f}, 0, false},
      {{1.0f, 1.0f, 0.0f}, 1, false},
      {{1.0f, 1.0f, 0.0f}, 2, false},
      {{1.0f, 0.0f, 0.0f}, 0, false},
      {{1.0f, 0.0f, 0.0f}, 1, true},
      {{1.0f, 0.0f, 0.0f}, 2, true},
      {{0.25f}, 0, false},
      {{0.35f}, 1, false},
      {{0.6f}, 2, false},
      {{0.25f, 0.25f, 0.25f}, 0, false},
      {{0.2f, 0.25f, 0.25f}, 0, true},
      {{0.3f}, 7, false},
      {{0.2f}, -1, true},
      {{}, 2, false},
  };
  engine::Object* o = world_.CreateObject("engine");
  auto* engine = o->Add<SubmarineEngine>();
  for (const Window& c : cases) {
    Condition::jump_sensitivity = c.sensitivity;
    engine->acceleration_strage = c.samples;
    EXPECT_EQ(engine->IsJumped(), c.jump)
        << "sensitivity " << c.sensitivity << ", " << c.samples.size() << " samples";
  }
}

TEST_F(ExploreTest, TheWindowHoldsTheLastThreeReadingsAndAJumpCountsFromTheNextFrame) {
  Start(1);
  WaitFor(State::FLOATED);
  // Readings 1, 0, 0 at GOGGLE: no jump; the third zero makes one.
  SetAcceleration(0.0f);
  Frames(2);
  EXPECT_EQ(Engine().acceleration_strage, (std::vector<float>{1.0f, 0.0f, 0.0f}));
  EXPECT_EQ(Engine().state, State::FLOATED);
  Frames(1);
  EXPECT_EQ(Engine().state, State::FLOATED);  // the third zero is tested next frame
  SetAcceleration(1.0f);
  Frames(1);
  EXPECT_EQ(Engine().state, State::DIVING);
}

TEST_F(ExploreTest, DivesAndSurfacesToTheExactRestingHeightsIgnoringJumpsOnTheWay) {
  Start(1);
  const glm::vec3 start = Player()->Position();
  // Put 20 above the view point on the floor (y 10), it comes down by
  // 5 dt of the remaining distance in each frame, the first one included.
  EXPECT_NEAR(start.y, 10.0f - 5.5f * 5.0f / 60.0f, 1e-4);
  EXPECT_EQ(Engine().state, State::FLOATING);
  WaitFor(State::FLOATED);
  EXPECT_EQ(Player()->Position().y, 4.5f);
  EXPECT_EQ(Player()->Position().x, start.x);
  EXPECT_EQ(Player()->Position().z, start.z);

  Jump();
  Frames(1);
  ASSERT_EQ(Engine().state, State::DIVING);
  Jump();  // lost: no jump is looked for on the way down
  WaitFor(State::DIVED);
  EXPECT_EQ(Player()->Position().y, -7.0f);
  Frames(60);
  EXPECT_EQ(Engine().state, State::DIVED);

  Jump();
  Frames(1);
  ASSERT_EQ(Engine().state, State::FLOATING);
  WaitFor(State::FLOATED);
  EXPECT_EQ(Player()->Position().y, 4.5f);
  Frames(60);
  EXPECT_EQ(Engine().state, State::FLOATED);
}

std::vector<nlohmann::json> Ops(const std::vector<nlohmann::json>& sounds, int source) {
  std::vector<nlohmann::json> out;
  for (const auto& s : sounds)
    if (s["source"] == source) out.push_back(s);
  return out;
}

// Bubbles 15 below with the plunge 0.1 s later; the splash 0.5 s after the
// upward jump, pointing up, with its sound 0.3 s after that; the music
// switches with them; the copies go after 4 s and 2 s.
TEST_F(ExploreTest, TheDiveAndTheSurfacingBringTheirEffectsSoundsAndMusic) {
  Start(1);
  auto music = [&](int source) { return Ops(Sounds("Player"), source); };
  ASSERT_EQ(music(3).size(), 1u);
  EXPECT_EQ(music(3)[0]["op"], "play_delayed");
  EXPECT_EQ(music(3)[0]["delay"], 1.0);
  EXPECT_EQ(music(2)[0]["op"], "stop");

  WaitFor(State::FLOATED);
  Jump();
  Frames(1);
  ASSERT_EQ(Engine().state, State::DIVING);
  const double dive_time = world_.time();
  engine::Object* bubble = world_.FindByName("bubble");
  ASSERT_NE(bubble, nullptr);
  EXPECT_NEAR(bubble->Position().y, 4.5f - 15.0f, 1e-3);
  const auto water_in = Ops(Sounds("Player"), 0);
  ASSERT_EQ(water_in.size(), 1u);
  EXPECT_EQ(water_in[0]["op"], "play_delayed");
  EXPECT_NEAR(water_in[0]["delay"].get<double>(), 0.1, 1e-6);
  EXPECT_EQ(music(2).back()["op"], "play");
  EXPECT_EQ(music(3).back()["op"], "stop");

  WaitFor(State::DIVED);
  Jump();
  Frames(1);
  ASSERT_EQ(Engine().state, State::FLOATING);
  const double rise_time = world_.time();
  while (!world_.FindByName("splash")) Frames(1);
  EXPECT_NEAR(world_.time() - rise_time, 0.5, 1.5 * explore_test::kFrame);
  engine::Object* splash = world_.FindByName("splash");
  EXPECT_NEAR(splash->Forward().y, 1.0f, 1e-5);
  // On the water under the player, who is above it by now.
  EXPECT_NEAR(splash->Position().y, 0.0f, 1e-5);
  EXPECT_NEAR(splash->Position().x, Player()->Position().x, 1e-5);
  EXPECT_GT(Player()->Position().y, 2.0f);
  const auto water_out = Ops(Sounds("Player"), 1);
  ASSERT_EQ(water_out.size(), 1u);
  EXPECT_NEAR(water_out[0]["delay"].get<double>(), 0.3, 1e-6);
  EXPECT_EQ(music(2).back()["op"], "stop");
  EXPECT_EQ(music(3).back()["op"], "play_delayed");

  const double splash_time = world_.time();
  while (world_.FindByName("splash")) Frames(1);
  EXPECT_NEAR(world_.time() - splash_time, 2.0, 1.5 * explore_test::kFrame);
  while (world_.FindByName("bubble")) Frames(1);
  EXPECT_NEAR(world_.time() - dive_time, 4.0, 1.5 * explore_test::kFrame);
}

TEST_F(ExploreTest, AnExtraLookPlaysNoWaterMusicButStillThePlunge) {
  Condition::view_count = 4;
  Start(1);
  WaitFor(State::FLOATED);
  Jump();
  WaitFor(State::DIVED);
  EXPECT_EQ(Ops(Sounds("Player"), 0).size(), 1u);
  EXPECT_TRUE(Ops(Sounds("Player"), 2).empty());
  EXPECT_TRUE(Ops(Sounds("Player"), 3).empty());
}

TEST_F(ExploreTest, TheViewOpensFrom3DegreesTo60InThe38thFrameAndIsThenLeftAlone) {
  Start(1);
  engine::Camera* lens = Camera()->Get<engine::Camera>();
  EXPECT_EQ(lens->field_of_view, 3.0f);
  for (int frame = 2; frame <= 37; ++frame) Frames(1);
  EXPECT_EQ(lens->field_of_view, 59.0f);
  Frames(1);
  EXPECT_EQ(lens->field_of_view, 60.0f);
  lens->field_of_view = 45.0f;
  Frames(5);
  EXPECT_EQ(lens->field_of_view, 45.0f);
}

TEST_F(ExploreTest, TheCameraFollowsTheGyroscopeOrElseAHorizontalDrag) {
  Start(1);
  auto heading = [](const glm::quat& q) {
    const glm::vec3 f = q * engine::kForward;
    return glm::degrees(std::atan2(f.x, f.z));
  };
  auto pitch = [](const glm::quat& q) { return (q * engine::kForward).y; };
  engine::InputState& in = world_.input().mutable_state();
  const glm::quat before = Camera()->Rotation();
  // It begins as the player faces, into the ruin.
  EXPECT_NEAR(heading(before), heading(Player()->Rotation()), 1e-3);
  Frames(10);  // no gyroscope, no pointer: the camera keeps its rotation
  EXPECT_NEAR(glm::dot(Camera()->Rotation(), before), 1.0f, 1e-6);

  in.pointer_held = true;
  MovePointer(2.0f);
  Frames(1);
  EXPECT_NEAR(heading(Camera()->Rotation()), heading(before) + 10.0f, 1e-3);
  in.pointer_held = false;

  // The first reading's heading counts as the way the player faces; the
  // head's pitch and every later turn are the gyroscope's.
  const glm::quat first = engine::AngleAxis(30.0f, glm::vec3(1.0f, 2.0f, 0.5f));
  const glm::quat later = engine::AngleAxis(-25.0f, glm::vec3(0.3f, 1.0f, -0.2f)) * first;
  in.gyro_available = true;
  in.attitude = first;
  Frames(1);
  const glm::quat at_first = Camera()->Rotation();
  EXPECT_NEAR(heading(at_first), heading(Player()->Rotation()), 1e-3);
  EXPECT_NEAR(pitch(at_first), pitch(SubmarineScope::RotationForAttitude(first)), 1e-5);
  in.attitude = later;
  Frames(1);
  const glm::quat turn = glm::inverse(at_first) * Camera()->Rotation();
  const glm::quat head_turn = glm::inverse(SubmarineScope::RotationForAttitude(first)) *
                              SubmarineScope::RotationForAttitude(later);
  EXPECT_NEAR(std::fabs(glm::dot(turn, head_turn)), 1.0f, 1e-5);
  EXPECT_NEAR(pitch(Camera()->Rotation()), pitch(SubmarineScope::RotationForAttitude(later)), 1e-5);
}

}  // namespace
