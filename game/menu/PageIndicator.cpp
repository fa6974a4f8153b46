/*
 * Recolours the dots every frame from the manager's current page, so a page outside the row leaves
 * them all idle.
 */
#include "game/menu/PageIndicator.h"

#include "engine/world.h"
#include "game/menu/MenuSceneManager.h"
#include "game/menu/MenuWidgets.h"

void PageIndicator::OnFrame() {
  if (!manager) return;
  const glm::vec4 idle{0.40f, 0.55f, 0.60f, 1.0f};
  for (int i = 0; i < static_cast<int>(dots.size()); ++i)
    dots[i]->colour = i == manager->current_page ? menu_widgets::kGold : idle;
}
