/*
 * Checks how a stage's map text is read, refused and turned into a ruin. RuinWorld supplies the
 * world, the map resources and the captured log lines; a test writes a map under a level number,
 * then either asks the loader directly or plays a scene with that level. BadMapTest runs one table
 * of faulty maps through the same path: the log names the fault, nothing is built and the menu
 * returns with a notice. The last tests cover how long the notice stays, the cap on reported
 * faults and a map exactly at the limits.
 */
#include "game/world/MapLoader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/text/TextHolder.h"
#include "game/world/MaterializeMap.h"
#include "game/world/StageFaultNotice.h"
#include "game/world/format/MapFormat.h"
#include "tests/world/ruin_world.h"

namespace {

using GameDefine::SCENE;
using testing::HasSubstr;

// Five digits are the least width; 123456 is kept whole rather than cut.
TEST(FormatMapName, PadsToFiveDigits) {
  const struct {
    int num;
    const char* name;
  } cases[] = {{0, "00000"}, {7, "00007"}, {299, "00299"}, {999, "00999"}, {123456, "123456"}};
  for (const auto& c : cases) EXPECT_EQ(MapLoader::FormatMapName(c.num), c.name) << c.num;
}

class MapLoaderTest : public testing::Test {
 protected:
  // MapLoader is a component, so it needs an object in the test's world to sit on; that world must
  // outlive the returned pointer.
  MapLoader* Loader() {
    engine::Object* o = ruin.world.CreateObject("loader");
    return o->Add<MapLoader>();
  }
  RuinWorld ruin;
};

TEST_F(MapLoaderTest, ReadsEveryFieldAndIgnoresUnknownKeys) {
  // The keys "name", "speed" and "z" are the unknown ones, one at each level of the map. They must
  // neither stop the reading nor leave a log line.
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
  // The same loader and level are used throughout, so a cached first reading would still give 1
  // tile after the second write.
  ruin.WriteMap(3, MapOf({Water(0, 0)}));
  EXPECT_EQ(loader->GetMapDataByLevel(3).blocks.size(), 1u);
  ruin.WriteMap(3, MapOf({Water(0, 0), Water(0, 1.75f)}));
  EXPECT_EQ(loader->GetMapDataByLevel(3).blocks.size(), 2u);
  // The text comes back exactly as written, and the name is the bare five-digit number, without
  // the "MapData/map" in front that log lines show.
  EXPECT_EQ(MapLoader::LoadResourceTextfile("00003"), MapOf({Water(0, 0), Water(0, 1.75f)}).dump());
}

TEST_F(MapLoaderTest, MissingResourceGivesAnEmptyMapAndALogLine) {
  // Nothing was written for level 42. The caller gets a usable map without tiles, and the log is
  // where the fault shows.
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
  // Each of these parts must stand in the one error line, so place and reason are checked
  // together.
  std::vector<std::string> expected;
};
// GoogleTest finds this by its name and argument, so it must stay in the namespace of BadMap;
// without it a failing case would be printed as raw bytes.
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
  // The game root has to be there before the scene is played.
  ruin.AddGameRoot();
  if (!bad.text.empty()) ruin.WriteText(5, bad.text);
  ruin.Play(bad.scene, 5);

  engine::Object* map_object = ruin.world.FindByName("Map");
  ASSERT_NE(map_object, nullptr);
  // The scene itself loads and holds its map object; it is only the building that is refused.
  EXPECT_FALSE(map_object->Get<MaterializeMap>()->is_built);
  EXPECT_TRUE(ruin.CopiesOf("Abstract/ViewPoint").empty());
  EXPECT_TRUE(ruin.CopiesOf("Game/water").empty());
  // Keeps the last line that starts with the prefix (rfind from position 0 matches only at the
  // start). Without such a line the text stays empty and the checks below fail.
  std::string error_line;
  for (const std::string& line : ruin.lines)
    if (line.rfind("ERROR!! cannot build the ruin: ", 0) == 0) error_line = line;
  EXPECT_THAT(error_line, HasSubstr("MapData/map00005"));
  for (const std::string& part : bad.expected) EXPECT_THAT(error_line, HasSubstr(part));

  // 40 frames are two thirds of a second, the time allowed for the return to the menu.
  for (int i = 0; i < 40; ++i) ruin.world.Step(1.0f / 60.0f);
  EXPECT_EQ(ruin.world.active_scene(), RuinWorld::Number(SCENE::MENU));
  // The notice must outlast the change of scene, since it is looked for once the menu is active.
  engine::Object* notice = ruin.world.FindByName(StageFaultNotice::kName);
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->ActiveInHierarchy());
}

// 1.75 block units are 19.25 in the world, the distance between the centres of neighbouring tiles.
const nlohmann::json kTwoWaters[] = {Water(0, 0), Water(0, 1.75f)};

// A column of `n` water tiles.
nlohmann::json Column(std::size_t n, std::vector<std::vector<int>> paths = {}) {
  std::vector<nlohmann::json> blocks;
  for (std::size_t i = 0; i < n; ++i) blocks.push_back(Water(0, 1.75f * static_cast<float>(i)));
  return MapOf(blocks, std::move(paths));
}

// `map` with one change at `pointer` ("/blocks/1/gates/2"), or the key removed.
std::string Edited(nlohmann::json map, const char* pointer, nlohmann::json value = nullptr) {
  // Works on its own copy of the map, so shared maps such as kPlain stay whole for the other
  // cases. A null value means removal, so a key cannot be set to null this way, and removal needs
  // a pointer that ends in an object's key, not in an array index.
  const nlohmann::json::json_pointer at(pointer);
  if (value.is_null())
    map[at.parent_pointer()].erase(at.back());
  else
    map[at] = value;
  return map.dump();
}

// Gives 0 to n - 1. On a column of more than n tiles each step names a real tile, which leaves the
// length of the path as its only possible fault.
std::vector<int> Steps(int n) {
  std::vector<int> steps;
  for (int i = 0; i < n; ++i) steps.push_back(i);
  return steps;
}

// A map without faults, a water tile, a straight land tile and a creature going from one to the
// other, which the cases below spoil in one place each. It copies from kTwoWaters and so must
// stand below it: globals in one file are initialised in the order they are written.
const nlohmann::json kPlain = MapOf({kTwoWaters[0], Land(0, 1.75f, "010010")}, {{0, 1}});

// The `what` of a case becomes part of the test's name, so it must be unique and made of letters
// and digits. Cases at a limit go one past it: 101 tiles, 9 creatures, 33 steps. HugeFile adds
// only spaces, which JSON allows at the end, so that size alone is wrong. HugeNumber uses 2 to the
// power of 40, too large for a 32-bit int. StepOutsideBlocks names tile 2 where two tiles allow 0
// and 1.
INSTANTIATE_TEST_SUITE_P(
    Maps, BadMapTest,
    testing::Values(
        BadMap{"Missing", SCENE::GAME, "", {"not found"}},
        BadMap{"NotJson", SCENE::GAME, "{\"blocks\": [", {"not valid JSON"}},
        BadMap{"RootNotObject", SCENE::ANSWER, "[1, 2]", {"expected an object"}},
        BadMap{"WrongTypeInGates",
               SCENE::GAME,
               Edited(kPlain, "/blocks/1/gates/2", 1),
               {"blocks[1].gates[2]", "expected true or false"}},
        BadMap{"WrongTypeOfX",
               SCENE::GAME,
               R"({"blocks": [{}, {"x": "1.5"}]})",
               {"blocks[1].x", "expected a number"}},
        // Missing keys are refused, not taken as defaults.
        BadMap{"NoMonsters", SCENE::GAME, Edited(kPlain, "/monsters"), {"monsters: missing"}},
        BadMap{"NoSteps",
               SCENE::ANSWER,
               Edited(kPlain, "/monsters/0/steps"),
               {"monsters[0].steps: missing"}},
        BadMap{"NoViewNo",
               SCENE::GAME,
               Edited(kPlain, "/blocks/0/viewNo"),
               {"blocks[0].viewNo: missing"}},
        BadMap{"NoGatesOnWater",
               SCENE::ANSWER,
               Edited(kPlain, "/blocks/0/gates"),
               {"blocks[0].gates: missing"}},
        BadMap{"NoBlocks", SCENE::ANSWER, R"({"monsters": []})", {"blocks: missing"}},
        BadMap{"EmptyBlocks",
               SCENE::GAME,
               R"({"monsters": [], "blocks": []})",
               {"blocks: 0 tiles, at least 1"}},
        BadMap{"StepOutsideBlocks",
               SCENE::ANSWER,
               Text(MapOf({kTwoWaters[0], kTwoWaters[1]}, {{0, 1}, {1, 2}})),
               {"monsters[1].steps[1]", "tile 2", "outside blocks (0 to 1)"}},
        BadMap{"NegativeStep",
               SCENE::GAME,
               Text(MapOf({kTwoWaters[0], kTwoWaters[1]}, {{-1, 0}})),
               {"monsters[0].steps[0]", "tile -1"}},
        // Every creature faces its second tile when it is placed, in both
        // scenes alike.
        BadMap{"OneStepInGame",
               SCENE::GAME,
               Text(MapOf({kTwoWaters[0], kTwoWaters[1]}, {{0, 1}, {1}})),
               {"monsters[1].steps", "1 step", "at least 2"}},
        BadMap{"OneStepInAnswer",
               SCENE::ANSWER,
               Text(MapOf({kTwoWaters[0], kTwoWaters[1]}, {{1}})),
               {"monsters[0].steps", "1 step", "at least 2"}},
        BadMap{"NoStepInAnswer",
               SCENE::ANSWER,
               Text(MapOf({kTwoWaters[0]}, {{}})),
               {"monsters[0].steps", "0 steps", "at least 2"}},
        BadMap{"ShortGatesOnLand",
               SCENE::GAME,
               Text(MapOf({kTwoWaters[0], Land(0, 1.75f, "01001")})),
               {"blocks[1].gates", "expected 6 entries, found 5"}},
        BadMap{"ShortColorsOnWater",
               SCENE::ANSWER,
               Text(MapOf({kTwoWaters[0], Water(0, 1.75f, -1, {0, 1, 2})})),
               {"blocks[1].colors", "expected 6 entries, found 3"}},
        BadMap{"ShortGatesOnStartTile",
               SCENE::GAME,
               Edited(Column(1, {{0, 0}}), "/blocks/0/gates", nlohmann::json::array()),
               {"blocks[0].gates", "expected 6 entries, found 0"}},
        // The limits: the largest shipped map is far inside each of them.
        BadMap{"TooManyTiles",
               SCENE::GAME,
               Text(Column(MapFormat::MAX_TILES + 1)),
               {"blocks: 101 tiles, at most 100"}},
        BadMap{"TooManyCreatures",
               SCENE::ANSWER,
               Text(Column(2, std::vector<std::vector<int>>(MapFormat::MAX_CREATURES + 1, {0, 1}))),
               {"monsters: 9 creatures, at most 8"}},
        BadMap{"PathTooLong",
               SCENE::ANSWER,
               Text(Column(40, {Steps(static_cast<int>(MapFormat::MAX_STEPS) + 1)})),
               {"monsters[0].steps: 33 steps, at most 32"}},
        BadMap{"FarTile",
               SCENE::GAME,
               Edited(kPlain, "/blocks/1/x", 1e7),
               {"blocks[1].x", "farther than 1000"}},
        BadMap{"HugeNumber",
               SCENE::GAME,
               Edited(kPlain, "/blocks/1/viewNo", 1LL << 40),
               {"blocks[1].viewNo: number out of range"}},
        BadMap{"HugeFile",
               SCENE::GAME,
               Text(kPlain) + std::string(MapFormat::MAX_TEXT_BYTES, ' '),
               {"bytes, at most 1048576"}}),
    [](const testing::TestParamInfo<BadMap>& info) { return std::string(info.param.what); });

// The player is told in words, in the menu, for a few seconds.
TEST(StageFaultNotice, SaysTheStageCouldNotBeReadWhileTheMenuIsBack) {
  // An unfinished "{" is fault enough to bring up the notice, whose text is already there before
  // the menu is.
  RuinWorld ruin;
  ruin.AddGameRoot();
  ruin.WriteText(5, "{");
  ruin.Play(SCENE::GAME, 5);
  engine::Object* text = ruin.world.FindByName("StageFaultText");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->Get<TextHolder>()->request_text, GameText::kind::STAGE_NOT_READ);
  while (ruin.world.active_scene() != RuinWorld::Number(SCENE::MENU)) {
    // Ends the test after ten seconds of world time, so a menu that never comes cannot leave the
    // loop running for ever.
    ASSERT_LT(ruin.world.time(), 10.0);
    ruin.world.Step(1.0f / 60.0f);
  }
  // The notice's time is counted from the menu's arrival. The loop stops about 0.1 s before the
  // end, passing that point by a frame at most, and the notice must still be there; 30 more
  // frames, half a second, carry the world past the end.
  const double menu_at = ruin.world.time();
  while (ruin.world.time() < menu_at + StageFaultNotice::kMenuSeconds - 0.1)
    ruin.world.Step(1.0f / 60.0f);
  EXPECT_NE(ruin.world.FindByName(StageFaultNotice::kName), nullptr);
  for (int i = 0; i < 30; ++i) ruin.world.Step(1.0f / 60.0f);
  EXPECT_EQ(ruin.world.FindByName(StageFaultNotice::kName), nullptr);
}

// A file with thousands of faults is told in a bounded line.
TEST(MapFormat, ManyFaultsAreCapped) {
  nlohmann::json map = Column(MapFormat::MAX_TILES);
  // Each of the 100 tiles now has exactly one fault, so the number of faults is known.
  for (auto& block : map["blocks"]) block.erase("viewNo");
  const MapFormat::Reading reading = MapFormat::ReadMapText(map.dump());
  EXPECT_FALSE(reading.map.has_value());
  // The closing summary counts toward the cap: 19 faults are listed and 81 summed up, which makes
  // 100 faults in 20 entries.
  ASSERT_EQ(reading.errors.size(), MapFormat::MAX_ERRORS);
  EXPECT_EQ(reading.errors.front(), "blocks[0].viewNo: missing");
  EXPECT_EQ(reading.errors.back(), "and 81 more faults");
}

// A map at every limit is read and built.
TEST(MapFormat, MapAtTheLimitsIsBuilt) {
  // Eight creatures share one path over tiles 0 to 31, the longest allowed, on a column of 100
  // tiles. With BadMapTest, which goes one past each of these limits, this pins the limits from
  // both sides.
  std::vector<std::vector<int>> paths(MapFormat::MAX_CREATURES,
                                      Steps(static_cast<int>(MapFormat::MAX_STEPS)));
  RuinWorld ruin;
  ruin.WriteMap(8, Column(MapFormat::MAX_TILES, paths));
  ruin.Play(SCENE::ANSWER, 8);
  EXPECT_TRUE(ruin.world.FindByName("Map")->Get<MaterializeMap>()->is_built);
  // The copies are counted because is_built alone would not show a tile or creature that was left
  // out.
  EXPECT_EQ(ruin.CopiesOf("Answer/water").size(), MapFormat::MAX_TILES);
  EXPECT_EQ(ruin.CopiesOf("Answer/dizuradu_seed").size(), MapFormat::MAX_CREATURES);
}

}  // namespace
