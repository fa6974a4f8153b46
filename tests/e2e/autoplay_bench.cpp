// One whole EASY game played by the automatic player, headless, as fast as
// the CPU allows. Reports the game's time and how many times faster than
// real time it ran.
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/autoplay/auto_player.h"
#include "app/autoplay/plan.h"
#include "engine/random.h"
#include "engine/world.h"
#include "game/core/GameDefine.h"
#include "game/core/GameScenes.h"

namespace {

void BM_AutoplayedEasyGame(benchmark::State& state) {
  double game_seconds = 0.0;
  double wall_seconds = 0.0;
  for (auto _ : state) {
    engine::World world;
    world.resources().AddRoot(TUVREL_ASSET_DIR);
    world.resources().AddRoot(TUVREL_GENERATED_ASSET_DIR);
    engine::Random::Seed(7);
    autoplay::AutoPlayer player(world, autoplay::ParsePlan("size=easy").plan);
    world.input().set_source(&player);
    InstallGame(world);
    const auto start = std::chrono::steady_clock::now();
    world.LoadScene(static_cast<int>(GameDefine::SCENE::BOOT));
    while (!world.quit_requested()) {
      world.Step(1.0f / 60.0f);
      world.render().Draw(world);
    }
    wall_seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    game_seconds += world.time();
    world.input().set_source(nullptr);
    if (player.outcome() != autoplay::AutoPlayer::Outcome::kDone) {
      state.SkipWithError(player.stuck_message().c_str());
      return;
    }
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["game_s"] = game_seconds / runs;
  state.counters["times_real_time"] = game_seconds / wall_seconds;
}
BENCHMARK(BM_AutoplayedEasyGame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
