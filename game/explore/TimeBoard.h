#pragma once

#include "engine/behaviour.h"
#include "engine/components.h"

class GameSceneManager;

// Shows the seconds left in the look ("60sec") on its three-dimensional
// label; nothing when the look has no time limit. Above the water it hangs
// below the middle of the view; under it, it keeps the head's heading but
// stays low in the room, below every relief as the eye sees them, so that it
// never covers a relief's figure however the head is held.
class TimeBoard : public engine::Behaviour {
 public:
  // The object that carries the GameSceneManager (set in the scene).
  engine::Object* manager = nullptr;

  void OnSceneStart() override;
  void OnFrame() override;

  // Where the board goes under the water, for an eye at `eye` looking along
  // `heading` (level, unit length).
  static glm::vec3 UnderwaterPlace(glm::vec3 eye, glm::vec3 heading);

 private:
  void Place();

  glm::vec3 heading_{0.0f, 0.0f, 1.0f};
  glm::vec3 ahead_{0.0f};  // its place in the view above the water
  glm::quat facing_{1.0f, 0.0f, 0.0f, 0.0f};
  GameSceneManager* game_ = nullptr;
  engine::Text3D* label_ = nullptr;
  float size_ = 1.0f;  // its character size above the water
};
