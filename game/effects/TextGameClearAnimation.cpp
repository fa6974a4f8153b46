/*
 * Starts a single tween of width and height together, which passes half size at 0.7 s.
 */
#include "game/effects/TextGameClearAnimation.h"

#include "engine/world.h"

void TextGameClearAnimation::OnSceneStart() {
  engine::TweenSpec tween;
  tween.property = engine::TweenProperty::ScaleXY;
  tween.from = 0.0f;
  tween.to = 1.0f;
  tween.duration = 1.4f;
  tween.ease = engine::Ease::InOutCubic;
  world().Animate(object(), tween);
}
