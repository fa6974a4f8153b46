#pragma once

#include <glm/glm.hpp>

#include "engine/behaviour.h"
#include "game/world/Map.h"

// Puts the player above the view point that the room's window chose, when the
// look starts, turned to face into the ruin (StartHeading). With no such view
// point the player stays where the scene put it.
class Teleportation : public engine::Behaviour {
 public:
  void OnSceneStart() override;

  // The level direction the eye first faces from the water tile at `point`:
  // through the side where a passage enters that lies nearest the way to the
  // nearest creature, so that a look begins along a passage and toward the
  // creatures; a passage where a creature starting on this tile stands,
  // beside the eye, only when there is no other. With no passage, toward the
  // nearest creature; with neither, +z.
  static glm::vec3 StartHeading(const Map& map, glm::vec3 point);
};
