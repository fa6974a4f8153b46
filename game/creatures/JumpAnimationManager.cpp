/*
 * Plays the table from motion::Hop() round after round in a sequence that waits out each step
 * before starting the next.
 */
#include "game/creatures/JumpAnimationManager.h"

#include "engine/random.h"
#include "engine/world.h"
#include "game/creatures/MotionTables.h"

namespace {

const glm::vec3 kLookTarget(0.0f, 2.0f, 0.0f);
constexpr float kLongestFirstPause = 2.0f;

}  // namespace

void JumpAnimationManager::OnSceneStart() {
  Animation();
  init_pos = object()->Position();
  object()->LookAt(kLookTarget);
}

void JumpAnimationManager::Animation() {
  StartSequence(Hopping());
}

engine::Sequence JumpAnimationManager::Hopping() {
  co_await engine::Seconds{engine::Random::Range(0.0f, kLongestFirstPause)};
  for (;;) {
    for (const motion::Step& step : motion::Hop()) {
      // init_pos.y is first read here, after the opening pause, which is why OnSceneStart can fill
      // it in after starting the sequence.
      co_await engine::Seconds{motion::StartStep(*object(), step, init_pos.y, 0.0f)};
    }
  }
}
