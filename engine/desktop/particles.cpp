#include "engine/desktop/particles.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace engine::desktop {

namespace {

constexpr std::size_t kMaxParticles = 400;
// A splash bursts once: its emission rate (at least 20) droplets within the
// first moments.
constexpr float kSplashBurstSeconds = 0.15f;

glm::vec3 AnyPerpendicular(glm::vec3 v) {
  glm::vec3 p =
      std::fabs(v.y) < 0.9f ? glm::cross(v, glm::vec3(0, 1, 0)) : glm::cross(v, glm::vec3(1, 0, 0));
  return glm::normalize(p);
}

}  // namespace

ParticleSimulator::Kind ParticleSimulator::KindOf(const std::string& name) {
  if (name == "bubbles" || name == "bubble") return Kind::Bubbles;
  if (name == "splash") return Kind::Splash;
  return Kind::Fire;
}

float ParticleSimulator::Uniform(float lo, float hi) {
  return std::uniform_real_distribution<float>(lo, hi)(random_);
}

void ParticleSimulator::Update(const std::vector<EmitterDraw>& emitters, float dt) {
  dt = std::clamp(dt, 0.0f, 0.1f);
  for (auto& [key, state] : states_) state.seen = false;
  for (const EmitterDraw& emitter : emitters) {
    State& state = states_[{emitter.system, emitter.object_id}];
    state.seen = true;
    state.kind = KindOf(emitter.system->kind);
    state.colour = emitter.system->start_colour;
    state.age += dt;
    for (Particle& p : state.particles) {
      p.age += dt;
      if (state.kind == Kind::Splash) p.velocity.y -= 18.0f * dt;
      p.position += p.velocity * dt;
      if (state.kind == Kind::Bubbles) {
        p.position.x += std::sin(p.phase + p.age * 6.0f) * 0.6f * dt;
        p.position.z += std::cos(p.phase + p.age * 5.0f) * 0.6f * dt;
      }
    }
    std::erase_if(state.particles, [](const Particle& p) { return p.age >= p.life; });
    if (!emitter.system->playing) continue;
    if (state.kind == Kind::Splash && state.age > kSplashBurstSeconds) continue;
    float rate = std::max(0.0f, emitter.system->emission_rate);
    if (state.kind == Kind::Splash) rate = std::max(rate, 20.0f) / kSplashBurstSeconds;
    state.emitted += rate * dt;
    while (state.emitted >= 1.0f) {
      state.emitted -= 1.0f;
      if (state.particles.size() < kMaxParticles) Emit(state, emitter);
    }
  }
  std::erase_if(states_, [](const auto& entry) { return !entry.second.seen; });
}

void ParticleSimulator::Emit(State& state, const EmitterDraw& e) {
  const float size = std::max(0.01f, e.system->start_size) * std::max(e.scale.x, 1e-3f);
  Particle p{};
  p.phase = Uniform(0.0f, glm::two_pi<float>());
  const float angle = Uniform(0.0f, glm::two_pi<float>());
  const float radius = std::sqrt(Uniform(0.0f, 1.0f));
  switch (state.kind) {
    case Kind::Fire: {
      const glm::vec3 spread(std::sin(angle) * radius, 0.0f, std::cos(angle) * radius);
      p.position = e.position + spread * size * 0.35f;
      p.velocity = glm::vec3(0.0f, Uniform(1.2f, 2.2f) * size, 0.0f) - spread * size * 0.3f;
      p.life = Uniform(0.5f, 0.9f);
      p.size = size * Uniform(0.6f, 1.0f);
      break;
    }
    case Kind::Bubbles: {
      const glm::vec3 spread(std::sin(angle) * radius, 0.0f, std::cos(angle) * radius);
      p.position = e.position + spread * 2.0f;
      p.velocity = glm::vec3(0.0f, Uniform(3.0f, 5.5f), 0.0f);
      p.life = Uniform(2.0f, 3.5f);
      p.size = size * Uniform(0.25f, 0.7f);
      break;
    }
    case Kind::Splash: {
      const glm::vec3 side = AnyPerpendicular(e.forward);
      const glm::vec3 other = glm::cross(e.forward, side);
      const glm::vec3 out = (side * std::sin(angle) + other * std::cos(angle)) * radius;
      p.position = e.position;
      p.velocity = e.forward * Uniform(6.0f, 11.0f) + out * Uniform(2.0f, 5.0f);
      p.life = Uniform(0.8f, 1.3f);
      p.size = size * Uniform(0.2f, 0.5f);
      break;
    }
  }
  state.particles.push_back(p);
}

void ParticleSimulator::Collect(std::vector<Billboard>& out) const {
  out.clear();
  for (const auto& [key, state] : states_) {
    for (const Particle& p : state.particles) {
      const float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
      Billboard b;
      b.position = p.position;
      b.colour = state.colour;
      switch (state.kind) {
        case Kind::Fire:
          b.size = p.size * (1.0f - 0.7f * t);
          b.colour = glm::mix(state.colour, glm::vec4(1.0f, 0.25f, 0.05f, state.colour.a), t);
          b.colour.a *= 1.0f - t;
          b.additive = true;
          break;
        case Kind::Bubbles:
          b.size = p.size * (1.0f + 0.4f * t);
          b.colour.a *= 0.8f * (1.0f - t * t);
          break;
        case Kind::Splash:
          b.size = p.size;
          b.colour.a *= 1.0f - t;
          break;
      }
      if (b.colour.a > 0.003f && b.size > 0.0f) out.push_back(b);
    }
  }
}

}  // namespace engine::desktop
