#pragma once

#include "engine/behaviour.h"

class DozoDozoGenerator;

// A shadow beside a creature (not its child): it stays at the creature's
// starting height under the creature, and shrinks while the creature is in
// the air, vanishing from 10/3 units up.
class ShadowManager : public engine::Behaviour {
 public:
  // The followed object; nothing is followed while it is null.
  engine::Object* target = nullptr;
  // The target's world height when following began.
  float init_height = 0.0f;

  void Follow(engine::Object* obj);
  void OnFrame() override;
  void OnDestroy() override;

  // The creature that made this shadow; told when the shadow goes.
  void set_owner(DozoDozoGenerator* owner) { owner_ = owner; }

 private:
  DozoDozoGenerator* owner_ = nullptr;
};
