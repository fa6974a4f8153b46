// The creature showcase: assembling its thousand creatures, and one frame of
// the thousand creatures hopping with their shadows.
#include <memory>

#include <benchmark/benchmark.h>

#include "engine/random.h"
#include "engine/world.h"
#include "game/core/Condition.h"
#include "game/creatures/CreatureTemplates.h"
#include "game/creatures/ShowcaseScene.h"

namespace {

constexpr int kShowcaseScene = 100;
constexpr float kFrame = 1.0f / 60.0f;

std::unique_ptr<engine::World> ShowcaseWorld() {
  auto world = std::make_unique<engine::World>();
  world->RegisterScene(kShowcaseScene, "Showcase", BuildShowcaseScene);
  world->LoadScene(kShowcaseScene);
  return world;
}

// The first frame of the scene: DozoDozoLand assembles 1,000 creatures when
// the scene starts, and the frame ends with the probe copies removed.
void BM_AssembleThousandCreatures(benchmark::State& state) {
  RegisterCreatureTemplates();
  engine::Random::Seed(7);
  std::size_t objects = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Condition::Reset();
    std::unique_ptr<engine::World> world = ShowcaseWorld();
    state.ResumeTiming();
    world->Step(0.0f);
    state.PauseTiming();
    objects = world->objects().size();
    world.reset();
    state.ResumeTiming();
  }
  state.counters["objects"] = static_cast<double>(objects);
}
BENCHMARK(BM_AssembleThousandCreatures)->Unit(benchmark::kMillisecond);

// One frame with the 1,000 creatures in their chains of motions.
void BM_FrameWithThousandCreatures(benchmark::State& state) {
  RegisterCreatureTemplates();
  engine::Random::Seed(7);
  Condition::Reset();
  std::unique_ptr<engine::World> world = ShowcaseWorld();
  world->Step(0.0f);
  for (int i = 0; i < 120; ++i) world->Step(kFrame);
  for (auto _ : state) world->Step(kFrame);
  state.counters["tweens"] = static_cast<double>(world->tweens().size());
}
BENCHMARK(BM_FrameWithThousandCreatures)->Unit(benchmark::kMicrosecond);

}  // namespace
