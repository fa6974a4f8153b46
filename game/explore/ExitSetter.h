#pragma once

#include "engine/behaviour.h"
#include "engine/components.h"

// Hangs the exit flame at its height straight above the player when the
// scene starts, and turns the flame's sphere collider on after 3 s.
class ExitSetter : public engine::Behaviour {
 public:
  static constexpr float kColliderDelay = 3.0f;

  // The flame's height (set in the scene).
  float height = 14.0f;
  engine::Object* player = nullptr;

  void OnCreate() override;
  void OnSceneStart() override;

 private:
  engine::Sequence Wait();
  engine::SphereCollider* collider_ = nullptr;
};
