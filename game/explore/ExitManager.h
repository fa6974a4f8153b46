#pragma once

#include <cstdint>

#include "engine/behaviour.h"
#include "engine/components.h"

// Ends a look when the player looks up at the exit flame for about 3 1/3 s
// above the water: a sound swells and the screen turns white as the gaze
// goes on. Lives on the viewing camera; a dive sets the gaze back to 0.
class ExitManager : public engine::Behaviour {
 public:
  // The forward direction's height above which the player looks up (within
  // about 11.5 degrees of straight up).
  static constexpr float kLookUpLimit = 0.98f;

  float gaze_power = 0.0f;
  engine::Object* player = nullptr;
  // Full-screen white image; its opacity follows the gaze power (set in the
  // scene).
  engine::Image* white_panel = nullptr;
  // Index of the exit sound among this object's sound sources (set in the
  // scene); its volume follows the gaze power.
  std::int32_t se_kecha_id = 0;
  engine::SoundSource* se_kecha = nullptr;
  // Shown instead of leaving when set (set in the scene, or none).
  engine::Object* confirmation_window = nullptr;

  void OnSceneStart() override;
  void OnFrame() override;
  const engine::MessageTable* Messages() const override;

  bool IsGazingExit() const;
  bool IsSetConfirmationWindow() const { return confirmation_window != nullptr; }
  void ShowConfirmationWindow();
  void ResetGazePower();

  // Whether a view direction looks up at the exit.
  static bool IsLookingUp(glm::vec3 forward) { return forward.y > kLookUpLimit; }
};
