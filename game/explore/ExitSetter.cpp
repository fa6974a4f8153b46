/*
 * Places the flame once, from the player's position at scene start, so later moves of the player
 * do not shift it. The collider goes off at creation, before the delayed switch-on is started.
 */
#include "game/explore/ExitSetter.h"

#include <string>

#include "engine/world.h"

void ExitSetter::OnCreate() {
  collider_ = object()->Get<engine::SphereCollider>();
  if (collider_) {
    collider_->enabled = false;
  } else {
    world().Log("ERROR: ExitSetter on '" + object()->name() + "': no sphere collider");
  }
}

void ExitSetter::OnSceneStart() {
  // Started before the player check, so the collider comes on even when there is no player.
  StartSequence(Wait());
  player = world().FindWithTag("Player");
  if (!player) {
    world().Log("ERROR: ExitSetter on '" + object()->name() +
                "': no object tagged \"Player\"; the flame stays where it is");
    return;
  }
  const glm::vec3 p = player->Position();
  object()->SetPosition(glm::vec3(p.x, height, p.z));
}

engine::Sequence ExitSetter::Wait() {
  co_await engine::Seconds{kColliderDelay};
  if (collider_) collider_->enabled = true;
}
