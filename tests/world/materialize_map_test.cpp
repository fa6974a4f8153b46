#include "game/world/MaterializeMap.h"

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "game/world/HexGrid.h"
#include "game/world/RoomTint.h"
#include "game/world/WorldMeshes.h"
#include "tests/world/ruin_world.h"

namespace {

using GameDefine::LANDTYPE;
using GameDefine::SCENE;

// Map coordinates of the neighbour across each side of the tile at (0, 0).
constexpr float kNeighbour[6][2] = {{-1.5155f, 0.875f}, {0.0f, 1.75f},  {1.5155f, 0.875f},
                                    {1.5155f, -0.875f}, {0.0f, -1.75f}, {-1.5155f, -0.875f}};

glm::vec3 Horizontal(glm::vec3 v) {
  return {v.x, 0.0f, v.z};
}

// The side of the tile at the origin that a piece near its rim stands on.
int SideOf(const engine::Object* piece) {
  const glm::vec3 p = piece->Position();
  return HexGrid::GetLandBitIndex(p.x, p.z);
}

TEST(MaterializeMap, LoneWaterTileInTheAnswerSceneIsOnlyItsWaterPiece) {
  RuinWorld ruin;
  ruin.WriteMap(1, MapOf({Water(0, 0)}));
  ruin.Play(SCENE::ANSWER, 1);
  std::vector<std::string> copies;
  for (const auto& o : ruin.world.objects())
    if (!o->template_path().empty()) copies.push_back(o->template_path());
  EXPECT_EQ(copies, std::vector<std::string>{"Answer/water"});
  EXPECT_TRUE(ruin.world.FindByName("Map")->Get<MaterializeMap>()->is_built);
}

TEST(MaterializeMap, LoneWaterTileInTheGameSceneIsWalledOnEverySide) {
  RuinWorld ruin;
  ruin.WriteMap(1, MapOf({Water(0, 0)}));
  ruin.Play(SCENE::GAME, 1);
  ASSERT_EQ(ruin.CopiesOf("Game/water").size(), 1u);
  const std::vector<engine::Object*> walls = ruin.CopiesOf("Game/wall_flat");
  ASSERT_EQ(walls.size(), 6u);
  const glm::vec3 centre(0.0f, -10.0f, 0.0f);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const glm::vec3 p = walls[i]->Position();
    EXPECT_EQ(SideOf(walls[i]), i);
    EXPECT_NEAR(glm::length(Horizontal(p)), 9.35f, 1e-4f);
    EXPECT_NEAR(p.y, 2.85f, 1e-5f);
    const glm::vec3 aim = glm::normalize(centre + glm::vec3(0, 13, 0) - p);
    EXPECT_NEAR(glm::dot(walls[i]->Forward(), aim), 1.0f, 1e-5f);
  }
}

// A water tile with one neighbour: the flat wall toward it stays away only
// when the neighbour's passage opens into the water tile.
TEST(MaterializeMap, FlatWallTowardANeighbourDependsOnItsGate) {
  const struct {
    int side;
    const char* neighbour;  // bit string of a land tile, or "water"
    bool wall;
  } cases[] = {
      {1, "010010", false}, {1, "100000", true}, {1, "000010", false}, {1, "water", true},
      {4, "010010", false}, {4, "100100", true}, {4, "010000", false}, {5, "001001", false},
      {3, "100010", false}, {3, "000101", true}, {0, "000100", false}, {0, "001010", true},
      {2, "000001", false}, {2, "110000", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.side) + " " + c.neighbour);
    RuinWorld ruin;
    const float x = kNeighbour[c.side][0], y = kNeighbour[c.side][1];
    const bool water = std::string_view(c.neighbour) == "water";
    ruin.WriteMap(1, MapOf({Water(0, 0), water ? Water(x, y) : Land(x, y, c.neighbour)}));
    ruin.Play(SCENE::GAME, 1);
    std::set<int> expected{0, 1, 2, 3, 4, 5};
    if (!c.wall) expected.erase(c.side);
    // The water neighbour has its own six walls; keep those of the first tile.
    std::set<int> sides;
    for (engine::Object* wall : ruin.CopiesOf("Game/wall_flat"))
      if (glm::length(Horizontal(wall->Position())) < 10.0f) sides.insert(SideOf(wall));
    EXPECT_EQ(sides, expected);
  }
}

TEST(MaterializeMap, ReliefsStandOnTheirSidesFacingTheCentre) {
  for (SCENE scene : {SCENE::GAME, SCENE::ANSWER}) {
    const std::string folder = scene == SCENE::GAME ? "Game/" : "Answer/";
    SCOPED_TRACE(folder);
    RuinWorld ruin;
    ruin.WriteMap(1, MapOf({Water(0, 0, -1, {3, -1, 0, -1, -1, 9})}));
    ruin.Play(scene, 1);
    const struct {
      const char* name;
      int side;
    } expected[] = {{"wall_red", 0}, {"wall_black", 2}, {"wall_white", 5}};
    for (const auto& e : expected) {
      const std::vector<engine::Object*> reliefs = ruin.CopiesOf(folder + e.name);
      ASSERT_EQ(reliefs.size(), 1u) << e.name;
      const glm::vec3 p = reliefs[0]->Position();
      EXPECT_EQ(SideOf(reliefs[0]), e.side) << e.name;
      EXPECT_NEAR(glm::length(Horizontal(p)), 9.405f, 1e-4f);
      EXPECT_FLOAT_EQ(p.y, -10.0f);
      EXPECT_NEAR(glm::dot(reliefs[0]->Forward(), -glm::normalize(Horizontal(p))), 1.0f, 1e-5f);
    }
    EXPECT_EQ(std::count(ruin.lines.begin(), ruin.lines.end(), "ERROR!! no wall"), 1);
    EXPECT_EQ(ruin.CopiesOf("Game/wall_flat").size(), scene == SCENE::GAME ? 6u : 0u);
  }
}

TEST(MaterializeMap, LandPiecesAreTurnedToTheirPassage) {
  const struct {
    const char* bits;
    const char* piece;
    float degrees;
    bool no_land;
  } cases[] = {
      {"101000", "land_curve", 60.0f, false},     {"000001", "land_dead_end", 420.0f, false},
      {"010010", "land_straight", 180.0f, false}, {"100010", "land_curve", 300.0f, false},
      {"110000", "land_dead_end", 0.0f, true},    {"000000", "land_dead_end", 0.0f, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bits);
    RuinWorld ruin;
    ruin.WriteMap(1, MapOf({Land(1.5155f, 0.875f, c.bits)}));
    ruin.Play(SCENE::GAME, 1);
    const std::vector<engine::Object*> pieces = ruin.CopiesOf(std::string("Game/") + c.piece);
    ASSERT_EQ(pieces.size(), 1u);
    const glm::vec3 p = pieces[0]->Position();
    EXPECT_NEAR(p.x, 16.6705f, 1e-4f);
    EXPECT_FLOAT_EQ(p.y, -10.0f);
    EXPECT_NEAR(p.z, 9.625f, 1e-4f);
    const float a = glm::radians(c.degrees);
    const glm::vec3 forward = pieces[0]->Forward();
    EXPECT_NEAR(forward.x, std::sin(a), 1e-5f);
    EXPECT_NEAR(forward.y, 0.0f, 1e-5f);
    EXPECT_NEAR(forward.z, std::cos(a), 1e-5f);
    EXPECT_EQ(std::count(ruin.lines.begin(), ruin.lines.end(), "ERROR!! no_land"),
              c.no_land ? 1 : 0);
  }
}

// The unturned models turned by each passage's turn number open exactly the
// sides that the passage's gates open.
TEST(MaterializeMap, TurnedModelsOpenTheGatedSides) {
  for (int number = 0; number < 64; ++number) {
    auto passage = HexGrid::FindPassage(number);
    if (!passage) continue;
    SCOPED_TRACE(HexGrid::BitString(number));
    std::set<int> turned;
    for (int side : WorldMeshes::LandOpenSides(passage->kind))
      turned.insert((side + passage->turn_number) % 6);
    std::set<int> gated;
    const std::string bits = HexGrid::BitString(number);
    for (int side = 0; side < 6; ++side)
      if (bits[side] == '1') gated.insert(side);
    EXPECT_EQ(turned, gated);
  }
}

TEST(MaterializeMap, WholeStageInBothScenes) {
  for (SCENE scene : {SCENE::GAME, SCENE::ANSWER}) {
    const std::string folder = scene == SCENE::GAME ? "Game/" : "Answer/";
    SCOPED_TRACE(folder);
    RuinWorld ruin;
    ruin.Play(scene, 19);
    auto* builder = ruin.world.FindByName("Map")->Get<MaterializeMap>();
    ASSERT_TRUE(builder->is_built);
    EXPECT_EQ(builder->map.blocks.size(), 19u);
    for (const char* line : {"ERROR!! no_land", "ERROR!! no wall", "ERROR!! cannot build"})
      EXPECT_FALSE(ruin.Logged(line)) << testing::PrintToString(ruin.lines);
    // Every piece the builder copies has a template (the creature's parts and
    // shadow are registered elsewhere).
    for (const auto& o : ruin.world.objects()) {
      const std::string& path = o->template_path();
      if (path.empty() || path.rfind("dizuradu/", 0) == 0 || path == "Game/shadow") continue;
      EXPECT_NE(engine::Resources::FindTemplate(path), nullptr) << path;
    }
    std::size_t land = 0;
    for (const char* piece : {"land_straight", "land_curve", "land_dead_end"})
      land += ruin.CopiesOf(folder + piece).size();
    EXPECT_EQ(land, 7u);
    EXPECT_EQ(ruin.CopiesOf(folder + "water").size(), 12u);
    EXPECT_EQ(ruin.CopiesOf(folder + "dizuradu_seed").size(), 3u);
    EXPECT_EQ(ruin.CopiesOf("Abstract/ViewPoint").size(), 6u);
    std::size_t reliefs = 0;
    for (const char* colour : {"black", "blue", "green", "red", "white", "yellow"})
      reliefs += ruin.CopiesOf(folder + "wall_" + colour).size();
    EXPECT_EQ(reliefs, 12u * 6u);
    EXPECT_EQ(ruin.CopiesOf("Game/wall_flat").empty(), scene == SCENE::ANSWER);
    // The builder's pieces stand at the root; a creature's parts hang under
    // their creature (made only once the creatures' templates are registered).
    for (const auto& o : ruin.world.objects()) {
      const std::string& path = o->template_path();
      if (path.empty() || path.rfind("dizuradu/", 0) == 0) continue;
      EXPECT_EQ(o->Parent(), nullptr) << path;
    }
  }
}

// The rooms of the ruin are told apart by their stone's tint: over the land
// tiles of a real stage, at the ruin's own spacing, the tints differ, and the
// merged stone carries them (more stone colours than an untinted ruin).
TEST(MaterializeMap, LandStoneTintVariesByRoom) {
  RuinWorld ruin;
  ruin.Play(SCENE::GAME, 19);
  std::set<int> tints;
  for (const char* piece : {"land_straight", "land_curve", "land_dead_end"})
    for (engine::Object* o : ruin.CopiesOf(std::string("Game/") + piece))
      tints.insert(room_tint::TintIndex(o->Position()));
  EXPECT_GT(tints.size(), 1u) << "every room the same";
  std::set<std::vector<float>> stone;
  for (const auto& o : ruin.world.objects())
    if (o->name() == "static batch")
      if (auto* r = o->Get<engine::MeshRenderer>(); r && r->surface == engine::Surface::Stone)
        stone.insert({r->colour.r, r->colour.g, r->colour.b});
  // Sea floor, sand, relief stone and one land and one wall colour a tint.
  EXPECT_GE(stone.size(), 3u + 2u * tints.size());
}

}  // namespace
