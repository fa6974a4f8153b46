#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/behaviour.h"
#include "game/world/Map.h"

// The main camera of the answer scene: high over the centre of the ruin,
// with the ruin's backdrop far below it, its angle as narrow as shows the
// whole ruin in the area of the screen that the overlay leaves free.
class AnswerCameraController : public engine::Behaviour {
 public:
  static constexpr float kCameraHeight = 100.0f;
  static constexpr float kBackgroundHeight = -100.0f;
  // The widest angle; a ruin that needs more is seen from higher up.
  static constexpr float kWidestView = 75.0f;

  // The backdrop under the ruin.
  engine::Object* bg = nullptr;
  // How far the camera stands towards the screen's bottom from the ruin's
  // centre, so that the ruin shows above the overlay on an upright phone.
  float screen_offset = 0.0f;

  struct View {
    float field_of_view = kWidestView;
    float height = kCameraHeight;
    float screen_offset = 0.0f;
  };
  // The narrowest view from above that shows the whole ruin of `blocks` in
  // the screen's area the overlay leaves free: between the two columns on a
  // sideways screen, above them on an upright one (the camera moved towards
  // the screen's bottom by the view's offset), from kCameraHeight or, where
  // the widest angle is not enough, from higher up.
  static View ViewFor(const std::vector<Block>& blocks, glm::vec2 screen);

  // Fits the camera's view to `map` on the current screen and stands it over
  // the ruin's centre. Called once the map is read (the scene's start).
  void GotoMapCenter(const Map& map);
  // The mean of the tiles' world centres on the ground plane (y = 0); the
  // origin for no tiles.
  static glm::vec3 GetMapCenterPosition(const std::vector<Block>& blocks);
};
