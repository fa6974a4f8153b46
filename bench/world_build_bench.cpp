// Loading a stage's map and building its ruin for the exploration scene, for
// the largest stage there is: the largest shipped HARD map when the maps are
// installed, else the 19-tile test map. The creatures are assembled too.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/world.h"
#include "game/core/Condition.h"
#include "game/core/GameDefine.h"
#include "game/creatures/CreatureTemplates.h"
#include "game/explore/GameScene.h"
#include "game/world/MapLoader.h"
#include "game/world/MaterializeMap.h"
#include "game/world/WorldTemplates.h"

namespace {

const std::filesystem::path kAssets = TUVREL_ASSET_DIR;
const std::filesystem::path kFixtures = kAssets / ".." / "tests" / "world" / "fixtures";
constexpr int kFixtureLevel = 19;

struct Stage {
  std::filesystem::path root;
  int level;
  std::size_t tiles;
};

// The HARD map with the most tiles, if the maps are installed.
Stage LargestStage(engine::World& world) {
  Stage stage{kFixtures, kFixtureLevel, 0};
  if (!std::filesystem::exists(kAssets / "MapData" / "map00999.json")) return stage;
  world.resources().AddRoot(kAssets);
  MapLoader* loader = world.CreateObject("probe")->Add<MapLoader>();
  for (int level = 600; level <= 999; ++level) {
    Map map;
    std::string error;
    if (!loader->TryGetMapDataByLevel(level, map, error)) continue;
    if (map.blocks.size() > stage.tiles) stage = {kAssets, level, map.blocks.size()};
  }
  world.resources().ClearRoots();
  return stage;
}

void BM_BuildGameRuin(benchmark::State& state) {
  engine::World world;
  RegisterWorldTemplates();
  RegisterCreatureTemplates();
  const Stage stage = LargestStage(world);
  world.resources().AddRoot(stage.root);
  world.RegisterScene(static_cast<int>(GameDefine::SCENE::GAME), "GAME", BuildGameScene);
  Condition::Reset();
  Condition::selected_level = stage.level;
  std::size_t tiles = 0;
  for (auto _ : state) {
    world.LoadScene(static_cast<int>(GameDefine::SCENE::GAME));
    auto* builder = world.FindByName("Map")->Get<MaterializeMap>();
    if (!builder->is_built) {
      state.SkipWithError("the map could not be built");
      break;
    }
    tiles = builder->map.blocks.size();
  }
  state.counters["tiles"] = static_cast<double>(tiles);
  state.counters["objects"] = static_cast<double>(world.objects().size());
  state.SetLabel("map " + MapLoader::FormatMapName(stage.level));
}
BENCHMARK(BM_BuildGameRuin)->Unit(benchmark::kMicrosecond);

void BM_LoadMap(benchmark::State& state) {
  engine::World world;
  const Stage stage = LargestStage(world);
  world.resources().AddRoot(stage.root);
  MapLoader* loader = world.CreateObject("Map")->Add<MapLoader>();
  for (auto _ : state) benchmark::DoNotOptimize(loader->GetMapDataByLevel(stage.level));
  state.SetLabel("map " + MapLoader::FormatMapName(stage.level));
}
BENCHMARK(BM_LoadMap)->Unit(benchmark::kMicrosecond);

}  // namespace
