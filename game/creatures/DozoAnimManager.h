#pragma once

#include <glm/glm.hpp>

#include "engine/behaviour.h"
#include "engine/sequence.h"
#include "game/creatures/MotionTables.h"

// Brings an assembled creature to life: it breathes by a steady scale wave,
// or, once its jumping is started, runs an endless random chain of hops,
// spinning hops and slow breaths.
class DozoAnimManager : public engine::Behaviour {
 public:
  // The creature's world position when its scene object starts; the height
  // that hops come back to.
  glm::vec3 init_pos{0.0f};
  // The creature's yaw in degrees, refreshed every frame.
  float init_rotate_y = 0.0f;
  bool is_animated_jump = false;

  void OnSceneStart() override;
  void OnFrame() override;

  void StartJumpAnimation();
  // Draws the next motion and starts it; its first step runs at once.
  void SelectAnimation();
  void Jump();
  void Breath();
  void RollingJump();

 private:
  engine::Sequence Play(const motion::Table* table);
};
