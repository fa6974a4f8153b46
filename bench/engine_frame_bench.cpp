// One frame of a busy scene: 1,000 active objects whose behaviours move
// them every frame, and 1,000 timed sequences waiting a frame or some
// seconds in a loop. Goal: at most 100 microseconds a frame.

#include <benchmark/benchmark.h>

#include "engine/world.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kObjects = 1000;

// Drifts along its own forward axis, like a creature pacing.
class Drifter : public engine::Behaviour {
 public:
  long long steps = 0;

  void OnFrame() override { object()->Translate({0.0f, 0.0f, speed_ * world().delta_time()}); }

  engine::Sequence EveryFrame() {
    for (;;) {
      ++steps;
      co_await engine::NextFrame{};
    }
  }
  engine::Sequence Every(float seconds) {
    for (;;) {
      ++steps;
      co_await engine::Seconds{seconds};
    }
  }

 private:
  float speed_ = 1.5f;
};

void BM_WorldStep(benchmark::State& state) {
  engine::World world;
  for (int i = 0; i < kObjects; ++i) {
    engine::Object* o = world.CreateObject("drifter " + std::to_string(i));
    o->SetPosition({static_cast<float>(i % 40), 0.0f, static_cast<float>(i / 40)});
    o->SetRotation(engine::Euler(0.0f, static_cast<float>(i % 360), 0.0f));
    auto* d = o->Add<Drifter>();
    // Half wait a frame, half wait between a tenth of a second and a second.
    if (i % 2 == 0)
      d->StartSequence(d->EveryFrame());
    else
      d->StartSequence(d->Every(0.1f + 0.9f * static_cast<float>(i % 10) / 9.0f));
  }
  for (int i = 0; i < 120; ++i) world.Step(kFrame);  // past the starts, into the steady state
  if (world.running_sequences() != kObjects) state.SkipWithError("sequences did not all run");

  for (auto _ : state) world.Step(kFrame);

  state.counters["objects"] = static_cast<double>(world.objects().size());
  state.counters["sequences"] = static_cast<double>(world.running_sequences());
}
BENCHMARK(BM_WorldStep)->Unit(benchmark::kMicrosecond);

}  // namespace
