#include "engine/web/device_sensors.h"

#include <gtest/gtest.h>

#include "engine/desktop/emulated_sensors.h"
#include "engine/math.h"

namespace {

using engine::web::AccelerationFromDeviceMotion;
using engine::web::HeadFromDeviceOrientation;
using engine::web::RotationRateFromDeviceMotion;

void ExpectNear(glm::vec3 actual, glm::vec3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

struct Pose {
  const char* what;
  double alpha, beta, gamma, screen_angle;
  glm::vec3 look, up;
};

// Where the head looks and which way is up on the screen, for poses of a
// phone in the goggle (landscape, the screen turned by 90°) and in the hand.
TEST(DeviceSensors, OrientationGivesWhereTheHeadLooks) {
  const float h = 0.70710678f;
  const Pose poses[] = {
      {"upright in landscape, facing north", 90, 0, -90, 90, {0, 0, 1}, {0, 1, 0}},
      {"turned left, facing west", 180, 0, -90, 90, {-1, 0, 0}, {0, 1, 0}},
      {"turned right, facing east", 0, 0, -90, 90, {1, 0, 0}, {0, 1, 0}},
      {"tilted to look up by 45°", 90, 0, -135, 90, {0, h, h}, {0, h, -h}},
      {"tilted to look down by 45°", 90, 0, -45, 90, {0, -h, h}, {0, h, h}},
      {"held upright in portrait", 0, 90, 0, 0, {0, 0, 1}, {0, 1, 0}},
      {"lying face up in portrait", 0, 0, 0, 0, {0, -1, 0}, {0, 0, 1}},
  };
  for (const Pose& pose : poses) {
    const glm::quat head =
        HeadFromDeviceOrientation(pose.alpha, pose.beta, pose.gamma, pose.screen_angle);
    ExpectNear(head * engine::kForward, pose.look, pose.what);
    ExpectNear(head * engine::kUp, pose.up, pose.what);
  }
}

// The game turns the attitude back into the camera: what the browser's
// sensors give must come out as the head they stand for.
TEST(DeviceSensors, AttitudeOfTheHeadRoundTripsThroughTheGamesMapping) {
  const glm::quat head = HeadFromDeviceOrientation(120, 0, -60, 90);
  const glm::quat attitude = engine::desktop::DeviceAttitude(head);
  const glm::quat camera = engine::AngleAxis(90.0f, engine::kRight) * attitude *
                           engine::AngleAxis(180.0f, engine::kForward);
  ExpectNear(camera * engine::kForward, head * engine::kForward, "forward");
  ExpectNear(camera * engine::kUp, head * engine::kUp, "up");
}

TEST(DeviceSensors, MotionInTheGamesUnits) {
  // At rest upright the browser reports the reaction to gravity, +9.8 up
  // the screen; the game reads 1 g down. A jump's fall reads near 0.
  ExpectNear(AccelerationFromDeviceMotion(0, 9.80665, 0), {0, -1, 0}, "rest");
  EXPECT_LT(glm::length(AccelerationFromDeviceMotion(0.3, 0.2, 0.1)), 0.05f);
  // Degrees per second about z, x, y become radians per second about x, y, z.
  ExpectNear(RotationRateFromDeviceMotion(180, 90, -45),
             {glm::radians(90.0f), glm::radians(-45.0f), glm::radians(180.0f)}, "rate");
}

}  // namespace
