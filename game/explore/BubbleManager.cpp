/*
 * Looks the player up once, then copies its x and z every frame at a fixed height; without a
 * player the object stays put.
 */
#include "game/explore/BubbleManager.h"

#include "engine/world.h"
#include "game/core/GameDefine.h"

void BubbleManager::OnSceneStart() {
  player = world().FindWithTag("Player");
  if (!player) world().Log("ERROR: BubbleManager on '" + object()->name() + "': no player");
}

void BubbleManager::OnFrame() {
  if (!player) return;
  const glm::vec3 p = player->Position();
  object()->SetPosition(glm::vec3(p.x, GameDefine::MAP_BOTTOM_HEIGHT, p.z));
}
