/*
 * Sets the text's opacity each frame from the frame count alone, keeping no state of its own
 * between frames.
 */
#include "game/effects/TextBlinking.h"

#include <cmath>

#include "engine/world.h"

void TextBlinking::OnSceneStart() {
  text_mesh = object()->Get<engine::Text3D>();
  if (!text_mesh) world().Log("TextBlinking on '" + object()->name() + "': no text to blink");
}

void TextBlinking::OnFrame() {
  if (text_mesh) text_mesh->colour = glm::vec4(1.0f, 1.0f, 1.0f, Alpha(world().frame_count()));
}

float TextBlinking::Alpha(long long frame) {
  // Frame 0 gives 0.8, frame 8 about 1.0 and frame 24 about 0.6.
  return 0.8f + 0.2f * static_cast<float>(std::sin(0.2 * static_cast<double>(frame)));
}
