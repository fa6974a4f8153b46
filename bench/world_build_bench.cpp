// Loading a stage's map and building its ruin for the exploration scene, for
// the largest stage there is: the largest shipped HARD map when the maps are
// installed, else the 19-tile test map. The creatures are assembled too.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/world.h"
#include "game/core/Condition.h"
#include "game/core/GameDefine.h"
#include "game/creatures/CreatureTemplates.h"
#include "game/explore/GameScene.h"
#include "game/world/MapLoader.h"
#include "game/world/MaterializeMap.h"
#include "game/world/WorldTemplates.h"
#include "game/world/format/HexLattice.h"
#include "game/world/format/MapFormat.h"
#include "game/world/format/TileLookup.h"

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

// A compact field of `tiles` tiles, rings around the centre, every third a
// straight passage, with the most creatures a map may have, each on the
// longest path.
nlohmann::json CompactMap(int tiles) {
  std::vector<HexGrid::Hex> cells{{0, 0}};
  for (int ring = 1; static_cast<int>(cells.size()) < tiles; ++ring) {
    HexGrid::Hex h{0, -ring};  // `ring` steps down, then once around
    for (int side = 0; side < 6; ++side) {
      for (int k = 0; k < ring && static_cast<int>(cells.size()) < tiles; ++k) {
        cells.push_back(h);
        h = HexGrid::Neighbour(h, side);
      }
    }
  }
  nlohmann::json blocks = nlohmann::json::array();
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const bool land = i % 3 == 2;
    blocks.push_back(
        {{"isWater", !land},
         {"x", HexGrid::LatticeX(cells[i])},
         {"y", HexGrid::LatticeY(cells[i])},
         {"colors", land ? std::vector<int>(6, -1) : std::vector<int>{0, 1, 2, 3, 4, 5}},
         {"viewNo", land || i >= 6 ? -1 : static_cast<int>(i)},
         {"gates", land ? std::vector<bool>{false, true, false, false, true, false}
                        : std::vector<bool>(6, false)}});
  }
  nlohmann::json monsters = nlohmann::json::array();
  for (std::size_t m = 0; m < MapFormat::MAX_CREATURES; ++m) {
    std::vector<int> steps;
    for (std::size_t k = 0; k < MapFormat::MAX_STEPS; ++k)
      steps.push_back(static_cast<int>((m * 7 + k) % cells.size()));
    monsters.push_back({{"steps", steps}});
  }
  return {{"monsters", monsters}, {"blocks", blocks}};
}

// Building grows with the number of tiles, not its square: the largest map
// the game reads (MapFormat::MAX_TILES) and smaller ones for comparison.
void BM_BuildGameRuinOfSize(benchmark::State& state) {
  const int tiles = static_cast<int>(state.range(0));
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("tuvrel_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "MapData");
  constexpr int kLevel = 7;
  std::ofstream(dir / "MapData" / MapFormat::MapFileName(kLevel)) << CompactMap(tiles).dump();
  engine::World world;
  RegisterWorldTemplates();
  RegisterCreatureTemplates();
  world.resources().AddRoot(dir);
  world.RegisterScene(static_cast<int>(GameDefine::SCENE::GAME), "GAME", BuildGameScene);
  Condition::Reset();
  Condition::selected_level = kLevel;
  for (auto _ : state) {
    world.LoadScene(static_cast<int>(GameDefine::SCENE::GAME));
    if (!world.FindByName("Map")->Get<MaterializeMap>()->is_built) {
      state.SkipWithError("the map could not be built");
      break;
    }
  }
  state.counters["tiles"] = tiles;
  state.counters["per_tile"] =
      benchmark::Counter(static_cast<double>(tiles), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_BuildGameRuinOfSize)
    ->Arg(25)
    ->Arg(50)
    ->Arg(static_cast<int>(MapFormat::MAX_TILES))
    ->Unit(benchmark::kMicrosecond);

// The walls' neighbour search of the largest map the game reads: every side
// of every water tile, by searching all tiles (range 0) and by the lookup
// that the ruin builder uses (range 1).
void BM_WallNeighbourSearch(benchmark::State& state) {
  const MapFormat::Reading reading =
      MapFormat::ReadMapText(CompactMap(static_cast<int>(MapFormat::MAX_TILES)).dump());
  if (!reading.map) {
    state.SkipWithError("the map could not be read");
    return;
  }
  const std::vector<Block>& blocks = reading.map->blocks;
  const TileLookup lookup(blocks);
  const bool by_lookup = state.range(0) == 1;
  const float reach = static_cast<float>(GameDefine::HEX_SIZE) * 1.75f;
  for (auto _ : state) {
    int found = 0;
    for (const Block& block : blocks) {
      if (!block.isWater) continue;
      const glm::vec3 pos = HexGrid::GetBlockPosition(block);
      for (int side = 0; side < HexGrid::kSideCount; ++side) {
        const glm::vec3 s = pos + HexGrid::SideOffset(side, reach);
        found += (by_lookup ? lookup.Nearest(s) : HexGrid::GetNearestBlock(blocks, s)) != nullptr;
      }
    }
    benchmark::DoNotOptimize(found);
  }
  state.SetLabel(by_lookup ? "lookup" : "every tile");
}
BENCHMARK(BM_WallNeighbourSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
