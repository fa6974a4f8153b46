#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/components.h"
#include "engine/desktop/particle_sprites.h"
#include "engine/desktop/particles.h"
#include "engine/world.h"
#include "game/core/GameDefine.h"
#include "game/explore/ExploreTemplates.h"

namespace {

namespace sprites = engine::desktop::particle_sprites;
using engine::ParticleShape;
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

// Bubbles burst where their system's ceiling is (the water's surface).
TEST(Particles, BubblesAreGoneAboveTheirCeiling) {
  ParticleSystem bubbles;
  bubbles.speed = {4.0f, 4.0f};
  bubbles.lifetime = {10.0f, 10.0f};
  bubbles.ceiling = 3.0f;
  ParticleSimulator sim;
  const std::vector<Billboard> shown =
      RunFor(sim, {{&bubbles, 1, {0, 0, 0}, {0, 0, 1}, {1, 1, 1}}}, 3.0f);
  ASSERT_FALSE(shown.empty());
  for (const Billboard& b : shown) EXPECT_LE(b.position.y, 3.0f);
}

// The surfacing's splash, thrown up from the water around the eye resting
// above it: droplets rise through the level view whichever way the head
// turns, none comes near the eye, and none is drawn under the water.
TEST(Particles, TheSurfacingSplashRisesThroughTheViewAllAround) {
  engine::World world;
  RegisterExploreTemplates();
  const glm::quat up = engine::AngleAxis(-90.0f, engine::kRight);
  engine::Object* splash = world.Copy(explore_templates::kSplash, glm::vec3(0.0f), up);
  auto* system = splash->Get<ParticleSystem>();
  ASSERT_NE(system, nullptr);
  const std::vector<EmitterDraw> emitters = {
      {system, 1, splash->Position(), splash->Forward(), {1, 1, 1}}};
  const glm::vec3 eye(0.0f, GameDefine::PLAYER_HIGH_POS, 0.0f);
  ParticleSimulator sim;
  int least_seen = 1 << 20;
  float nearest = 1e9f;
  for (float t = 0.1f; t < 2.0f; t += 0.1f) {
    const std::vector<Billboard> shown = RunFor(sim, emitters, 0.1f);
    for (const Billboard& b : shown) {
      EXPECT_GT(b.position.y, -1e-4f);
      nearest = std::min(nearest, glm::distance(b.position, eye));
    }
    if (t < 0.45f || t > 0.85f) continue;
    // Six ways of looking level, each a view 70 degrees wide and 50 high.
    for (int way = 0; way < 6; ++way) {
      const float yaw = glm::radians(60.0f * static_cast<float>(way));
      const glm::vec3 ahead(std::sin(yaw), 0.0f, std::cos(yaw));
      int seen = 0;
      for (const Billboard& b : shown) {
        const glm::vec3 to = b.position - eye;
        const float along = glm::dot(to, ahead);
        const float across = glm::length(to - ahead * along - glm::vec3(0, to.y, 0));
        if (along > 0.0f && across < along * std::tan(glm::radians(35.0f)) &&
            std::fabs(to.y) < along * std::tan(glm::radians(25.0f)))
          ++seen;
      }
      least_seen = std::min(least_seen, seen);
    }
  }
  EXPECT_GE(least_seen, 6);
  EXPECT_GT(nearest, 1.5f);
}

// One picture of the atlas: its pixel (x, y) from its cell's top left.
struct Picture {
  const sprites::Atlas& atlas;
  glm::vec4 cell;
  glm::ivec4 At(int x, int y) const {
    const int left = static_cast<int>(cell.x * atlas.size.x);
    const int top = static_cast<int>(cell.y * atlas.size.y);
    const std::uint8_t* p =
        &atlas.rgba[(static_cast<std::size_t>(top + y) * atlas.size.x + left + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
};

// Every picture shows something and is clear along its cell's edge, so that
// filtering never draws a neighbour's rim at a particle's edge.
TEST(ParticleSprites, EveryPictureIsDrawnAndClearAtItsEdge) {
  const sprites::Atlas atlas = sprites::Bake();
  struct Case {
    ParticleShape shape;
    int frame;
  };
  std::vector<Case> cases = {
      {ParticleShape::Dot, 0}, {ParticleShape::Bubble, 0}, {ParticleShape::Droplet, 0}};
  for (int f = 0; f < sprites::kFlameFrames; ++f) cases.push_back({ParticleShape::Flame, f});
  for (const Case& c : cases) {
    const Picture picture{atlas, sprites::Cell(c.shape, c.frame)};
    int edge = 0, drawn = 0;
    for (int y = 0; y < sprites::kCell; ++y)
      for (int x = 0; x < sprites::kCell; ++x) {
        const int alpha = picture.At(x, y).a;
        const bool rim = x == 0 || y == 0 || x == sprites::kCell - 1 || y == sprites::kCell - 1;
        edge = rim ? std::max(edge, alpha) : edge;
        drawn += alpha > 128 ? 1 : 0;
      }
    EXPECT_LE(edge, 2) << "shape " << static_cast<int>(c.shape) << " frame " << c.frame;
    EXPECT_GT(drawn, 40) << "shape " << static_cast<int>(c.shape) << " frame " << c.frame;
  }
}

// The flame is white-yellow low in its middle and deep red toward its tip,
// and its frames differ, so that it flickers; the bubble is a ring, clear
// in its middle.
TEST(ParticleSprites, AFlameIsHotAtItsCoreAndABubbleIsARing) {
  const sprites::Atlas atlas = sprites::Bake();
  const int mid = sprites::kCell / 2;
  const Picture flame{atlas, sprites::Cell(ParticleShape::Flame, 0)};
  const glm::ivec4 core = flame.At(mid, sprites::kCell * 3 / 4);
  EXPECT_GT(core.g, 200);
  EXPECT_GT(core.a, 200);
  int highest = sprites::kCell;  // the topmost row the tip covers
  for (int y = sprites::kCell - 1; y >= 0; --y)
    for (int x = 0; x < sprites::kCell; ++x)
      if (flame.At(x, y).a > 20) highest = std::min(highest, y);
  ASSERT_LT(highest, mid);
  int tip_green = 255;
  for (int x = 0; x < sprites::kCell; ++x)
    if (flame.At(x, highest).a > 20) tip_green = std::min(tip_green, flame.At(x, highest).g);
  EXPECT_LT(tip_green, core.g / 2);

  int differ = 0;
  const Picture next{atlas, sprites::Cell(ParticleShape::Flame, 1)};
  for (int y = 0; y < sprites::kCell; ++y)
    for (int x = 0; x < sprites::kCell; ++x)
      differ += std::abs(flame.At(x, y).a - next.At(x, y).a) > 60 ? 1 : 0;
  EXPECT_GT(differ, 100);

  const Picture bubble{atlas, sprites::Cell(ParticleShape::Bubble, 0)};
  int ring = 0;
  for (int x = mid; x < sprites::kCell; ++x) ring = std::max(ring, bubble.At(x, mid).a);
  EXPECT_LT(bubble.At(mid, mid).a, ring / 3);
}

// A flame stands upright, seen from the side; from straight below it is
// round and whole; a droplet lies along its flight.
TEST(Particles, CornersStandAlongTheAxisAsSeen) {
  const glm::vec3 right(1, 0, 0), up(0, 1, 0), ahead(0, 0, 1);
  auto extent = [](const std::array<glm::vec3, 4>& c, glm::vec3 axis) {
    return std::fabs(glm::dot(c[3] - c[0], axis));
  };
  auto width = [](const std::array<glm::vec3, 4>& c, glm::vec3 axis) {
    return std::fabs(glm::dot(c[1] - c[0], axis));
  };
  Billboard flame;
  flame.size = 2.0f;
  flame.axis = {0, 1, 0};
  flame.stretch = 1.5f;
  const auto side = engine::desktop::Corners(flame, right, up, ahead);
  EXPECT_NEAR(extent(side, up), 3.0f, 1e-4f);
  EXPECT_NEAR(width(side, right), 2.0f, 1e-4f);

  // Looking up at it: the view's forward is the flame's axis.
  const auto below = engine::desktop::Corners(flame, right, {0, 0, -1}, {0, 1, 0});
  for (const glm::vec3& c : below) EXPECT_TRUE(std::isfinite(c.x + c.y + c.z));
  EXPECT_NEAR(glm::length(below[2] - below[0]), 2.0f * std::sqrt(2.0f), 1e-3f);

  Billboard droplet;
  droplet.size = 1.0f;
  droplet.axis = {1, 0, 0};
  droplet.stretch = 2.0f;
  const auto flying = engine::desktop::Corners(droplet, right, up, ahead);
  EXPECT_NEAR(extent(flying, right), 2.0f, 1e-4f);
  EXPECT_NEAR(width(flying, up), 1.0f, 1e-4f);
  // The picture is not turned over: its top still leads along the flight.
  EXPECT_GT(glm::dot(flying[3] - flying[0], droplet.axis), 0.0f);
}

}  // namespace
