#include "game/menu/ArrowController.h"

#include "engine/world.h"

void ArrowController::OnSceneStart() {
  // Every visit starts with the arrow 200 units below where the scene put it.
  engine::Object* o = object();
  o->SetLocalPosition(o->LocalPosition() + o->LocalRotation() * glm::vec3(0.0f, -200.0f, 0.0f));
}

const engine::MessageTable* ArrowController::Messages() const {
  static const engine::MessageTable table = {
      {"Bounce", engine::Handler(&ArrowController::Bounce)},
      {"Hide", engine::Handler(&ArrowController::Hide)},
      {"Show", engine::Handler(&ArrowController::Show)},
  };
  return &table;
}

void ArrowController::Bounce(bool is_showup) {
  // A new bounce starts over from where the arrow is: an earlier bounce must
  // not bring back an arrow that is now to stay hidden.
  if (bounce_ != 0) StopSequence(bounce_);
  bounce_ = 0;
  if (is_showup) {
    bounce_ = StartSequence(BounceAnimation());
  } else {
    Hide();
  }
}

void ArrowController::Hide() {
  SlideTo(kHiddenY, 0.1f);
}

void ArrowController::Show() {
  SlideTo(kShownY, 0.3f);
}

void ArrowController::SlideTo(float y, float seconds) {
  engine::TweenSpec slide;
  slide.property = engine::TweenProperty::LocalY;
  slide.to = y;
  slide.duration = seconds;
  slide.ease = engine::Ease::OutCirc;
  world().Animate(object(), slide);
}

engine::Sequence ArrowController::BounceAnimation() {
  Hide();
  co_await engine::Seconds{0.1f};
  Show();
}
