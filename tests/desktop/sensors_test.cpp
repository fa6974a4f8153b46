#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/desktop/sdl_input.h"
#include "engine/math.h"
#include "engine/viewer/eye_layout.h"
#include "engine/world.h"

namespace {

using engine::desktop::EmulatedHead;
using engine::desktop::EmulatedJump;
using engine::desktop::SdlInput;

// What the game's head tracking makes of an attitude: A · attitude · B.
glm::quat CameraFromAttitude(const glm::quat& attitude) {
  return engine::AngleAxis(90.0f, engine::kRight) * attitude *
         engine::AngleAxis(180.0f, engine::kForward);
}

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

SDL_Event Key(SDL_Keycode key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  return e;
}

SDL_Event Button(Uint32 type, Uint8 button, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

TEST(EmulatedHeadTest, AttitudeTurnsTheCameraAsTheHeadLooks) {
  const float s30 = std::sin(glm::radians(30.0f)), c30 = std::cos(glm::radians(30.0f));
  struct Case {
    float yaw, pitch;
    glm::vec3 forward;
  } cases[] = {
      {0.0f, 0.0f, {0, 0, 1}},
      {90.0f, 0.0f, {1, 0, 0}},
      {0.0f, -30.0f, {0, s30, c30}},  // looking up
      {180.0f, 30.0f, {0, -s30, -c30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "yaw " << c.yaw << " pitch " << c.pitch);
    EmulatedHead head;
    head.Turn(c.yaw, c.pitch);
    const glm::quat camera = CameraFromAttitude(head.Attitude());
    ExpectNear(camera * engine::kForward, c.forward);
    // The head does not roll: its right axis stays level.
    EXPECT_NEAR((camera * engine::kRight).y, 0.0f, 1e-4f);
  }
}

TEST(EmulatedHeadTest, PitchStopsShortOfStraightUpAndRateFollowsTheTurn) {
  EmulatedHead head;
  head.Turn(0.0f, -200.0f);
  EXPECT_FLOAT_EQ(head.pitch(), -EmulatedHead::kMaxPitch);

  EmulatedHead still;
  still.RotationRate(0.1f);
  EXPECT_FLOAT_EQ(glm::length(still.RotationRate(0.1f)), 0.0f);
  still.Turn(6.0f, 0.0f);
  EXPECT_NEAR(glm::length(still.RotationRate(0.1f)), glm::radians(6.0f) / 0.1f, 1e-3f);
}

// The J key reaches the world's accelerometer as a short fall: near 0 g for
// a few frames, then 1 g again; a second J during the fall changes nothing.
TEST(EmulatedJumpTest, KeyGivesAFallThenOneGravity) {
  engine::World world;
  SdlInput input;
  world.input().set_source(&input);
  std::vector<float> readings;
  for (int frame = 0; frame < 20; ++frame) {
    if (frame == 2) input.HandleEvent(Key(SDLK_j));
    if (frame == 5) input.HandleEvent(Key(SDLK_j));
    input.Advance(1.0f / 60.0f);
    world.Step(1.0f / 60.0f);
    readings.push_back(glm::length(world.input().state().acceleration));
  }
  for (int frame = 0; frame < 20; ++frame) {
    SCOPED_TRACE(frame);
    const bool falling = frame >= 2 && frame < 2 + EmulatedJump::kFallFrames;
    if (falling)
      EXPECT_LT(readings[frame], 0.1f);
    else
      EXPECT_FLOAT_EQ(readings[frame], 1.0f);
  }
}

TEST(SdlInputTest, RightDragTurnsTheHeadAndLeftButtonIsThePointer) {
  SdlInput input;
  input.set_screen_size({320, 180});
  input.HandleEvent(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 10));
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 50;
  motion.motion.y = 10;
  motion.motion.xrel = 40;
  input.HandleEvent(motion);
  input.Advance(1.0f / 60.0f);
  engine::InputState state;
  input.Poll(state, 0);
  EXPECT_FLOAT_EQ(input.head().yaw(), 40.0f * SdlInput::kHeadDegreesPerPixel);
  EXPECT_TRUE(state.gyro_available);
  EXPECT_NEAR(std::fabs(glm::dot(state.attitude, input.head().Attitude())), 1.0f, 1e-5f);
  EXPECT_GT(glm::length(state.rotation_rate), 0.0f);
  EXPECT_FLOAT_EQ(state.pointer_axis_x, 40.0f * SdlInput::kAxisPerPixel);
  EXPECT_FALSE(state.pointer_held);

  // SDL counts from the top left, the game from the bottom left.
  input.HandleEvent(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 50));
  input.Poll(state, 1);
  EXPECT_TRUE(state.pointer_pressed && state.pointer_held);
  EXPECT_EQ(state.pointer_position, glm::vec2(100.0f, 130.0f));
  input.HandleEvent(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 50));
  input.Poll(state, 2);
  EXPECT_TRUE(state.pointer_released);
  EXPECT_FALSE(state.pointer_pressed || state.pointer_held);
  EXPECT_FLOAT_EQ(glm::length(state.acceleration), 1.0f);  // no tap jump outside the viewer
}

// In the cardboard view a tap jumps, and points at what it touches of the
// overlay as the lens shows it: a tap where an eye shows the overlay's
// middle (the reticle) is a tap on that middle.
TEST(SdlInputTest, TapInTheCardboardViewJumpsAndPointsThroughTheLens) {
  SdlInput input;
  input.set_screen_size({320, 180});
  const auto layout = engine::viewer::LayOutViewer(
      engine::viewer::DefaultProfile(), engine::viewer::ScreenForWindow(320, 180, 0.0f, false));
  ASSERT_TRUE(layout.problem.empty()) << layout.problem;
  input.set_viewer_layout(layout);
  input.set_cardboard_view(true);
  const glm::vec2 middle = glm::vec2(layout.picture_size) * 0.5f;
  engine::InputState state;
  for (int eye = 0; eye < 2; ++eye) {
    SCOPED_TRACE(eye);
    const auto& e = layout.eyes[eye];
    const glm::vec2 ahead(-e.offset / engine::viewer::kOverlayDepth, 0.0f);
    const glm::vec2 shown = e.lens_centre + layout.lens.Undistort(ahead) * e.pixels_per_tan;
    input.HandleEvent(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, static_cast<int>(shown.x),
                             180 - static_cast<int>(shown.y)));
    input.Poll(state, eye);
    EXPECT_NEAR(state.pointer_position.x, middle.x, 3.0f);
    EXPECT_NEAR(state.pointer_position.y, middle.y, 3.0f);
    EXPECT_LT(glm::length(state.acceleration), 0.1f) << "the tap jumps";
    input.HandleEvent(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 0, 0));
    for (int i = 0; i < 20; ++i) input.Poll(state, eye);  // the jump's fall is over
  }
}

// Recentring: the R key, or a long touch in the cardboard view, turns the
// head's heading back to straight ahead and keeps its tilt; the turn back is
// no head movement (the rotation rate stays still).
TEST(SdlInputTest, RecentreByKeyOrLongTouchLooksAheadAndKeepsTheTilt) {
  for (bool by_touch : {false, true}) {
    SCOPED_TRACE(by_touch ? "long touch" : "R key");
    SdlInput input;
    input.set_screen_size({320, 180});
    input.set_cardboard_view(by_touch);
    input.head().Turn(120.0f, 25.0f);
    input.Advance(1.0f / 60.0f);
    if (by_touch) {
      input.HandleEvent(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 50));
      for (int i = 0; i < 80 && input.head().yaw() != 0.0f; ++i) input.Advance(1.0f / 60.0f);
    } else {
      input.HandleEvent(Key(SDLK_r));
      input.Advance(1.0f / 60.0f);
    }
    engine::InputState state;
    input.Poll(state, 0);
    EXPECT_FLOAT_EQ(input.head().yaw(), 0.0f);
    EXPECT_FLOAT_EQ(input.head().pitch(), 25.0f);
    const float s25 = std::sin(glm::radians(25.0f)), c25 = std::cos(glm::radians(25.0f));
    ExpectNear(CameraFromAttitude(state.attitude) * engine::kForward, {0.0f, -s25, c25});
    EXPECT_LT(glm::length(state.rotation_rate), 1e-4f);
  }
}

// A long touch outside the cardboard view is only a touch.
TEST(SdlInputTest, LongTouchOutsideTheViewerDoesNotRecentre) {
  SdlInput input;
  input.set_screen_size({320, 180});
  input.head().Turn(120.0f, 0.0f);
  input.HandleEvent(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 50));
  for (int i = 0; i < 120; ++i) input.Advance(1.0f / 60.0f);
  EXPECT_FLOAT_EQ(input.head().yaw(), 120.0f);
}

}  // namespace
