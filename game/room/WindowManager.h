#pragma once

#include <cstdint>

#include "engine/behaviour.h"
#include "engine/components.h"

// One selectable window: its view number, and the fire in front of it that
// flares up while the player looks at it, with two eyes that open in a big
// fire.
class WindowManager : public engine::Behaviour {
 public:
  // The fire's size above which the eyes show.
  static constexpr float kEyesOpenSize = 2.0f;
  // Particles per second once the window has been looked at.
  static constexpr float kBurningRate = 28.0f;

  std::int32_t view_number = -1;
  engine::Object* fire = nullptr;
  engine::ParticleSystem* particle_fire = nullptr;
  engine::Object* right_eye = nullptr;
  engine::Object* left_eye = nullptr;
  // Part of the template; the window's own logic neither plays nor changes them.
  engine::SoundSource* se_fire = nullptr;
  engine::Object* text = nullptr;

  void OnSceneStart() override;
  void OnFrame() override;
  const engine::MessageTable* Messages() const override;

  void StrengthenFire();
  void WeakenFire();
  std::int32_t GetViewNumber() const { return view_number; }
  void SetUp(std::int32_t requested_view_number) { view_number = requested_view_number; }

 private:
  void ShowEyes(bool shown);
};
