/*
 * Checks the two ways of turning the room's camera: by the phone's attitude and, without a
 * gyroscope, by dragging.
 */
#include <gtest/gtest.h>

#include "game/room/RoomScope.h"
#include "tests/room/room_world.h"

namespace {

TEST(RoomHead, TheGyroscopeTurnsTheCamera) {
  // Lying flat, screen up, the phone looks at the floor.
  EXPECT_NEAR(glm::dot(RoomScope::RotationForAttitude(glm::quat(1, 0, 0, 0)) * engine::kForward,
                       -engine::kUp),
              1.0f, 1e-5f);
  RoomWorld room;
  Condition::view_count = 1;
  room.EnterRoom();
  engine::Object* camera = room.Find("Main Camera");
  EXPECT_TRUE(room.world.input().gyro_enabled());
  // A window 8 up on a circle of radius 12, 60 degrees round: 12 * sin 60 = 10.392, 12 * cos 60 =
  // 6.
  const glm::vec3 window(10.392f, 8.0f, 6.0f);
  room.LookAt(window);
  room.Frames(1);
  EXPECT_NEAR(glm::dot(camera->Forward(), glm::normalize(window)), 1.0f, 1e-5f);
  EXPECT_NEAR(glm::length(camera->Position()), 0.0f, 1e-6f);
}

TEST(RoomHead, WithoutAGyroscopeADragTurnsTheViewAboutTheVertical) {
  RoomWorld room;
  Condition::view_count = 1;
  room.EnterRoom();
  engine::Object* camera = room.Find("Main Camera");
  // Tilted up at the windows' height, facing window 1.
  camera->SetRotation(engine::LookRotation(glm::vec3(0.0f, 8.0f, 12.0f)));
  room.Drag(1.0f);
  room.Frames(12);
  room.Drag(std::nullopt);
  room.Frames(1);
  // Sixty degrees in all, including the frame after release. The turn is about the world's
  // vertical, so the upward tilt must survive unchanged.
  const glm::vec3 expected =
      engine::AngleAxis(60.0f, engine::kUp) * glm::normalize(glm::vec3(0.0f, 8.0f, 12.0f));
  EXPECT_NEAR(glm::dot(camera->Forward(), expected), 1.0f, 1e-4f);
}

}  // namespace
