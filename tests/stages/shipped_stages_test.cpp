// The shipped stages: every map passes the rules, no two are the same, and
// the generator writes maps 1 to 999 again byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "engine/world.h"
#include "game/world/MapLoader.h"
#include "generator.h"
#include "stage_fixture.h"
#include "stage_map.h"
#include "stages_cli.h"
#include "validator.h"

namespace tuvrel::stages {
namespace {

using testing::ReadFile;
using testing::TempDir;

const std::filesystem::path kMapDir = TUVREL_MAP_DIR;

TEST(ShippedStagesTest, EveryMapPassesAndNoTwoAreTheSame) {
  std::map<std::string, int> first_with_key;
  for (int n = 0; n <= 999; ++n) {
    const std::string name = MapFileName(n);
    const MapFormat::Reading read = MapFormat::ReadMapText(ReadFile(kMapDir / name));
    ASSERT_TRUE(read.map.has_value()) << name;
    for (const Finding& f : CheckMap(*read.map, n)) ADD_FAILURE() << DescribeFinding(name, f);
    const auto [it, fresh] = first_with_key.emplace(StageKey(*read.map), n);
    EXPECT_TRUE(fresh) << name << " is the same stage as map " << it->second;
  }
}

// The game reads a map through its resources and the MapLoader; the tools
// read the file. Both give the same records, and those write the file back
// byte for byte, so nothing is lost or read differently.
TEST(ShippedStagesTest, GameAndToolReadEveryMapAlike) {
  engine::World world;
  world.resources().AddRoot(kMapDir.parent_path());
  MapLoader* loader = world.CreateObject("loader")->Add<MapLoader>();
  for (int n = 0; n <= 999; ++n) {
    const std::string name = MapFileName(n);
    const std::string file = ReadFile(kMapDir / name);
    Map game;
    std::string error;
    ASSERT_TRUE(loader->TryGetMapDataByLevel(n, game, error)) << error;
    const MapFormat::Reading tool = MapFormat::ReadMapText(file);
    ASSERT_TRUE(tool.map.has_value()) << name;
    EXPECT_EQ(WriteMap(game), file) << name;
    EXPECT_EQ(WriteMap(*tool.map), WriteMap(game)) << name;
  }
}

// Writes with the tool and compares each written file with the shipped one.
void ExpectSameAsShipped(const std::vector<std::string>& range, int from, int to) {
  TempDir dir;
  std::vector<std::string> args{"--out", dir.path().string()};
  args.insert(args.end(), range.begin(), range.end());
  std::ostringstream out, err;
  ASSERT_EQ(RunStagesTool(args, out, err), 0) << err.str();
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, to - from + 1);
  for (int n = from; n <= to; ++n) {
    const std::string name = MapFileName(n);
    EXPECT_TRUE(ReadFile(dir.path() / name) == ReadFile(kMapDir / name)) << name << " differs";
  }
}

TEST(ShippedStagesTest, DefaultRunWritesTheShippedMaps) {
  ExpectSameAsShipped({}, 1, 999);
}

TEST(ShippedStagesTest, RangeWritesTheSameMapsAsTheWholeRun) {
  ExpectSameAsShipped({"--from", "298", "--to", "302"}, 298, 302);
  ExpectSameAsShipped({"--seed", std::to_string(kDefaultSeed), "--from", "999"}, 999, 999);
}

TEST(ShippedStagesTest, OtherSeedGivesOtherMaps) {
  EXPECT_NE(WriteMap(GenerateStage(kDefaultSeed + 1, 700)),
            WriteMap(GenerateStage(kDefaultSeed, 700)));
}

}  // namespace
}  // namespace tuvrel::stages
