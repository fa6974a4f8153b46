#pragma once

#include "engine/behaviour.h"

// A page arrow of the menu. It shows at local y -300 and hides below the view
// at -450; it bounces into view when its page move is possible.
class ArrowController : public engine::Behaviour {
 public:
  static constexpr float kShownY = -300.0f;
  static constexpr float kHiddenY = -450.0f;

  void OnSceneStart() override;
  const engine::MessageTable* Messages() const override;

  // True: drop out and come back into view; false: hide.
  void Bounce(bool is_showup);
  void Hide();
  void Show();

 private:
  engine::Sequence BounceAnimation();
  void SlideTo(float y, float seconds);
  engine::SequenceId bounce_ = 0;
};
