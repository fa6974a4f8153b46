#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/components.h"
#include "engine/desktop/particles.h"

namespace {

using engine::ParticleSystem;
using engine::desktop::Billboard;
using engine::desktop::EmitterDraw;
using engine::desktop::ParticleSimulator;

std::vector<Billboard> RunFor(ParticleSimulator& sim, const std::vector<EmitterDraw>& emitters,
                              float seconds) {
  for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) sim.Update(emitters, 1.0f / 60.0f);
  std::vector<Billboard> out;
  sim.Collect(out);
  return out;
}

// A burst gives its whole emission at once and then no more; its droplets fly
// along the emitter's forward axis and fall back.
TEST(Particles, ABurstAlongForwardThrowsItsDropletsOnceAndTheyFall) {
  ParticleSystem splash;
  splash.emission_rate = 30.0f;
  splash.burst_seconds = 0.15f;
  splash.along_forward = true;
  splash.spread = 0.0f;
  splash.speed = {5.0f, 5.0f};
  splash.sideways_speed = {0.0f, 0.0f};
  splash.gravity = 10.0f;
  splash.lifetime = {5.0f, 5.0f};
  ParticleSimulator sim;
  const std::vector<EmitterDraw> emitters = {{&splash, 1, {0, 0, 0}, {1, 0, 0}, {1, 1, 1}}};
  const std::vector<Billboard> early = RunFor(sim, emitters, 0.5f);
  EXPECT_NEAR(static_cast<double>(early.size()), 30.0, 2.0);
  const std::vector<Billboard> late = RunFor(sim, emitters, 1.0f);
  EXPECT_EQ(late.size(), early.size());
  for (const Billboard& b : late) {
    EXPECT_GT(b.position.x, 4.0f);
    EXPECT_LT(b.position.y, -1.0f);
  }
}

// Lengths go by the start size: a fire three times as big rises three times
// as high in the same time, and its particles shrink and fade as they age.
TEST(Particles, AFireGrownBiggerKeepsItsShape) {
  ParticleSystem small, big;
  for (ParticleSystem* fire : {&small, &big}) {
    fire->speed = {2.0f, 2.0f};
    fire->lifetime = {1.0f, 1.0f};
    fire->end_size = 0.5f;
    fire->emission_rate = 60.0f;
  }
  big.start_size = 3.0f;
  ParticleSimulator sim;
  const std::vector<Billboard> shown = RunFor(
      sim,
      {{&small, 1, {0, 0, 0}, {0, 0, 1}, {1, 1, 1}}, {&big, 2, {50, 0, 0}, {0, 0, 1}, {1, 1, 1}}},
      0.6f);
  float top_small = 0.0f, top_big = 0.0f, faintest = 1.0f;
  for (const Billboard& b : shown) {
    EXPECT_TRUE(b.additive);
    faintest = std::min(faintest, b.colour.a);
    float& top = b.position.x < 25.0f ? top_small : top_big;
    top = std::max(top, b.position.y);
  }
  EXPECT_NEAR(top_big / top_small, 3.0f, 0.2f);
  EXPECT_LT(faintest, 0.5f);
}

}  // namespace
