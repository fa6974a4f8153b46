/*
 * Checks what the room displays for given Condition values: the figure's countdown balloon and the
 * ring of signs around the player. The balloon and sign-text tests build a fresh RoomWorld for
 * each case, write the static Condition fields, enter the room and then read the resulting
 * objects. The fields are written before EnterRoom because the expectations describe the state the
 * scene starts with.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/room/LookUpInfoGenerator.h"
#include "game/room/TuvrelKunManager.h"
#include "tests/room/room_world.h"

namespace {

// The expected text is the additional count minus the extra looks already used. Extra looks begin
// here at view count 4 for complexity 0 and at 6 for complexity 1, so {1, 2, 7} gives 2 - (7 - 6)
// = 1. View count 3 at complexity 0 comes before them, so its balloon is hidden.
TEST(TuvrelKun, TheBalloonCountsTheExtraLooksToCome) {
  const struct {
    int complexity, additional, view_count;
    const char* shown;  // nullptr: the balloon is hidden
  } cases[] = {
      {1, 2, 6, "2"}, {1, 2, 7, "1"},     {0, 3, 4, "3"},     {0, 3, 5, "2"},
      {0, 3, 6, "1"}, {0, 3, 3, nullptr}, {2, 0, 5, nullptr}, {0, 1, 0, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("complexity " + std::to_string(c.complexity) + ", extra " +
                 std::to_string(c.additional) + ", view count " + std::to_string(c.view_count));
    RoomWorld room;
    Condition::stage_complexity = c.complexity;
    Condition::additional_count = c.additional;
    Condition::view_count = c.view_count;
    Condition::selected_level = 0;
    room.EnterRoom();
    auto* figure = room.FindBehaviour<TuvrelKunManager>();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->fukidashi->ActiveSelf(), c.shown != nullptr);
    if (!c.shown) continue;
    EXPECT_EQ(figure->least_of_addtional->Get<engine::Text3D>()->text, c.shown);
    EXPECT_EQ(room.Find("caption")->Get<engine::Text3D>()->text, "Chance");
  }
}

TEST(LookUpSigns, TwoSignsOfThePhaseCircleThePlayer) {
  const struct {
    int complexity, view_count;
    const char* seed;
    const char* text;
  } cases[] = {
      {0, 0, room_templates::kLookUpInfo, "Look at the shimmering number"},
      {1, 5, room_templates::kLookUpInfo, "Look at the shimmering number"},
      {0, 4, room_templates::kLookUpInfoAddtional,
       "Look at the number you want to challenge again."},
      {0, 5, room_templates::kLookUpInfoAddtional,
       "Look at the number you want to challenge again."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.view_count) + " " + c.seed);
    RoomWorld room;
    Condition::stage_complexity = c.complexity;
    Condition::view_count = c.view_count;
    Condition::selected_level = 0;
    room.EnterRoom();
    const auto signs = room.CopiesOf(c.seed);
    ASSERT_EQ(signs.size(), 2u);
    // The phases exclude each other: the template not expected for this case must have no copies
    // at all.
    EXPECT_TRUE(room.CopiesOf(c.seed == room_templates::kLookUpInfo
                                  ? room_templates::kLookUpInfoAddtional
                                  : room_templates::kLookUpInfo)
                    .empty());
    engine::Object* ring = room.Find("LookUpInfoGenerator");
    // Placed in the first frame, then turned once per frame: undo the turn.
    const glm::quat undo = glm::inverse(ring->Rotation());
    // Both points are 8 from the vertical axis and 120 degrees apart: 8 * sin 120 = 6.928, 8 * cos
    // 120 = -4. Undoing only the rotation suffices because the ring stands at the origin.
    const glm::vec3 expected[] = {{0.0f, -2.0f, 8.0f}, {6.928f, -2.0f, -4.0f}};
    for (int k = 0; k < 2; ++k) {
      engine::Object* sign = signs[k];
      EXPECT_EQ(sign->Parent(), ring);
      EXPECT_NEAR(glm::distance(undo * sign->Position(), expected[k]), 0.0f, 1e-3f) << k;
      // Its back to the centre; its text faces the centre and reads there.
      const glm::vec3 outward = glm::normalize(sign->Position() - ring->Position());
      EXPECT_NEAR(glm::dot(sign->Forward(), outward), 1.0f, 1e-4f);
      engine::Object* text = sign->FindChild("text");
      EXPECT_NEAR(glm::dot(text->Forward(), -outward), 1.0f, 1e-4f);
      EXPECT_EQ(text->Get<engine::Text3D>()->text, c.text);
    }
  }
}

TEST(LookUpSigns, TheRingTurnsByAFixedAnglePerFrame) {
  RoomWorld room;
  Condition::view_count = 1;
  room.EnterRoom();
  engine::Object* ring = room.Find("LookUpInfoGenerator");
  engine::Object* sign = room.CopiesOf(room_templates::kLookUpInfo).at(0);
  const glm::vec3 before = sign->Position();
  room.Frames(100);
  // The angle about the vertical, measured from +z towards +x. The difference is not unwrapped, so
  // it holds only while the sign does not cross the 180 degree seam at -z.
  const float turned = glm::degrees(std::atan2(sign->Position().x, sign->Position().z) -
                                    std::atan2(before.x, before.z));
  EXPECT_NEAR(turned, 100 * LookUpInfoGenerator::kTurnPerFrame, 1e-3f);
  // Per frame, not per second: a slow frame turns it no further.
  room.world.Step(0.5f);
  EXPECT_NEAR(glm::degrees(std::atan2(sign->Position().x, sign->Position().z) -
                           std::atan2(before.x, before.z)),
              101 * LookUpInfoGenerator::kTurnPerFrame, 1e-3f);
  EXPECT_NEAR(glm::length(ring->Position()), 0.0f, 1e-6f);
}

}  // namespace
