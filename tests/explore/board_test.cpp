// Where the time board stands: never over a relief under the water.

#include <cmath>
#include <string>
#include <vector>

#include "explore_fixture.h"
#include "game/world/WorldMeshes.h"

namespace {

using explore_test::ExploreTest;
using State = SubmarineEngine::State;

// The painted panels of the reliefs around the player's water room.
std::vector<engine::Object*> NearPanels(engine::World& world, glm::vec3 eye) {
  std::vector<engine::Object*> out;
  for (const auto& o : world.objects()) {
    engine::Object* parent = o->Parent();
    if (o->name() != "panel" || parent == nullptr || parent->name().rfind("wall_", 0) != 0)
      continue;
    const glm::vec3 d = o->Position() - eye;
    if (glm::length(glm::vec2(d.x, d.z)) < 2.0f * GameDefine::HEX_SIZE) out.push_back(o.get());
  }
  return out;
}

// Whether the line of sight from `eye` through `point` meets the panel.
bool Covers(engine::Object* panel, glm::vec3 eye, glm::vec3 point) {
  const glm::vec3 o = panel->InverseTransformPoint(eye);
  const glm::vec3 p = panel->InverseTransformPoint(point);
  if (std::fabs(p.z - o.z) < 1e-6f) return false;
  const float t = -o.z / (p.z - o.z);  // where the line crosses the panel's face
  if (t <= 0.0f) return false;
  const glm::vec3 at = o + (p - o) * t;
  return std::fabs(at.x) <= WorldMeshes::kReliefPanelWidth * 0.5f &&
         std::fabs(at.y) <= WorldMeshes::kReliefPanelHeight * 0.5f;
}

// Under the water, at rest and on the way down, the head turned all round
// and tilted up and down, no corner of the board's text lies over a panel;
// looking level from the resting place, the board is in sight below ahead.
TEST_F(ExploreTest, UnderWaterTheTimeBoardNeverCoversARelief) {
  Start(7, 1);
  WaitFor(State::FLOATED);
  Jump();
  Frames(1);
  WaitFor(State::DIVED);
  engine::Object* board = Find("TimeBoard");
  const std::vector<engine::Object*> panels = NearPanels(world_, Camera()->Position());
  ASSERT_GE(panels.size(), 3u);
  engine::InputState& s = world_.input().mutable_state();
  s.gyro_available = true;
  const glm::quat a = engine::AngleAxis(90.0f, engine::kRight);
  const glm::quat b = engine::AngleAxis(180.0f, engine::kForward);
  for (float height : {GameDefine::PLAYER_LOW_POS, -4.0f, -1.0f}) {
    for (float yaw = 0.0f; yaw < 360.0f; yaw += 10.0f) {
      for (float pitch : {-35.0f, -15.0f, 0.0f, 15.0f, 35.0f}) {
        glm::vec3 at = Player()->Position();
        at.y = height;
        Player()->SetPosition(at);
        const glm::quat wanted =
            engine::AngleAxis(yaw, engine::kUp) * engine::AngleAxis(pitch, engine::kRight);
        s.attitude = glm::inverse(a) * wanted * glm::inverse(b);
        Frames(1);
        const glm::vec3 eye = Camera()->Position();
        // The text's corners, a little beyond its letters.
        for (float x : {-0.7f, 0.7f})
          for (float y : {-0.25f, 0.25f}) {
            const glm::vec3 corner = board->TransformPoint(glm::vec3(x, y, 0.0f));
            for (engine::Object* panel : panels)
              EXPECT_FALSE(Covers(panel, eye, corner))
                  << "height " << height << " yaw " << yaw << " pitch " << pitch;
          }
        // Looking level from the resting place, it is in sight, low ahead.
        if (height == GameDefine::PLAYER_LOW_POS && pitch == 0.0f) {
          const glm::vec3 to = board->Position() - eye;
          const float below = glm::degrees(std::atan2(-to.y, glm::length(glm::vec2(to.x, to.z))));
          EXPECT_GT(below, 10.0f);
          EXPECT_LT(below, 26.0f);
          EXPECT_GT(glm::dot(glm::normalize(glm::vec2(to.x, to.z)),
                             glm::vec2(Camera()->Forward().x, Camera()->Forward().z)),
                    0.95f);
        }
      }
    }
  }
  EXPECT_FALSE(Board().empty());
}

}  // namespace
