/*
 * Writes the window's number into the label at scene start and afterwards changes only the label's
 * colour and opacity.
 */
#include "game/room/ShimmeringNumber.h"

#include <cmath>
#include <string>

#include "engine/world.h"
#include "game/room/WindowManager.h"

void ShimmeringNumber::OnSceneStart() {
  auto* label = object()->Get<engine::Text3D>();
  const engine::Object* window = object()->Parent();
  const auto* manager = window ? window->Get<WindowManager>() : nullptr;
  if (!label || !manager) {
    world().Log("ShimmeringNumber on '" + object()->name() +
                "': needs a 3D label and a window above it");
    return;
  }
  // Read once, so the WindowManager must already have its number when this runs.
  label->text = std::to_string(manager->GetViewNumber());
}

void ShimmeringNumber::OnFrame() {
  auto* label = object()->Get<engine::Text3D>();
  if (!label) return;
  const float f = static_cast<float>(world().frame_count());
  // Opacity swings between 0.6 and 1.0, once in about 31 frames, so the speed follows the frame
  // rate.
  label->colour = glm::vec4(colour, 0.8f + 0.2f * std::sin(0.2f * f));
}
