// The player's eye hangs over a view point, the centre of a water tile, at any
// height from the dive's depth to the height it arrives from; creatures stand
// on their tiles, hop, spin and stretch. On every shipped map, at every view
// point, the eye must stay outside every creature for the whole of a look.

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/components.h"
#include "engine/random.h"
#include "engine/world.h"
#include "game/core/Condition.h"
#include "game/core/GameDefine.h"
#include "game/creatures/CreatureTemplates.h"
#include "game/world/MapLoader.h"
#include "game/world/MaterializeMap.h"
#include "game/world/ViewPointProperty.h"
#include "game/world/WorldTemplates.h"

namespace {

constexpr int kShippedMaps = 1000;
constexpr float kFrame = 1.0f / 60.0f;
// The default time limit of a look.
constexpr float kLookSeconds = 60.0f;
// Where the eye goes: from the dive's resting height up to where a look
// starts, 20 units above the view point on the floor.
constexpr float kLowestEye = GameDefine::PLAYER_LOW_POS;
constexpr float kHighestEye = GameDefine::MAP_BOTTOM_HEIGHT + GameDefine::PLAYER_START_HEIGHT;
// The camera's near plane and half the goggle's eye separation: closer than
// this, a creature is cut open on the screen.
constexpr float kEyeClearance = 0.1f + 0.032f;

// What a creature shows, in the frame of its root: how far it reaches out
// from the root's vertical axis, and from what height to what height.
struct Column {
  float reach = 0.0f;
  float low = std::numeric_limits<float>::max();
  float high = std::numeric_limits<float>::lowest();
};

void AddShown(const engine::Object* object, const glm::mat4& to_root, Column& out) {
  if (!object->ActiveInHierarchy()) return;
  if (const auto* renderer = object->Get<engine::MeshRenderer>(); renderer && renderer->mesh) {
    const glm::mat4 m = to_root * object->WorldMatrix();
    for (glm::vec3 p : renderer->mesh->positions) {
      const glm::vec3 q(m * glm::vec4(p, 1.0f));
      out.reach = std::max(out.reach, std::hypot(q.x, q.z));
      out.low = std::min(out.low, q.y);
      out.high = std::max(out.high, q.y);
    }
  }
  for (const engine::Object* child : object->Children()) AddShown(child, to_root, out);
}

// The parts of a creature keep their places on its root; the root's height,
// stretch and turn about the vertical are what its motions change. Whether
// the eye's vertical line over `view` comes into the creature now.
bool EyeLineMeets(glm::vec3 view, const engine::Object* root, const Column& shown) {
  const glm::vec3 at = root->Position();
  const float stretch = root->LossyScale().y;
  const float low = at.y + stretch * shown.low;
  const float high = at.y + stretch * shown.high;
  return std::hypot(view.x - at.x, view.z - at.z) < shown.reach + kEyeClearance &&
         high > kLowestEye - kEyeClearance && low < kHighestEye + kEyeClearance;
}

// Only the ruin of the GAME scene: its tiles, view points and creatures.
void BuildRuinOnly(engine::World& world) {
  engine::Object* map = world.CreateObject("Map");
  map->Add<MapLoader>();
  map->Add<MaterializeMap>();
}

TEST(EyeClear, NoViewPointOfAnyShippedMapLooksFromInsideACreature) {
  engine::World world;
  world.resources().AddRoot(TUVREL_ASSET_DIR);
  RegisterWorldTemplates();
  RegisterCreatureTemplates();
  world.RegisterScene(static_cast<int>(GameDefine::SCENE::GAME), "GAME", BuildRuinOnly);
  engine::Random::Seed(1717);

  int view_points = 0;
  std::vector<std::string> faults;
  for (int level = 0; level < kShippedMaps; ++level) {
    Condition::Reset();
    Condition::selected_level = level;
    world.LoadScene(static_cast<int>(GameDefine::SCENE::GAME));
    std::vector<glm::vec3> views;
    std::vector<int> numbers;
    for (engine::Object* view : world.FindAllWithTag("ViewPoint")) {
      views.push_back(view->Position());
      numbers.push_back(view->Get<ViewPointProperty>()->view_number);
    }
    const std::vector<engine::Object*> creatures = world.FindAllWithTag("DozoDozo");
    ASSERT_FALSE(creatures.empty()) << "map " << level;
    std::vector<Column> shown(creatures.size());
    for (std::size_t c = 0; c < creatures.size(); ++c)
      AddShown(creatures[c], glm::inverse(creatures[c]->WorldMatrix()), shown[c]);
    view_points += static_cast<int>(views.size());

    std::vector<bool> met(views.size(), false);
    for (float t = 0.0f; t < kLookSeconds; t += kFrame) {
      world.Step(kFrame);
      for (std::size_t c = 0; c < creatures.size(); ++c) {
        const engine::Object* creature = creatures[c];
        ASSERT_GT(creature->Up().y, 0.9999f) << creature->name() << " leans, map " << level;
        for (std::size_t v = 0; v < views.size(); ++v) {
          if (met[v] || !EyeLineMeets(views[v], creature, shown[c])) continue;
          met[v] = true;
          faults.push_back("map " + std::to_string(level) + " view " + std::to_string(numbers[v]) +
                           ": " + creature->name() + " at " + std::to_string(t) + " s");
        }
      }
    }
  }
  EXPECT_GT(view_points, 0);
  EXPECT_TRUE(faults.empty()) << faults.size() << " view points see from inside a creature, first "
                              << (faults.empty() ? std::string() : faults.front());
  Condition::Reset();
}

}  // namespace
