/*
 * Moves a creature in one of two ways: a sine wave on its height until jumping starts, then motion
 * tables played step by step as sequences. Play draws the next motion when its table ends, which
 * keeps the chain going.
 */
#include "game/creatures/DozoAnimManager.h"

#include <cmath>

#include "engine/random.h"
#include "engine/world.h"

namespace {

constexpr float kBreathDepth = 0.1f;
constexpr float kBreathPace = 2.0f;

}  // namespace

void DozoAnimManager::OnSceneStart() {
  init_pos = object()->Position();
}

void DozoAnimManager::OnFrame() {
  if (!is_animated_jump) {
    const float t = static_cast<float>(world().time());
    // The height scale swings between 0.9 and 1.1.
    object()->SetLocalScale(glm::vec3(1.0f, 1.0f + kBreathDepth * std::sin(kBreathPace * t), 1.0f));
  }
  init_rotate_y = object()->EulerAnglesWorld().y;
}

void DozoAnimManager::StartJumpAnimation() {
  is_animated_jump = true;
  SelectAnimation();
}

void DozoAnimManager::SelectAnimation() {
  // Draws 0 to 4: two in five hop, one in five rolls, two in five breathe.
  const int r = engine::Random::Range(0, 5);
  if (r <= 1) {
    Jump();
  } else if (r == 2) {
    RollingJump();
  } else {
    Breath();
  }
}

void DozoAnimManager::Jump() {
  StartSequence(Play(&motion::Jump()));
}

void DozoAnimManager::Breath() {
  StartSequence(Play(&motion::Breath()));
}

void DozoAnimManager::RollingJump() {
  StartSequence(Play(&motion::RollingJump()));
}

engine::Sequence DozoAnimManager::Play(const motion::Table* table) {
  for (const motion::Step& step : *table) {
    const float wait = motion::StartStep(*object(), step, init_pos.y, init_rotate_y);
    co_await engine::Seconds{wait};
  }
  SelectAnimation();
}
