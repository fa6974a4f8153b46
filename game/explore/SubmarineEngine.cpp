/*
 * Turns jumps into dives and surfacings with a four-state machine. A jump is tested only in the
 * resting states FLOATED and DIVED; in DIVING and FLOATING each frame moves the player until the
 * target height is reached. Messages to the object and its first child set off the effects.
 */
#include "game/explore/SubmarineEngine.h"

#include <cmath>
#include <numeric>

#include "engine/world.h"
#include "game/core/Condition.h"
#include "game/core/GameDefine.h"

void SubmarineEngine::OnFrame() {
  switch (state) {
    case State::FLOATED:
      if (IsJumped()) {
        SetState(State::DIVING);
        object()->SendMessage("GenerateBubble");
        if (engine::Object* camera = object()->Child(0)) camera->SendMessage("ResetGazePower");
      }
      break;
    case State::DIVED:
      if (IsJumped()) {
        SetState(State::FLOATING);
        StartSequence(WaitForSplash());
      }
      break;
    case State::FLOATING:
      if (IsReachedDestinationHeight(GameDefine::PLAYER_HIGH_POS)) SetState(State::FLOATED);
      break;
    case State::DIVING:
      if (IsReachedDestinationHeight(GameDefine::PLAYER_LOW_POS)) SetState(State::DIVED);
      break;
  }
  // Sampled in every state and after the switch, so a reading first counts in the next frame's
  // jump test.
  TakeSample();
}

// Compares the mean, not single readings: 0.2, 0.9 and 0.4 give 0.5. The empty check avoids a
// division by zero on the first frame.
bool SubmarineEngine::IsJumped() const {
  if (acceleration_strage.empty()) return false;
  const float sum = std::accumulate(acceleration_strage.begin(), acceleration_strage.end(), 0.0f);
  return sum / static_cast<float>(acceleration_strage.size()) < GetFloatingLimit();
}

float SubmarineEngine::GetFloatingLimit() const {
  switch (Condition::jump_sensitivity) {
    case 1:
      return GameDefine::JUMPIMG_LOW_GRAVITY_NORMAL;
    case 2:
      return GameDefine::JUMPIMG_LOW_GRAVITY_SENSITIVE;
    default:
      return GameDefine::JUMPIMG_LOW_GRAVITY_STATIC;
  }
}

// Each step covers a share of the remaining distance: with a share of 0.1 and 10 units to go, it
// moves 1. The cap at 1 keeps a long frame from overshooting.
bool SubmarineEngine::IsReachedDestinationHeight(float height) {
  const glm::vec3 position = object()->Position();
  const glm::vec3 target(position.x, height, position.z);
  const float step = std::fmin(1.0f, GameDefine::UP_DOWN_SPEED * world().delta_time());
  const glm::vec3 moved = position + (target - position) * step;
  if (std::fabs(moved.y - height) < GameDefine::UP_DOWN_ROUNDING_LIMIT) {
    object()->SetPosition(target);
    return true;
  }
  object()->SetPosition(moved);
  return false;
}

const char* SubmarineEngine::StateName(State s) {
  switch (s) {
    case State::FLOATED:
      return "FLOATED";
    case State::DIVED:
      return "DIVED";
    case State::FLOATING:
      return "FLOATING";
    case State::DIVING:
      return "DIVING";
  }
  return "UNKNOWN";
}

// Runs beside the ascent, which OnFrame continues during the wait.
engine::Sequence SubmarineEngine::WaitForSplash() {
  co_await engine::Seconds{0.5f};
  object()->SendMessage("GenerateSplash");
}

void SubmarineEngine::SetState(State next) {
  state = next;
  world().events().Emit("submarine", {{"state", StateName(next)}, {"y", object()->Position().y}});
}

void SubmarineEngine::TakeSample() {
  acceleration_strage.push_back(glm::length(world().input().state().acceleration));
  if (static_cast<int>(acceleration_strage.size()) > kSampleCount) {
    acceleration_strage.erase(acceleration_strage.begin());
  }
}
