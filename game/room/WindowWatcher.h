#pragma once

#include <cstdint>

#include "engine/behaviour.h"
#include "engine/components.h"

// On the room's camera: follows the player's gaze. Looking at a window builds
// up the gaze power (the fire grows, its sound louder, and at the last the
// screen turns white);
// looking at nothing lets it down. When the power reaches 1 the view is
// chosen and the game warps into the ruin.
class WindowWatcher : public engine::Behaviour {
 public:
  static constexpr float kGazeDistance = 100.0f;

  // The reticle at the centre of the view, and its image.
  engine::Object* eye_target = nullptr;
  engine::Image* eye_image = nullptr;
  float gaze_power = 0.0f;
  bool is_fading = false;
  // The burning fire on the camera's own object, looping from the start.
  engine::SoundSource* se_fire = nullptr;
  // A full-screen image, white with the gaze power as opacity.
  engine::Object* white_panel = nullptr;

  void OnSceneStart() override;
  void OnFrame() override;
  const engine::MessageTable* Messages() const override;

  void StartGameWithViewNumber(std::int32_t view_number);

  // The white panel's opacity at a gaze power: none for the first part of
  // the gaze, so that the window's fire is seen growing, then rising to
  // full white as the power reaches 1.
  static float WhiteFor(float gaze_power);

 private:
  void SetReticleColour(glm::vec4 colour);

  engine::Image* white_image_ = nullptr;
};
