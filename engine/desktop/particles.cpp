/*
 * Steps the particles of each emitter and turns them into billboards to draw. Update finds an
 * emitter's state by its system and object, moves and culls its particles, then calls Emit for
 * what the emission rate owes; Collect reads all states into one list, and Corners lays a
 * billboard out in a view. A particle keeps only its motion and its random picks: size, colour and
 * fade are worked out from its age on each Collect. Settings are copied into the state, so Collect
 * shows what the last Update saw.
 */
#include "engine/desktop/particles.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace engine::desktop {

namespace {

// For each system on each object, not for the scene. At the cap Update still spends what is owed,
// so no backlog bursts out once there is room.
constexpr std::size_t kMaxParticles = 400;
// How often a flame's particle changes its picture, per second.
constexpr float kFlickerRate = 11.0f;
// A ring's particles start this far out of its radius, or farther.
constexpr float kRimInside = 0.8f;

// Expects a unit vector. Near the y axis the cross product with y would shrink toward zero and
// could not be normalised, so x takes its place.
glm::vec3 AnyPerpendicular(glm::vec3 v) {
  glm::vec3 p =
      std::fabs(v.y) < 0.9f ? glm::cross(v, glm::vec3(0, 1, 0)) : glm::cross(v, glm::vec3(1, 0, 0));
  return glm::normalize(p);
}

}  // namespace

std::array<glm::vec3, 4> Corners(const Billboard& b, glm::vec3 right, glm::vec3 up,
                                 glm::vec3 forward) {
  // What is left of the axis once its part along the view is taken out: for a unit axis, length 1
  // across the view and 0 pointing at the eye. `forward` must be a unit vector.
  const glm::vec3 across = b.axis - forward * glm::dot(b.axis, forward);
  const float seen = glm::length(across);
  glm::vec3 long_side = up;
  glm::vec3 short_side = right;
  if (seen > 1e-3f) {
    long_side = across / seen;
    // The short side turns with the long one, on the same hand as `right`.
    const float hand = glm::dot(glm::cross(up, forward), right) < 0.0f ? -1.0f : 1.0f;
    short_side = glm::normalize(glm::cross(long_side, forward)) * hand;
  }
  // With stretch 3 and half the axis seen, 1 + 2 * 0.5 makes the length twice the width.
  const float length = 1.0f + (b.stretch - 1.0f) * std::min(seen, 1.0f);
  const glm::vec3 r = short_side * (b.size * 0.5f);
  const glm::vec3 u = long_side * (b.size * 0.5f * length);
  return {b.position - r - u, b.position + r - u, b.position + r + u, b.position - r + u};
}

float ParticleSimulator::Uniform(float lo, float hi) {
  if (!(hi > lo)) return lo;
  return std::uniform_real_distribution<float>(lo, hi)(random_);
}

void ParticleSimulator::Update(const std::vector<EmitterDraw>& emitters, float dt) {
  // After a long pause the particles move on by a tenth of a second at most, not in one great
  // leap.
  dt = std::clamp(dt, 0.0f, 0.1f);
  for (auto& [key, state] : states_) state.seen = false;
  for (const EmitterDraw& emitter : emitters) {
    State& state = states_[{emitter.system, emitter.object_id}];
    state.seen = true;
    state.settings = *emitter.system;
    const ParticleSystem& set = state.settings;
    state.age += dt;
    for (Particle& p : state.particles) {
      p.age += dt;
      p.velocity.y -= set.gravity * p.scale * dt;
      p.position += p.velocity * dt;
      if (set.wobble > 0.0f) {
        p.position.x += std::sin(p.phase + p.age * 6.0f) * set.wobble * p.scale * dt;
        p.position.z += std::cos(p.phase + p.age * 5.0f) * set.wobble * p.scale * dt;
      }
    }
    // Culled before emitting, so a new particle is there for at least one Collect.
    std::erase_if(state.particles, [&set](const Particle& p) {
      return p.age >= p.life || p.position.y > set.ceiling || p.position.y < set.floor;
    });
    if (!set.playing) continue;
    const bool burst = set.burst_seconds > 0.0f;
    if (burst && state.age > set.burst_seconds) continue;
    float rate = std::max(0.0f, set.emission_rate);
    // For a burst the rate is a total: 30 over 0.5 seconds becomes 60 a second for that half
    // second.
    if (burst) rate /= set.burst_seconds;
    state.emitted += rate * dt;
    // The fraction is carried over: 0.32 owed a frame gives one particle on the fourth (1.28) and
    // leaves 0.28.
    while (state.emitted >= 1.0f) {
      state.emitted -= 1.0f;
      if (state.particles.size() < kMaxParticles) Emit(state, emitter);
    }
  }
  std::erase_if(states_, [](const auto& entry) { return !entry.second.seen; });
}

void ParticleSimulator::Emit(State& state, const EmitterDraw& e) {
  const ParticleSystem& set = state.settings;
  const float size = std::max(0.01f, set.start_size) * std::max(e.scale.x, 1e-3f);
  const glm::vec3 along = set.along_forward ? e.forward : glm::vec3(0.0f, 1.0f, 0.0f);
  const glm::vec3 side = AnyPerpendicular(along);
  const glm::vec3 other = glm::cross(along, side);
  Particle p{};
  p.phase = Uniform(0.0f, glm::two_pi<float>());
  const float angle = Uniform(0.0f, glm::two_pi<float>());
  // Near the rim, a ring; otherwise evenly over the disc.
  const float radius = set.from_rim ? Uniform(kRimInside, 1.0f) : std::sqrt(Uniform(0.0f, 1.0f));
  // The square root evens out the disc: the inner half of the radius is a quarter of the area and
  // gets a quarter of the draws.
  const glm::vec3 out = (side * std::sin(angle) + other * std::cos(angle)) * radius;
  p.scale = size;
  p.position = e.position + out * (set.spread * size);
  p.velocity = (along * Uniform(set.speed.x, set.speed.y) +
                out * Uniform(set.sideways_speed.x, set.sideways_speed.y)) *
               size;
  // Above zero, as Collect divides by it.
  p.life = std::max(0.01f, Uniform(set.lifetime.x, set.lifetime.y));
  p.size = size * Uniform(set.size.x, set.size.y);
  state.particles.push_back(p);
}

void ParticleSimulator::Collect(std::vector<Billboard>& out) const {
  out.clear();
  for (const auto& [key, state] : states_) {
    for (const Particle& p : state.particles) {
      const float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
      const ParticleSystem& set = state.settings;
      Billboard b;
      b.position = p.position;
      b.size = p.size * (1.0f + (set.end_size - 1.0f) * t);
      b.colour = glm::mix(set.start_colour, set.end_colour, t);
      // The fade replaces the mixed alpha, so the end colour's alpha has no effect. Halfway
      // through life, a power of 2 leaves 1 - 0.25 = 0.75 of the start alpha.
      b.colour.a = set.start_colour.a * (1.0f - std::pow(t, std::max(set.fade_power, 0.01f)));
      b.additive = set.additive;
      b.shape = set.shape;
      b.stretch = std::max(set.stretch, 0.1f);
      b.mirrored = p.phase > glm::pi<float>();
      if (set.shape == ParticleShape::Flame) {
        b.axis = glm::vec3(0.0f, 1.0f, 0.0f);
        // Grows without wrapping; the phase sets flames of the same age on different pictures.
        b.frame = static_cast<int>(p.phase * 3.0f + p.age * kFlickerRate);
        b.colour.a *= 0.85f + 0.15f * std::sin(p.phase + p.age * 31.0f);
      } else if (b.stretch != 1.0f && glm::length(p.velocity) > 1e-4f) {
        b.axis = glm::normalize(p.velocity);
      }
      if (b.colour.a > 0.003f && b.size > 0.0f) out.push_back(b);
    }
  }
}

}  // namespace engine::desktop
