/*
 * Puts the chosen picture into the object's Image; Show looks the image up itself if called before
 * OnSceneStart, and only logs when there is none.
 */
#include "game/menu/SummaryIconSelector.h"

#include "engine/world.h"

void SummaryIconSelector::OnSceneStart() {
  image = object()->Get<engine::Image>();
}

void SummaryIconSelector::Show(int index) {
  if (!image) image = object()->Get<engine::Image>();
  if (!image) {
    world().Log("SummaryIconSelector on '" + object()->name() + "': no image to show icon " +
                std::to_string(index));
    return;
  }
  image->picture = icons[index];
}
