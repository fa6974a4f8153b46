/*
 * Loads the showcase scene and checks a thousand hopping creatures laid out in a grid.
 */
#include "creature_fixture.h"
#include "game/creatures/DozoAnimManager.h"
#include "game/creatures/ShowcaseScene.h"

namespace {

using ShowcaseTest = CreatureTest;

TEST_F(ShowcaseTest, FieldOfAThousandHoppingCreatures) {
  world_.RegisterScene(100, "Showcase", BuildShowcaseScene);
  world_.LoadScene(100);
  world_.Step(0.0f);
  EXPECT_NE(world_.FindWithTag("MainCamera"), nullptr);
  struct Case {
    int id;
    glm::vec3 position;
  };
  // Numbers run along z first, twenty to a row: x is 5 * (id / 20 + 1) and z is 5 * (id % 20). For
  // 999 that is 5 * 50 = 250 and 5 * 19 = 95.
  const Case cases[] = {{0, {5, 0, 0}}, {19, {5, 0, 95}}, {20, {10, 0, 0}}, {999, {250, 0, 95}}};
  for (const Case& c : cases) {
    engine::Object* root = world_.FindByName("dizuradu_" + std::to_string(c.id));
    ASSERT_NE(root, nullptr) << c.id;
    EXPECT_EQ(root->Parent(), nullptr);
    EXPECT_EQ(root->Position(), c.position);
    EXPECT_NEAR(glm::distance(root->Forward(), glm::vec3(0, 0, 1)), 0.0f, 1e-5f);
    ASSERT_NE(root->Get<DozoAnimManager>(), nullptr);
    EXPECT_TRUE(root->Get<DozoAnimManager>()->is_animated_jump);
  }
  for (const auto& slot : Condition::dozo_storage) EXPECT_TRUE(slot.has_value());
  // One sequence for each creature, so none is idle and none runs two motions.
  EXPECT_EQ(world_.running_sequences(), 1000u);
  EXPECT_TRUE(log_.empty());
}

}  // namespace
