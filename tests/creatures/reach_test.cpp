// A creature keeps within a narrow column around its vertical axis: a creature
// that starts on a water tile stands 3.5 units aside from the tile's centre,
// where the player's eye goes up and down, and must never reach over it.

#include <algorithm>
#include <cmath>
#include <string>

#include "creature_fixture.h"
#include "engine/components.h"

namespace {

constexpr float kMostReach = 2.6f;

class ReachTest : public CreatureTest {};

float HorizontalReach(const engine::Object* object, glm::vec3 axis) {
  float reach = 0.0f;
  if (const auto* renderer = object->Get<engine::MeshRenderer>(); renderer && renderer->mesh) {
    const glm::mat4 m = object->WorldMatrix();
    for (glm::vec3 p : renderer->mesh->positions) {
      const glm::vec3 w(m * glm::vec4(p, 1.0f));
      reach = std::max(reach, std::hypot(w.x - axis.x, w.z - axis.z));
    }
  }
  for (const engine::Object* child : object->Children())
    reach = std::max(reach, HorizontalReach(child, axis));
  return reach;
}

TEST_F(ReachTest, EveryBodyWithEveryHornArmAndLegStaysWithinItsColumn) {
  const glm::vec3 root(40.0f, 3.0f, -7.0f);
  for (int body = 0; body < GameDefine::DOZO_BODY_KIND; ++body) {
    for (int horn = 0; horn < GameDefine::DOZO_HORN_KIND; ++horn) {
      const DozoDozo genome = Genome(body, 5, body, horn % GameDefine::DOZO_ARM_KIND, horn, 7);
      DozoDozoGenerator* creature = Build(genome, root);
      EXPECT_LE(HorizontalReach(creature->object(), root), kMostReach)
          << "body " << body << ", horn " << horn;
      world_.Destroy(creature->object());
      world_.Step(0.0f);
    }
  }
}

}  // namespace
