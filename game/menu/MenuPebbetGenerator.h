#pragma once

#include <string>

#include "engine/behaviour.h"
#include "engine/math.h"

// Lines the bottom of the menu with a row of little figures of random size
// and shade. The row starts just beyond the right edge of the first page and
// runs on for almost five screen widths, so the figures pass by as the pages
// slide.
class MenuPebbetGenerator : public engine::Behaviour {
 public:
  static constexpr int kFigureCount = 45;
  // The row's feet stand this many screen pixels up, on a screen smaller
  // than 720 pixels both ways as high as they would on one of 1280x720.
  static constexpr float kRowY = 40.0f;
  static float RowY(glm::vec2 screen);

  std::string seed_sprite;
  // The figures become its siblings.
  engine::Object* pebbet_base = nullptr;

  void OnSceneStart() override;

  // One figure at a screen position (pixels).
  void CreatePebbet(glm::vec2 pos);

 private:
  glm::vec2 FigureSize();
  bool size_known_ = false;
  glm::vec2 size_{0.0f};
};
