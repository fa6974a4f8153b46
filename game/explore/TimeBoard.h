#pragma once

#include "engine/behaviour.h"
#include "engine/components.h"

class GameSceneManager;

// Shows the seconds left in the look ("60sec") on its three-dimensional
// label; nothing when the look has no time limit.
class TimeBoard : public engine::Behaviour {
 public:
  // The object that carries the GameSceneManager (set in the scene).
  engine::Object* manager = nullptr;

  void OnSceneStart() override;
  void OnFrame() override;

 private:
  GameSceneManager* game_ = nullptr;
  engine::Text3D* label_ = nullptr;
};
