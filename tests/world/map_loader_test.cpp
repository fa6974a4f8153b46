#include "game/world/MapLoader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/world/MaterializeMap.h"
#include "tests/world/ruin_world.h"

namespace {

using GameDefine::SCENE;
using testing::HasSubstr;

TEST(FormatMapName, PadsToFiveDigits) {
  const struct {
    int num;
    const char* name;
  } cases[] = {{0, "00000"}, {7, "00007"}, {299, "00299"}, {999, "00999"}, {123456, "123456"}};
  for (const auto& c : cases) EXPECT_EQ(MapLoader::FormatMapName(c.num), c.name) << c.num;
}

class MapLoaderTest : public testing::Test {
 protected:
  MapLoader* Loader() {
    engine::Object* o = ruin.world.CreateObject("loader");
    return o->Add<MapLoader>();
  }
  RuinWorld ruin;
};

TEST_F(MapLoaderTest, ReadsEveryFieldAndIgnoresUnknownKeys) {
  ruin.WriteText(7, R"({"name": "extra", "monsters": [{"steps": [1, 0], "speed": 3}],
    "blocks": [{"isWater": true, "x": 1.5155, "y": -0.875, "colors": [0, 1, 2, 3, 4, 5],
                "viewNo": 2, "gates": [false, false, false, false, false, false], "z": 9},
               {"isWater": false, "x": 0, "y": 1.75, "colors": [-1, -1, -1, -1, -1, -1],
                "viewNo": -1, "gates": [false, true, false, false, true, false]}]})");
  Map map = Loader()->GetMapDataByLevel(7);
  ASSERT_EQ(map.monsters.size(), 1u);
  EXPECT_EQ(map.monsters[0].steps, (std::vector<int>{1, 0}));
  ASSERT_EQ(map.blocks.size(), 2u);
  const Block& water = map.blocks[0];
  EXPECT_TRUE(water.isWater);
  EXPECT_FLOAT_EQ(water.x, 1.5155f);
  EXPECT_FLOAT_EQ(water.y, -0.875f);
  EXPECT_EQ(water.colors, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(water.viewNo, 2);
  EXPECT_EQ(map.blocks[1].gates, (std::vector<bool>{false, true, false, false, true, false}));
  EXPECT_TRUE(ruin.lines.empty());
}

TEST_F(MapLoaderTest, EveryCallReadsTheResourceAgain) {
  MapLoader* loader = Loader();
  ruin.WriteMap(3, MapOf({Water(0, 0)}));
  EXPECT_EQ(loader->GetMapDataByLevel(3).blocks.size(), 1u);
  ruin.WriteMap(3, MapOf({Water(0, 0), Water(0, 1.75f)}));
  EXPECT_EQ(loader->GetMapDataByLevel(3).blocks.size(), 2u);
  EXPECT_EQ(MapLoader::LoadResourceTextfile("00003"), MapOf({Water(0, 0), Water(0, 1.75f)}).dump());
}

TEST_F(MapLoaderTest, MissingResourceGivesAnEmptyMapAndALogLine) {
  Map map = Loader()->GetMapDataByLevel(42);
  EXPECT_TRUE(map.blocks.empty());
  EXPECT_TRUE(ruin.Logged("MapData/map00042")) << testing::PrintToString(ruin.lines);
}

// Every map the ruin cannot be built from: a log line that says what and
// where, and back to the menu instead of a ruin.
struct BadMap {
  const char* what;
  SCENE scene;
  std::string text;  // "" for a missing resource
  std::vector<std::string> expected;
};
void PrintTo(const BadMap& bad, std::ostream* os) {
  *os << bad.what;
}

class BadMapTest : public testing::TestWithParam<BadMap> {};

std::string Text(const nlohmann::json& map) {
  return map.dump();
}

TEST_P(BadMapTest, LogsWhatAndWhereAndReturnsToTheMenu) {
  const BadMap& bad = GetParam();
  RuinWorld ruin;
  ruin.AddGameRoot();
  if (!bad.text.empty()) ruin.WriteText(5, bad.text);
  ruin.Play(bad.scene, 5);

  engine::Object* map_object = ruin.world.FindByName("Map");
  ASSERT_NE(map_object, nullptr);
  EXPECT_FALSE(map_object->Get<MaterializeMap>()->is_built);
  EXPECT_TRUE(ruin.CopiesOf("Abstract/ViewPoint").empty());
  EXPECT_TRUE(ruin.CopiesOf("Game/water").empty());
  std::string error_line;
  for (const std::string& line : ruin.lines)
    if (line.rfind("ERROR!! cannot build the ruin: ", 0) == 0) error_line = line;
  EXPECT_THAT(error_line, HasSubstr("MapData/map00005"));
  for (const std::string& part : bad.expected) EXPECT_THAT(error_line, HasSubstr(part));

  for (int i = 0; i < 40; ++i) ruin.world.Step(1.0f / 60.0f);
  EXPECT_EQ(ruin.world.active_scene(), RuinWorld::Number(SCENE::MENU));
}

const nlohmann::json kTwoWaters[] = {Water(0, 0), Water(0, 1.75f)};

INSTANTIATE_TEST_SUITE_P(
    Maps, BadMapTest,
    testing::Values(BadMap{"Missing", SCENE::GAME, "", {"not found"}},
                    BadMap{"NotJson", SCENE::GAME, "{\"blocks\": [", {"not valid JSON"}},
                    BadMap{"RootNotObject", SCENE::ANSWER, "[1, 2]", {"expected an object"}},
                    BadMap{"WrongTypeInGates",
                           SCENE::GAME,
                           R"({"blocks": [{"isWater": false, "gates": [false, true, 1]}]})",
                           {"blocks[0].gates[2]", "expected a boolean"}},
                    BadMap{"WrongTypeOfX",
                           SCENE::GAME,
                           R"({"blocks": [{}, {"x": "1.5"}]})",
                           {"blocks[1].x", "expected a number"}},
                    BadMap{
                        "NoBlocks", SCENE::ANSWER, R"({"monsters": []})", {"blocks", "no tiles"}},
                    BadMap{"EmptyBlocks", SCENE::GAME, R"({"blocks": []})", {"no tiles"}},
                    BadMap{"StepOutsideBlocks",
                           SCENE::ANSWER,
                           Text(MapOf({kTwoWaters[0], kTwoWaters[1]}, {{0, 1}, {1, 2}})),
                           {"monsters[1].steps[1]", "tile 2", "outside blocks (0 to 1)"}},
                    BadMap{"NegativeStep",
                           SCENE::GAME,
                           Text(MapOf({kTwoWaters[0], kTwoWaters[1]}, {{-1, 0}})),
                           {"monsters[0].steps[0]", "tile -1"}},
                    BadMap{"OneStepInGame",
                           SCENE::GAME,
                           Text(MapOf({kTwoWaters[0], kTwoWaters[1]}, {{0, 1}, {1}})),
                           {"monsters[1].steps", "1 step", "at least 2"}},
                    BadMap{"NoStepInAnswer",
                           SCENE::ANSWER,
                           Text(MapOf({kTwoWaters[0]}, {{}})),
                           {"monsters[0].steps", "0 steps", "at least 1"}},
                    BadMap{"ShortGatesOnLand",
                           SCENE::GAME,
                           Text(MapOf({kTwoWaters[0], Land(0, 1.75f, "01001")})),
                           {"blocks[1].gates", "5 entries"}},
                    BadMap{"ShortColorsOnWater",
                           SCENE::ANSWER,
                           Text(MapOf({kTwoWaters[0], Water(0, 1.75f, -1, {0, 1, 2})})),
                           {"blocks[1].colors", "3 entries"}},
                    BadMap{"ShortGatesOnStartTile",
                           SCENE::GAME,
                           R"({"monsters": [{"steps": [0, 0]}], "blocks": [{"isWater": true,
                   "colors": [-1, -1, -1, -1, -1, -1], "gates": []}]})",
                           {"blocks[0].gates (start of monsters[0])", "0 entries"}}),
    [](const testing::TestParamInfo<BadMap>& info) { return std::string(info.param.what); });

// A one-step path is enough to place a creature in the answer scene; the
// exploration scene needs the second step to turn it.
TEST(MapCheck, OneStepPathIsEnoughInTheAnswerScene) {
  RuinWorld ruin;
  ruin.WriteMap(6, MapOf({Water(0, 0), Water(0, 1.75f)}, {{1}}));
  ruin.Play(SCENE::ANSWER, 6);
  EXPECT_TRUE(ruin.world.FindByName("Map")->Get<MaterializeMap>()->is_built);
  EXPECT_EQ(ruin.CopiesOf("Answer/dizuradu_seed").size(), 1u);
  EXPECT_FALSE(ruin.Logged("ERROR"));
}

}  // namespace
