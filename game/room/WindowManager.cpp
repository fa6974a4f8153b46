/*
 * Drives one window's fire and the eyes behind it. Each frame takes some opacity and size off the
 * fire, while a StrengthenFire message, which WindowWatcher sends while the gaze rests on the
 * window, adds them back. Both values live in the particle system itself, so no separate heat is
 * stored, and the eyes follow from the size alone.
 */
#include "game/room/WindowManager.h"

#include <algorithm>

#include "engine/world.h"
#include "game/core/GameDefine.h"

void WindowManager::OnSceneStart() {
  object()->LookAt(glm::vec3(0.0f));
  particle_fire = fire ? fire->Get<engine::ParticleSystem>() : nullptr;
  if (!particle_fire) {
    world().Log("WindowManager on '" + object()->name() + "': no particle system on its fire");
    return;
  }
  particle_fire->start_colour = glm::vec4(1.0f, 1.0f, 1.0f, 0.0f);
  particle_fire->start_size = 0.0f;
}

void WindowManager::OnFrame() {
  WeakenFire();
  ShowEyes(particle_fire && particle_fire->start_size > kEyesOpenSize);
}

const engine::MessageTable* WindowManager::Messages() const {
  static const engine::MessageTable table = {
      {"StrengthenFire", engine::Handler(&WindowManager::StrengthenFire)},
  };
  return &table;
}

// The stored opacity is held within 0 to 1, so that a window left alone for
// a long time still lights up as soon as it is looked at.
void WindowManager::StrengthenFire() {
  if (!particle_fire) return;
  const float dt = world().delta_time();
  particle_fire->emission_rate = kBurningRate;
  float& alpha = particle_fire->start_colour.a;
  alpha = std::min(1.0f, alpha + dt * GameDefine::CALORIC_FORCE);
  // Growth uses the force squared, while WeakenFire takes off the force to the first power. A
  // watched fire therefore gains force * (force - 1) per second, and keeps growing only if
  // CALORIC_FORCE is above 1.
  particle_fire->start_size += dt * GameDefine::CALORIC_FORCE * GameDefine::CALORIC_FORCE;
}

void WindowManager::WeakenFire() {
  if (!particle_fire) return;
  const float dt = world().delta_time();
  float& alpha = particle_fire->start_colour.a;
  alpha = std::max(0.0f, alpha - dt * GameDefine::CALORIC_DECREASE);
  if (particle_fire->start_size > 0.0f) particle_fire->start_size -= dt * GameDefine::CALORIC_FORCE;
}

void WindowManager::ShowEyes(bool shown) {
  for (engine::Object* eye : {right_eye, left_eye})
    if (eye && eye->ActiveSelf() != shown) eye->SetActive(shown);
}
