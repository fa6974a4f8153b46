#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "engine/viewer/head_tracker.h"

namespace {

using engine::viewer::CameraHeading;
using engine::viewer::CameraRotationForAttitude;
using engine::viewer::HeadTracker;
using engine::viewer::LongTouch;
using engine::viewer::RotationFilter;

constexpr float kDt = 1.0f / 60.0f;

float DegreesBetween(const glm::quat& a, const glm::quat& b) {
  const float d = std::fabs(glm::dot(a, b));
  return glm::degrees(2.0f * std::acos(std::min(1.0f, d)));
}

glm::quat Yaw(float radians) {
  return glm::angleAxis(radians, glm::vec3(0.0f, 1.0f, 0.0f));
}

// A head held still, read by a sensor with noise of 0.3 degrees: the view
// moves far less than the readings do.
TEST(RotationFilterTest, StillsTheNoiseOfAHeadAtRest) {
  std::mt19937 random(7);
  std::normal_distribution<float> noise(0.0f, glm::radians(0.3f));
  RotationFilter filter;
  const glm::quat rest = Yaw(0.4f);
  glm::quat last_raw = rest, last_out = filter.Filter(rest, kDt);
  float raw_moves = 0.0f, out_moves = 0.0f;
  for (int frame = 0; frame < 600; ++frame) {
    const glm::quat raw =
        glm::normalize(rest * glm::quat(glm::vec3(noise(random), noise(random), noise(random))));
    const glm::quat out = filter.Filter(raw, kDt);
    if (frame >= 60) {
      raw_moves += DegreesBetween(raw, last_raw);
      out_moves += DegreesBetween(out, last_out);
      EXPECT_LT(DegreesBetween(out, rest), 0.5f) << "within the noise of one reading";
    }
    last_raw = raw;
    last_out = out;
  }
  EXPECT_LT(out_moves, raw_moves / 8.0f) << out_moves << " against " << raw_moves;
}

// A turning head: from slow to fast, the view stays within a degree of it.
TEST(RotationFilterTest, KeepsUpWithATurningHead) {
  for (float speed : {0.2f, 1.0f, 2.0f, 4.0f}) {  // radians per second
    SCOPED_TRACE(speed);
    RotationFilter filter;
    float angle = 0.0f, worst = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
      angle += speed * kDt;
      const glm::quat out = filter.Filter(Yaw(angle), kDt);
      if (frame >= 60) worst = std::max(worst, DegreesBetween(out, Yaw(angle)));
    }
    EXPECT_LT(worst, 1.0f);
    // When the head stops, the view settles on it.
    glm::quat out;
    for (int frame = 0; frame < 30; ++frame) out = filter.Filter(Yaw(angle), kDt);
    EXPECT_LT(DegreesBetween(out, Yaw(angle)), 0.05f);
  }
}

// Recentring turns the heading back to 0 and keeps the tilt, whichever way
// the head looked, even straight down.
TEST(HeadTrackerTest, RecentreLooksAheadAndKeepsTheTilt) {
  struct Case {
    float heading, pitch;  // degrees; pitch > 0 looks down
  } cases[] = {{70.0f, 0.0f}, {-150.0f, 20.0f}, {10.0f, -35.0f}, {95.0f, 89.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.heading << " " << c.pitch);
    HeadTracker tracker;
    const glm::quat want = Yaw(glm::radians(c.heading)) *
                           glm::angleAxis(glm::radians(c.pitch), glm::vec3(1.0f, 0.0f, 0.0f));
    const glm::quat start = tracker.attitude();
    // The attitude whose camera is `want`, A⁻¹ · want · B⁻¹, reached by one
    // steady turn of the device from the start.
    const glm::quat a = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
    const glm::quat b = glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 0, 1));
    const glm::quat attitude = glm::inverse(a) * want * glm::inverse(b);
    const glm::quat turn = glm::inverse(start) * attitude;
    const float angle = 2.0f * std::acos(std::clamp(turn.w, -1.0f, 1.0f));
    const glm::vec3 axis = glm::normalize(glm::vec3(turn.x, turn.y, turn.z));
    for (int i = 0; i < 60; ++i) tracker.AddRate(axis * angle, kDt);     // one second
    for (int i = 0; i < 60; ++i) tracker.AddRate(glm::vec3(0.0f), kDt);  // at rest
    const glm::quat before = CameraRotationForAttitude(tracker.attitude());
    ASSERT_LT(DegreesBetween(before, want), 0.1f);

    tracker.Recentre();
    const glm::quat after = CameraRotationForAttitude(tracker.attitude());
    EXPECT_NEAR(std::remainder(CameraHeading(after), 360.0f), 0.0f, 0.05f);
    const glm::vec3 forward_before = before * glm::vec3(0, 0, 1);
    const glm::vec3 forward_after = after * glm::vec3(0, 0, 1);
    EXPECT_NEAR(forward_after.y, forward_before.y, 1e-4f) << "the tilt stays";
    EXPECT_NEAR((after * glm::vec3(1, 0, 0)).y, (before * glm::vec3(1, 0, 0)).y, 1e-4f)
        << "the roll stays";
  }
}

// What the head turned after the step read it, put onto the step's camera,
// gives the camera of the newest attitude.
TEST(HeadTrackerTest, LateTurnBringsTheStepsCameraToTheNewestPose) {
  HeadTracker tracker;
  for (int i = 0; i < 30; ++i) tracker.AddRate(glm::vec3(0.3f, -1.2f, 0.4f), kDt);
  tracker.MarkStep();
  const glm::quat at_step = CameraRotationForAttitude(tracker.attitude());
  EXPECT_LT(DegreesBetween(tracker.LateTurn(), glm::quat(1, 0, 0, 0)), 1e-3f);
  tracker.AddRate(glm::vec3(0.3f, -1.2f, 0.4f), 0.006f);
  const glm::quat now = CameraRotationForAttitude(tracker.attitude());
  EXPECT_GT(DegreesBetween(at_step, now), 0.1f);
  EXPECT_LT(DegreesBetween(at_step * tracker.LateTurn(), now), 1e-3f);
}

TEST(LongTouchTest, AStillHoldOfLongEnoughFiresOnce) {
  struct Step {
    bool held;
    glm::vec2 at;
    float seconds;
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
    int fires;
  } cases[] = {
      {"a tap", {{true, {10, 10}, 0.1f}, {false, {10, 10}, 0.1f}}, 0},
      {"a hold", {{true, {10, 10}, 1.0f}}, 1},
      {"a hold that trembles a little", {{true, {10, 10}, 0.5f}, {true, {20, 15}, 0.5f}}, 1},
      {"a drag", {{true, {10, 10}, 0.5f}, {true, {200, 10}, 0.5f}}, 0},
      {"a long hold fires once", {{true, {10, 10}, 3.0f}}, 1},
      {"two holds", {{true, {10, 10}, 1.0f}, {false, {10, 10}, 0.1f}, {true, {10, 10}, 1.0f}}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LongTouch touch;
    int fires = 0;
    for (const Step& s : c.steps)
      for (float t = 0.0f; t < s.seconds - 1e-4f; t += kDt)
        fires += touch.Update(s.held, s.at, kDt);
    EXPECT_EQ(fires, c.fires);
  }
}

}  // namespace
