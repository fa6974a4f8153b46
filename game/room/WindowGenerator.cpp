/*
 * Places copies of the window template at scene start, on the same six directions as the painted
 * windows. The phase decides how many: one for the current view in the normal phase, a whole set
 * in the extra-look phase.
 */
#include "game/room/WindowGenerator.h"

#include <cmath>
#include <string>

#include "engine/world.h"
#include "game/core/Condition.h"
#include "game/room/WindowManager.h"

void WindowGenerator::OnSceneStart() {
  PlaceAllWindows();
}

void WindowGenerator::PlaceAllWindows() {
  const bool is_easy = Condition::stage_complexity == 0;
  for (int k = 0; k < GameDefine::MAX_VIEW_COUNT; ++k) {
    const glm::vec3 position = WindowPosition(k);
    if (!IsAddtionalTime()) {
      if (k == Condition::view_count) PlaceOneWindow(position, k);
    } else if (!is_easy || k < GameDefine::EASY_MAX_VIEW_COUNT) {
      PlaceOneWindow(position, k);
    }
  }
}

bool WindowGenerator::IsAddtionalTime() const {
  return Condition::IsExtraLookPhase();
}

void WindowGenerator::PlaceOneWindow(glm::vec3 pos, int view_num) {
  engine::Object* window = world().Copy(window_seed, pos);
  auto* manager = window->Get<WindowManager>();
  if (!manager) {
    world().Log("WindowGenerator: the window template '" + window_seed + "' has no WindowManager");
    return;
  }
  // Indices start at 0 but the numbers painted on the walls start at 1.
  manager->SetUp(view_num + 1);
}

glm::vec3 WindowGenerator::WindowPosition(int index) {
  // The factor is 60 degrees in radians: index 0 lies toward +z, and index 3 directly opposite.
  const float angle = static_cast<float>(index) * 1.0471976f;
  return glm::vec3(GameDefine::WINDOW_RADIUS * std::sin(angle), GameDefine::WINDOW_HEIGHT,
                   GameDefine::WINDOW_RADIUS * std::cos(angle));
}
