#pragma once

#include "engine/behaviour.h"

// Puts the player above the view point that the room's window chose, when the
// look starts. With no such view point the player stays where the scene put it.
class Teleportation : public engine::Behaviour {
 public:
  void OnSceneStart() override;
};
