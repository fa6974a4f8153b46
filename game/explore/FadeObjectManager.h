#pragma once

#include "engine/behaviour.h"
#include "engine/components.h"

// A full-screen cover that starts opaque (black or white) and fades away in
// about 1 2/3 s; it then removes itself and leaves the image as it is.
class FadeObjectManager : public engine::Behaviour {
 public:
  static constexpr float kFadeSpeed = 0.6f;

  bool is_black = false;

  void OnSceneStart() override;
  void OnFrame() override { FadeOut(); }

  void FadeOut();

 private:
  glm::vec3 Shade() const { return is_black ? glm::vec3(0.0f) : glm::vec3(1.0f); }
  engine::Image* image_ = nullptr;
};
