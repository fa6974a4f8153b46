#include "game/world/ViewPointProperty.h"

#include <gtest/gtest.h>

#include "game/creatures/DozoDozoGenerator.h"
#include "game/world/MaterializeMap.h"
#include "game/world/Teleportation.h"
#include "game/world/format/HexLattice.h"
#include "tests/world/ruin_world.h"

namespace {

using GameDefine::SCENE;

TEST(ViewPoints, NumberedFromTheMapAndShownOnlyInTheAnswerScene) {
  for (SCENE scene : {SCENE::GAME, SCENE::ANSWER}) {
    const bool answer = scene == SCENE::ANSWER;
    SCOPED_TRACE(answer ? "ANSWER" : "GAME");
    RuinWorld ruin;
    ruin.WriteMap(1, MapOf({Water(0, 0, 2), Water(0, 1.75f), Water(1.5155f, 0.875f, 0)}));
    ruin.Play(scene, 1);
    const std::vector<engine::Object*> points = ruin.CopiesOf("Abstract/ViewPoint");
    ASSERT_EQ(points.size(), 2u);
    const struct {
      int number;
      glm::vec3 pos;
    } expected[] = {{3, {0, -10, 0}}, {1, {16.6705f, -10, 9.625f}}};
    for (int i = 0; i < 2; ++i) {
      auto* property = points[i]->Get<ViewPointProperty>();
      ASSERT_NE(property, nullptr);
      EXPECT_EQ(points[i]->tag(), "ViewPoint");
      EXPECT_EQ(property->view_number, expected[i].number);
      EXPECT_NEAR(glm::distance(points[i]->Position(), expected[i].pos), 0.0f, 1e-4f);
      ASSERT_NE(property->text_object, nullptr);
      EXPECT_EQ(property->text_object->ActiveInHierarchy(), answer);
      if (answer) {
        EXPECT_EQ(property->text_object->Get<engine::Text3D>()->text,
                  std::to_string(expected[i].number));
      }
    }
    // The view point comes before its tile's water piece.
    EXPECT_LT(points[0]->id(), ruin.CopiesOf(answer ? "Answer/water" : "Game/water")[0]->id());
  }
}

TEST(Teleportation, PutsThePlayerAboveTheChosenViewPoint) {
  const glm::vec3 start(0.0f, GameDefine::PLAYER_HIGH_POS, 0.0f);
  const struct {
    int selected;
    glm::vec3 expected;
  } cases[] = {
      {1, {0, 10, 0}},
      {2, {0, 10, 19.25f}},  // two view points 2: the first found
      {3, start},            // no such view point: not moved
      {0, start},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.selected);
    RuinWorld ruin;
    ruin.WriteMap(1, MapOf({Water(0, 0, 0), Water(0, 1.75f, 1), Water(1.5155f, 0.875f, 1)}));
    Condition::selected_view_number = c.selected;
    ruin.Play(SCENE::GAME, 1);
    engine::Object* player = ruin.world.FindWithTag("Player");
    ASSERT_NE(player, nullptr);
    // By the end of the first frame the player has begun to sink toward the
    // floating height, so the height is checked loosely.
    EXPECT_NEAR(player->Position().x, c.expected.x, 1e-4f);
    EXPECT_NEAR(player->Position().z, c.expected.z, 1e-4f);
    EXPECT_NEAR(player->Position().y, c.expected.y, 0.5f);
    ASSERT_GE(player->ChildCount(), 1);
    EXPECT_NE(player->Child(0)->Get<engine::Camera>(), nullptr);
  }
}

// A look begins along a passage into the view point's tile, the one nearest
// the way to the nearest creature; without a passage toward that creature.
TEST(Teleportation, TheFirstViewFacesAPassageTowardTheCreatures) {
  auto tile = [](bool water, float x, float y, std::string_view bits = "000000") {
    Block b;
    b.isWater = water;
    b.x = x;
    b.y = y;
    for (char c : bits) b.gates.push_back(c == '1');
    return b;
  };
  const Block view = tile(true, 0, 0);
  const Block below = tile(false, 0, -1.75f, "010010");           // enters across side 4
  const Block up_right = tile(false, 1.5155f, 0.875f, "001001");  // enters across side 2
  const Block turned_away = tile(false, 0, -1.75f, "100100");     // no side toward the view
  const Block far_east = tile(false, 3.031f, 0, "010010");
  const Block far_south = tile(false, 0, -5.25f, "010010");
  const glm::vec3 side2(0.8660f, 0, 0.5f);
  const struct {
    const char* what;
    std::vector<Block> blocks;
    std::vector<std::vector<int>> creatures;  // the tiles of each one's walk
    glm::vec3 expected;
  } cases[] = {
      {"one passage, no creatures", {view, below}, {}, {0, 0, -1}},
      {"two passages, creature east", {view, below, up_right, far_east}, {{3}}, side2},
      {"two passages, creature south", {view, below, up_right, far_south}, {{3}}, {0, 0, -1}},
      {"the nearest creature counts",
       {view, below, up_right, far_east, far_south},
       {{4}, {3}},
       side2},
      {"no passage: toward the creature", {view, turned_away, far_east}, {{2}}, {1, 0, 0}},
      {"a creature on the view tile is no way", {view, turned_away}, {{0}}, {0, 0, 1}},
      {"not into the creature beside the eye", {view, below, up_right}, {{0, 1}}, side2},
      {"unless it stands in the only passage", {view, below}, {{0, 1}}, {0, 0, -1}},
      {"nothing at all", {view}, {}, {0, 0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Map map;
    map.blocks = c.blocks;
    for (const std::vector<int>& steps : c.creatures) map.monsters.push_back(Monster{steps});
    const glm::vec3 heading =
        Teleportation::StartHeading(map, HexGrid::GetBlockPosition(map.blocks[0]));
    EXPECT_NEAR(glm::distance(heading, c.expected), 0.0f, 1e-3f);
  }

  // In the game: the camera faces it, whatever way the head faced.
  RuinWorld ruin;
  ruin.WriteMap(1, MapOf({Water(0, 0, 0), Land(0, -1.75f, "010010")}));
  Condition::selected_view_number = 1;
  ruin.Play(SCENE::GAME, 1);
  engine::Object* player = ruin.world.FindWithTag("Player");
  ASSERT_NE(player, nullptr);
  EXPECT_NEAR(glm::distance(player->Child(0)->Forward(), glm::vec3(0, 0, -1)), 0.0f, 1e-3f);
}

TEST(LocateMonster, CreaturesStandOnTheirStartOrItsBend) {
  const struct {
    const char* start;     // gates of the starting land tile, or "water"
    glm::vec3 offset;      // from the tile's centre at height 3
    glm::vec3 game_aside;  // and further in GAME, where the eye may be over it
  } cases[] = {
      {"010100", {3.0311f, 0, 1.75f}, {0, 0, 0}},
      {"010001", {-3.0311f, 0, 1.75f}, {0, 0, 0}},
      {"010010", {0, 0, 0}, {0, 0, 0}},
      {"010000", {0, 0, 0}, {0, 0, 0}},
      // Toward the tile above, where it goes next.
      {"water", {0, 0, 0}, {0, 0, 3.5f}},
  };
  for (SCENE scene : {SCENE::GAME, SCENE::ANSWER}) {
    const bool answer = scene == SCENE::ANSWER;
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(answer ? "ANSWER " : "GAME ") + c.start);
      RuinWorld ruin;
      const bool water = std::string_view(c.start) == "water";
      const float x = 1.5155f, y = -0.875f;
      // Creature 1 starts on the tested tile and walks up to the tile above.
      ruin.WriteMap(
          1, MapOf({Water(0, 0), water ? Water(x, y) : Land(x, y, c.start), Water(x, y + 1.75f)},
                   {{0, 1}, {1, 2}}));
      ruin.Play(scene, 1);
      const std::vector<engine::Object*> seeds =
          ruin.CopiesOf(answer ? "Answer/dizuradu_seed" : "Game/dizuradu_seed");
      ASSERT_EQ(seeds.size(), 2u);
      const glm::vec3 expected =
          glm::vec3(16.6705f, 3.0f, -9.625f) + c.offset + (answer ? glm::vec3(0.0f) : c.game_aside);
      EXPECT_NEAR(glm::distance(seeds[1]->Position(), expected), 0.0f, 1e-3f);
      auto* generator = seeds[1]->Get<DozoDozoGenerator>();
      if (answer) {
        EXPECT_EQ(generator, nullptr);
        EXPECT_EQ(seeds[1]->name(), "dizuradu_seed");
        continue;
      }
      ASSERT_NE(generator, nullptr);
      EXPECT_EQ(generator->dozo_id, 1);
      EXPECT_EQ(seeds[1]->name(), "dizuradu_1");
      // Turned toward the centre of its second tile.
      const glm::vec3 ahead = glm::vec3(16.6705f, 3.0f, 9.625f) - seeds[1]->Position();
      EXPECT_NEAR(glm::dot(glm::normalize(seeds[1]->Forward()), glm::normalize(ahead)), 1.0f,
                  1e-4f);
    }
  }
}

TEST(LocateMonster, OnWaterACreatureStandsAsideTowardItsNextTile) {
  const glm::vec3 pos(11.0f, 3.0f, -22.0f);
  const struct {
    glm::vec3 next;
    glm::vec3 aside;
  } cases[] = {
      {{11.0f, 3.0f, -3.0f}, {0.0f, 0.0f, 3.5f}},
      {{-5.67f, 3.0f, -31.625f}, {-3.0311f, 0.0f, -1.75f}},
      // Only the horizontal direction counts.
      {{11.0f, 50.0f, -41.0f}, {0.0f, 0.0f, -3.5f}},
      // A next step on the same tile: straight ahead along +z.
      {pos, {0.0f, 0.0f, 3.5f}},
  };
  for (const auto& c : cases) {
    const glm::vec3 aside = MaterializeMap::StandAside(pos, c.next);
    EXPECT_NEAR(glm::distance(aside, c.aside), 0.0f, 1e-3f)
        << c.next.x << ", " << c.next.y << ", " << c.next.z;
  }
}

TEST(LocateMonster, MonsterPositionIsTheStepsTileAtCreatureHeight) {
  Map map;
  map.blocks.resize(2);
  map.blocks[1].x = 1.5155f;
  map.blocks[1].y = 0.875f;
  map.monsters.push_back(Monster{{0, 1}});
  const glm::vec3 p = MaterializeMap::GetMonsterPosition(map, 0, 1);
  EXPECT_NEAR(glm::distance(p, glm::vec3(16.6705f, 3.0f, 9.625f)), 0.0f, 1e-4f);
  // Ids outside the map read nothing out of range.
  for (auto [m, s] : {std::pair{1, 0}, {0, 2}, {-1, 0}, {0, -1}})
    EXPECT_EQ(MaterializeMap::GetMonsterPosition(map, m, s), glm::vec3(0, 3, 0));
}

}  // namespace
