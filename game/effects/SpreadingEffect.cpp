/*
 * Starts a width and height tween from an explicit 0 on each enabling, whatever scale the last one
 * left.
 */
#include "game/effects/SpreadingEffect.h"

#include "engine/world.h"

void SpreadingEffect::OnEnable() {
  engine::TweenSpec tween;
  tween.property = engine::TweenProperty::ScaleXY;
  tween.from = 0.0f;
  tween.to = 1.01f;
  tween.duration = 0.15f;
  tween.ease = engine::Ease::OutCirc;
  world().Animate(object(), tween);
}
