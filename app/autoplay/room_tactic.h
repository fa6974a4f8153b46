#pragma once

#include <string>

#include "app/autoplay/tactic.h"

namespace engine {
class Object;
}

namespace autoplay {

// In the room: taps through the guidance pages with the phone in the hand,
// then, wearing the goggle, turns the head to the offered window (in the
// extra-look phase a window of its choice) and keeps looking until it opens.
class RoomTactic : public Tactic {
 public:
  void Begin(Context& context) override;
  void Act(Context& context) override;
  double LongestWait(Context&) const override { return guided_ ? 45.0 : 15.0; }
  std::string Waiting() const override { return waiting_; }

 private:
  bool PageShown(Context& context) const;
  engine::Object* ChooseWindow(Context& context);

  bool guided_ = false;
  int chosen_ = -1;  // the object id of the window looked at
  std::string waiting_;
};

}  // namespace autoplay
