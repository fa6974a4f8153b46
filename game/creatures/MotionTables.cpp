/*
 * Holds the creatures' motions as tables built on first use and plays them one step at a time.
 * StartStep() turns a step's entries into tweens that start together and returns the wait, which
 * the caller must let pass before starting the next step. A wait can be shorter than its step's
 * tweens, so neighbouring steps may overlap.
 */
#include "game/creatures/MotionTables.h"

#include "engine/random.h"
#include "engine/world.h"

namespace motion {

namespace {

using engine::Ease;
using P = engine::TweenProperty;

constexpr float kShortestRest = 0.1f;
constexpr float kLongestRest = 1.0f;

Animation Scale(float to, float duration, Ease ease) {
  return {P::ScaleY, From::Zero, to, duration, ease};
}
Animation Rise(float above, float duration, Ease ease) {
  return {P::LocalY, From::Height, above, duration, ease};
}
Animation Spin(float degrees, float duration, Ease ease) {
  return {P::RotationY, From::Yaw, degrees, duration, ease};
}
Step Rest(std::vector<Animation> animations) {
  return {std::move(animations), 0.0f, true};
}

}  // namespace

const Table& Jump() {
  // The fall takes 0.4 s but its step waits only 0.2 s, so the 0.2 s landing squash begins in
  // mid-air and ends just as the fall does.
  static const Table table = {
      {{Scale(0.8f, 0.2f, Ease::OutCirc)}, 0.2f},
      {{Scale(1.2f, 0.3f, Ease::OutCirc), Rise(1.0f, 0.3f, Ease::OutCirc)}, 0.6f},
      {{Rise(0.0f, 0.4f, Ease::InCirc)}, 0.2f},
      {{Scale(0.9f, 0.2f, Ease::InOutCirc)}, 0.2f},
      Rest({Scale(1.0f, 0.3f, Ease::InOutCirc)}),
  };
  return table;
}

const Table& RollingJump() {
  // The turn is added to the yaw passed to StartStep, so the creature lands facing the way it took
  // off.
  static const Table table = {
      {{Scale(0.7f, 0.4f, Ease::OutCirc)}, 0.6f},
      {{Scale(1.2f, 0.3f, Ease::OutCirc), Rise(2.0f, 0.3f, Ease::OutCirc),
        Spin(360.0f, 0.6f, Ease::OutCirc)},
       0.6f},
      {{Rise(0.0f, 0.5f, Ease::InCirc)}, 0.3f},
      {{Scale(0.9f, 0.2f, Ease::InOutCirc)}, 0.2f},
      Rest({Scale(1.0f, 0.3f, Ease::InOutCirc)}),
  };
  return table;
}

const Table& Breath() {
  // Each wait equals its tween's duration, so the scalings run end to end; a round lasts 7 s.
  static const Table table = {
      {{Scale(0.9f, 1.4f, Ease::OutCirc)}, 1.4f},
      {{Scale(1.1f, 2.4f, Ease::InOutBounce)}, 2.4f},
      {{Scale(0.9f, 1.4f, Ease::OutCirc)}, 1.4f},
      {{Scale(1.1f, 1.8f, Ease::InOutCirc)}, 1.8f},
  };
  return table;
}

const Table& Hop() {
  // A round lasts 1.3 s plus the random rest, so 1.4 to 2.3 s.
  static const Table table = {
      {{Scale(0.8f, 0.2f, Ease::OutCirc)}, 0.2f},
      {{Scale(1.2f, 0.3f, Ease::OutCirc), Rise(2.0f, 0.3f, Ease::OutCirc)}, 0.6f},
      {{Rise(0.0f, 0.5f, Ease::InCirc)}, 0.3f},
      {{Scale(0.9f, 0.2f, Ease::InOutCirc)}, 0.2f},
      Rest({Scale(1.0f, 0.3f, Ease::InOutCirc)}),
  };
  return table;
}

float StartStep(engine::Object& object, const Step& step, float rest_height, float yaw) {
  for (const Animation& a : step.animations) {
    // With a rest height of 1.5, a rise of 2 aims for 3.5; with a yaw of 90, a spin of 360 aims
    // for 450.
    float to = a.to;
    if (a.from == From::Height) to += rest_height;
    if (a.from == From::Yaw) to += yaw;
    engine::TweenSpec tween;
    tween.property = a.property;
    tween.to = to;
    tween.duration = a.duration;
    tween.ease = a.ease;
    object.world().Animate(&object, tween);
  }
  if (step.random_wait) return engine::Random::Range(kShortestRest, kLongestRest);
  return step.wait;
}

}  // namespace motion
