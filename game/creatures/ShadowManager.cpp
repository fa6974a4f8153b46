#include "game/creatures/ShadowManager.h"

#include "engine/world.h"
#include "game/creatures/DozoDozoGenerator.h"

namespace {

constexpr float kShrinkPerUnit = 0.3f;
// Below this the shadow is too small to see and counts as gone; it keeps the
// float rounding at 10/3 units from leaving a dot.
constexpr float kSmallestScale = 1e-5f;

}  // namespace

void ShadowManager::Follow(engine::Object* obj) {
  target = obj;
  if (obj) init_height = obj->Position().y;
}

void ShadowManager::OnFrame() {
  if (!target) return;
  const glm::vec3 followed = target->Position();
  object()->SetPosition(glm::vec3(followed.x, init_height, followed.z));
  const float d = glm::distance(followed, object()->Position());
  const float s = 1.0f - kShrinkPerUnit * d;
  object()->SetLocalScale(s > kSmallestScale ? glm::vec3(s) : glm::vec3(0.0f));
}

void ShadowManager::OnDestroy() {
  if (owner_) owner_->ForgetShadow(this);
  owner_ = nullptr;
  target = nullptr;
}
