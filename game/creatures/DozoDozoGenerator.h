#pragma once

#include <glm/glm.hpp>

#include "engine/behaviour.h"

// Assembles a creature from its parts on the creature root it sits on.
class DozoDozoGenerator : public engine::Behaviour {
 public:
  int dozo_id = -1;

  // Builds creature `id` here and turns it to face the world point `direction`.
  void SetUp(glm::vec3 direction, int id, bool is_jump_anim);
};
