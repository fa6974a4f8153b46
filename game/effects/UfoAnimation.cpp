/*
 * Starts a single tween of the local height, which passes 0 halfway through, at 0.6 s.
 */
#include "game/effects/UfoAnimation.h"

#include "engine/world.h"

void UfoAnimation::OnSceneStart() {
  engine::TweenSpec tween;
  tween.property = engine::TweenProperty::LocalY;
  tween.from = -600.0f;
  tween.to = 600.0f;
  tween.duration = 1.2f;
  tween.ease = engine::Ease::InOutQuad;
  world().Animate(object(), tween);
}
