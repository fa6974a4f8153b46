#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/tween.h"

// The creatures' motions as tables of steps: each step starts a few property
// animations of the creature's own object, then waits.
namespace motion {

// What an animation's target is measured from.
enum class From {
  Zero,    // the target as written
  Height,  // the creature's resting height
  Yaw,     // the creature's yaw at the moment the step starts
};

struct Animation {
  engine::TweenProperty property;
  From from;
  float to;
  float duration;
  engine::Ease ease;
};

struct Step {
  std::vector<Animation> animations;
  // Seconds to wait after the step; a step with `random_wait` waits a random
  // time between 0.1 and 1 s instead.
  float wait = 0.0f;
  bool random_wait = false;
};

using Table = std::vector<Step>;

const Table& Jump();
const Table& RollingJump();
const Table& Breath();
// The endless hop of a decorative creature (one round).
const Table& Hop();

// Starts the animations of `step` on `object` and returns the wait after it.
float StartStep(engine::Object& object, const Step& step, float rest_height, float yaw);

}  // namespace motion
