/*
 * Sets the picture's colour from the world's clock each frame, so the flicker keeps its pace at
 * any frame rate.
 */
#include "game/effects/FlashingAnimation.h"

#include <cmath>

#include "engine/world.h"

void FlashingAnimation::OnSceneStart() {
  image = object()->Get<engine::Image>();
  if (!image) world().Log("FlashingAnimation on '" + object()->name() + "': no picture to flicker");
}

void FlashingAnimation::OnFrame() {
  if (!image) return;
  const float v = Brightness(world().time());
  image->colour = glm::vec4(v, v, v, 1.0f);
}

float FlashingAnimation::Brightness(double seconds) {
  // The absolute value makes the swing repeat every pi / 2.5 = 1.26 s, from 0.85 at 0 s to 1.05 at
  // 0.63 s.
  return 0.85f + 0.2f * static_cast<float>(std::abs(std::sin(2.5 * seconds)));
}
