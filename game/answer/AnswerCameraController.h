#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/behaviour.h"
#include "game/world/Map.h"

// The main camera of the answer scene: high over the centre of the ruin,
// with the ruin's backdrop far below it.
class AnswerCameraController : public engine::Behaviour {
 public:
  static constexpr float kCameraHeight = 100.0f;
  static constexpr float kBackgroundHeight = -100.0f;

  // The backdrop under the ruin.
  engine::Object* bg = nullptr;
  // How far the camera stands towards the screen's bottom from the ruin's
  // centre, so that the ruin shows above the overlay on an upright phone.
  float screen_offset = 0.0f;

  void GotoMapCenter(const Map& map);
  // The mean of the tiles' world centres on the ground plane (y = 0); the
  // origin for no tiles.
  static glm::vec3 GetMapCenterPosition(const std::vector<Block>& blocks);
};
