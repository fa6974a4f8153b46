/*
 * Feeds scripted device events to a DeviceInput and checks the InputState it fills at each step.
 * Play runs the events of a step, calls HandOver and records the result as a Step, and ExpectSteps
 * compares the records with a table. The device and the state live through all steps of a case, so
 * what carries over is tested along with what must reset. The sensor test calls HandOver directly,
 * with readings in place of events.
 */
#include "engine/device_input.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using engine::DeviceInput;
using engine::InputState;

// Play and the tables below fill this by position, so a change in the order of the fields must be
// made there too.
struct Step {
  bool pressed, released, held;
  glm::vec2 position;
  float axis;
  bool space;
};

// What the world sees over the steps, each step's device events first.
std::vector<Step> Play(const std::vector<std::function<void(DeviceInput&)>>& steps) {
  DeviceInput device;
  InputState state;
  std::vector<Step> seen;
  for (const auto& events : steps) {
    // A null entry is a step without events. It still gets its HandOver, but calling an empty
    // std::function would throw.
    if (events) events(device);
    device.HandOver(state, {});
    seen.push_back({state.pointer_pressed, state.pointer_released, state.pointer_held,
                    state.pointer_position, state.pointer_axis_x, state.space_pressed});
  }
  return seen;
}

void ExpectSteps(const std::vector<Step>& seen, const std::vector<Step>& expected) {
  // Ends this function on a mismatch, which keeps the loop from reading past the shorter list.
  ASSERT_EQ(seen.size(), expected.size());
  for (std::size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "step " << i);
    EXPECT_EQ(seen[i].pressed, expected[i].pressed);
    EXPECT_EQ(seen[i].released, expected[i].released);
    EXPECT_EQ(seen[i].held, expected[i].held);
    EXPECT_EQ(seen[i].position, expected[i].position);
    EXPECT_FLOAT_EQ(seen[i].axis, expected[i].axis);
    EXPECT_EQ(seen[i].space, expected[i].space);
  }
}

TEST(DeviceInputTest, EachStepGetsWhatHappenedSinceTheLastOne) {
  const glm::vec2 a(10.0f, 20.0f), b(30.0f, 5.0f), o(0.0f);
  struct Case {
    std::string what;
    std::vector<std::function<void(DeviceInput&)>> steps;
    std::vector<Step> seen;
  } cases[] = {
      {"a press lasts one step, the hold until the release",
       {[&](DeviceInput& d) { d.PointerDown(a); }, nullptr, [&](DeviceInput& d) { d.PointerUp(b); },
        nullptr},
       {{true, false, true, a, 0, false},
        {false, false, true, a, 0, false},
        {false, true, false, b, 0, false},
        {false, false, false, b, 0, false}}},
      {"a tap within one step is both a press and a release",
       {[&](DeviceInput& d) {
         // Both edges come before one HandOver, so both are reported, while the hold and the
         // position show the end of the step: not held, at b.
         d.PointerDown(a);
         d.PointerUp(b);
       }},
       {{true, true, false, b, 0, false}}},
      {"a release that began outside the game is none",
       {[&](DeviceInput& d) { d.PointerUp(b); }},
       {{false, false, false, o, 0, false}}},
      {"moves sum along the axis within a step and start again at the next",
       {[&](DeviceInput& d) {
          // 1.5 + 2.0 gives the 3.5 expected below. The next step reads 0, yet the position stays
          // at b.
          d.PointerMove(a, 1.5f);
          d.PointerMove(b, 2.0f);
        },
        nullptr},
       {{false, false, false, b, 3.5f, false}, {false, false, false, b, 0, false}}},
      {"a lost focus lets a held pointer go where it is, once",
       {[&](DeviceInput& d) {
          d.PointerDown(a);
          d.PointerMove(b, 0.0f);
        },
        [&](DeviceInput& d) {
          // The first call ends the hold, so neither the second one here nor the one in the next
          // step yields another release.
          d.LetGo();
          d.LetGo();
        },
        [&](DeviceInput& d) { d.LetGo(); }},
       {{true, false, true, b, 0, false},
        {false, true, false, b, 0, false},
        {false, false, false, b, 0, false}}},
      {"the space key lasts one step",
       {[&](DeviceInput& d) { d.SpacePressed(); }, nullptr},
       {{false, false, false, o, 0, true}, {false, false, false, o, 0, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectSteps(Play(c.steps), c.seen);
  }
}

TEST(DeviceInputTest, TheSensorsReadingsReachTheWorldWithTheGyroscopeOn) {
  DeviceInput device;
  InputState state;
  DeviceInput::Readings readings;
  // Each reading differs from the others and from zero, so one that is swapped or dropped shows
  // up.
  readings.acceleration = glm::vec3(0.0f, -0.05f, 0.0f);
  readings.attitude = glm::angleAxis(0.5f, glm::vec3(0.0f, 1.0f, 0.0f));
  readings.rotation_rate = glm::vec3(0.0f, 2.0f, 0.0f);
  device.HandOver(state, readings);
  EXPECT_TRUE(state.gyro_available);
  EXPECT_EQ(state.acceleration, readings.acceleration);
  EXPECT_EQ(state.attitude, readings.attitude);
  EXPECT_EQ(state.rotation_rate, readings.rotation_rate);
}

}  // namespace
