#pragma once

#include "engine/behaviour.h"

namespace engine {
class Image;
}

// Makes a picture flicker in brightness: its colour swings between 0.85 of
// full and full (brighter values read as full), about 0.8 times a second,
// always opaque.
class FlashingAnimation : public engine::Behaviour {
 public:
  // The picture on this object, taken when it starts.
  engine::Image* image = nullptr;

  void OnSceneStart() override;
  void OnFrame() override;

  // The red, green and blue value at `seconds` since the game started.
  static float Brightness(double seconds);
};
