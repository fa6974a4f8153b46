#include "game/explore/ExploreTemplates.h"

#include <cmath>
#include <memory>

#include <glm/gtc/constants.hpp>

#include "engine/mesh.h"
#include "engine/world.h"
#include "game/effects/ParticleLooks.h"
#include "game/explore/EarthManager.h"
#include "game/explore/ExitSetter.h"

namespace {

using engine::Object;
using engine::World;

const glm::vec4 kBubbleColour{0.85f, 0.95f, 1.0f, 0.7f};
const glm::vec4 kSplashColour{0.80f, 0.92f, 1.0f, 0.8f};
const glm::vec4 kFlameColour{1.0f, 0.75f, 0.30f, 1.0f};
const glm::vec4 kEmberColour{1.0f, 0.55f, 0.15f, 1.0f};
const glm::vec4 kRingColour{0.55f, 0.45f, 0.30f, 1.0f};

engine::ParticleSystem* Particles(Object* o, void (*look)(engine::ParticleSystem&),
                                  glm::vec4 colour, float size, float rate) {
  auto* p = o->Add<engine::ParticleSystem>();
  p->start_colour = colour;
  p->start_size = size;
  p->emission_rate = rate;
  look(*p);
  return p;
}

// A column of bubbles rising from under the player after a dive.
Object* MakeBubble(World& w) {
  Object* root = w.CreateObject("bubble");
  // They burst at the water's surface.
  Particles(root, particle_looks::Bubbles, kBubbleColour, 1.2f, 40.0f)->ceiling = 0.0f;
  return root;
}

// A burst of droplets along its forward axis, from a ring on the water around
// the player who has broken the surface; they fall back into the water.
Object* MakeSplash(World& w) {
  Object* root = w.CreateObject("splash");
  Particles(root, particle_looks::Splash, kSplashColour, 1.0f, 180.0f)->floor = 0.0f;
  return root;
}

// The exit: a flame with a glowing ember at its heart, inside a stone ring
// that tumbles slowly. Its collider is off until the flame is in place.
Object* MakeExitFlame(World& w) {
  Object* root = w.CreateObject("exit_flame");
  Particles(root, particle_looks::Fire, kFlameColour, 2.6f, 40.0f);
  auto* ember = root->Add<engine::MeshRenderer>();
  ember->mesh = engine::shapes::Sphere(0.5f);
  ember->colour = kEmberColour;
  ember->unlit = true;
  root->Add<engine::SphereCollider>()->radius = 1.5f;
  root->Add<ExitSetter>();
  // The flame lights the ruin below it.
  auto* light = root->Add<engine::PointLight>();
  light->colour = glm::vec3(0.95f, 0.68f, 0.42f);
  light->range = 16.0f;

  Object* ring = w.CreateObject("ring", root);
  auto* stone = ring->Add<engine::MeshRenderer>();
  engine::Mesh band;
  constexpr int kStones = 16;
  for (int i = 0; i < kStones; ++i) {
    const float a = glm::two_pi<float>() * static_cast<float>(i) / kStones;
    band.Append(engine::shapes::BoxData(glm::vec3(0.5f)),
                glm::vec3(std::sin(a) * 2.6f, 0.0f, std::cos(a) * 2.6f));
  }
  stone->mesh = std::make_shared<const engine::Mesh>(std::move(band));
  stone->colour = kRingColour;
  stone->surface = engine::Surface::Stone;
  ring->Add<EarthManager>();
  return root;
}

}  // namespace

void RegisterExploreTemplates() {
  using engine::Resources;
  Resources::RegisterTemplate(explore_templates::kBubble, MakeBubble);
  Resources::RegisterTemplate(explore_templates::kSplash, MakeSplash);
  Resources::RegisterTemplate(explore_templates::kExitFlame, MakeExitFlame);
}
