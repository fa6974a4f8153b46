#include "game/effects/ParticleLooks.h"

namespace particle_looks {

void Fire(engine::ParticleSystem& p) {
  p.along_forward = false;
  p.spread = 0.35f;
  p.speed = {1.2f, 2.2f};
  p.sideways_speed = {-0.3f, -0.3f};
  p.gravity = 0.0f;
  p.wobble = 0.0f;
  p.lifetime = {0.5f, 0.9f};
  p.size = {0.6f, 1.0f};
  p.end_size = 0.3f;
  p.end_colour = {1.0f, 0.25f, 0.05f, 1.0f};
  p.fade_power = 1.0f;
  p.additive = true;
  p.burst_seconds = 0.0f;
  p.shape = engine::ParticleShape::Flame;
  p.stretch = 1.7f;
}

void Bubbles(engine::ParticleSystem& p) {
  p.along_forward = false;
  p.spread = 1.8f;
  p.speed = {3.0f, 5.0f};
  p.sideways_speed = {0.0f, 0.0f};
  p.gravity = 0.0f;
  p.wobble = 0.55f;
  p.lifetime = {2.0f, 3.5f};
  p.size = {0.25f, 0.7f};
  p.end_size = 1.4f;
  p.end_colour = p.start_colour;
  p.fade_power = 2.0f;
  p.additive = false;
  p.burst_seconds = 0.0f;
  p.shape = engine::ParticleShape::Bubble;
  p.stretch = 1.0f;
}

void Splash(engine::ParticleSystem& p) {
  // A ring of water thrown up around the player, as high as the eye and
  // higher, so that it rises through the view looking level and falls back.
  p.along_forward = true;
  p.spread = 3.0f;
  p.from_rim = true;
  p.speed = {8.0f, 11.0f};
  p.sideways_speed = {0.3f, 2.6f};
  p.gravity = 12.0f;
  p.wobble = 0.0f;
  p.lifetime = {1.5f, 1.85f};
  p.size = {0.12f, 0.34f};
  p.end_size = 0.8f;
  p.end_colour = p.start_colour;
  p.fade_power = 3.0f;
  p.additive = false;
  p.burst_seconds = 0.15f;
  p.shape = engine::ParticleShape::Droplet;
  p.stretch = 2.2f;
}

}  // namespace particle_looks
