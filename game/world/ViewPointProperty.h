#pragma once

#include "engine/behaviour.h"

// A numbered view point of the ruin: the place a window of the room leads to.
class ViewPointProperty : public engine::Behaviour {
 public:
  // From 1; -1 until set up.
  int view_number = -1;
  // The number label, hidden in the template; only the answer scene shows it.
  engine::Object* text_object = nullptr;

  void SetUp(int requested_view_number, bool is_answer);
  bool IsDestination(int requested_view_number) const;
};
