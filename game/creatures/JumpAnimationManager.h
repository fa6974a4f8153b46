#pragma once

#include <glm/glm.hpp>

#include "engine/behaviour.h"
#include "engine/sequence.h"

// Endless hopping for a decorative creature placed in a scene by hand. It
// faces the point (0, 2, 0) and hops on the spot, starting after a random
// pause so that a group does not hop in step.
class JumpAnimationManager : public engine::Behaviour {
 public:
  // Its world position when its scene starts.
  glm::vec3 init_pos{0.0f};

  void OnSceneStart() override;

  void Animation();

 private:
  engine::Sequence Hopping();
};
