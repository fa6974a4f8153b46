/*
 * Each frame puts the object at its target's x and z, while its height swings with the world's
 * time around init_height; the target's own height is ignored.
 */
#include "game/explore/WaveMotion.h"

#include <cmath>

#include "engine/world.h"

void WaveMotion::OnSceneStart() {
  init_height = object()->Position().y;
  if (!target) world().Log("ERROR: WaveMotion on '" + object()->name() + "': no target");
}

void WaveMotion::OnFrame() {
  if (!target) return;
  const glm::vec3 t = target->Position();
  const float bob = kAmplitude * static_cast<float>(std::sin(world().time()));
  object()->SetPosition(glm::vec3(t.x, init_height + bob, t.z));
}
