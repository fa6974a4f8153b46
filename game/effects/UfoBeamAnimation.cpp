/*
 * Starts a single tween of the x scale alone, which passes normal width at 1.5 s.
 */
#include "game/effects/UfoBeamAnimation.h"

#include "engine/world.h"

void UfoBeamAnimation::OnSceneStart() {
  engine::TweenSpec tween;
  tween.property = engine::TweenProperty::ScaleX;
  tween.from = 0.0f;
  tween.to = 2.0f;
  tween.duration = 3.0f;
  tween.ease = engine::Ease::InOutQuad;
  world().Animate(object(), tween);
}
