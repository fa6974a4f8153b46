#pragma once

#include <string>

#include "app/autoplay/tactic.h"

namespace autoplay {

// In the answer scene: starts the walkthrough, follows every creature's walk
// to its end, judges as the plan says, and leaves for the menu or the same
// stage again (showing the walkthrough once more first when the plan asks).
class AnswerTactic : public Tactic {
 public:
  void Begin(Context& context) override;
  void Act(Context& context) override;
  double LongestWait(Context&) const override { return 150.0; }
  std::string Waiting() const override { return waiting_; }

 private:
  void Leave(Context& context);

  bool seen_ruin_ = false;
  bool left_ = false;
  std::string waiting_;
};

}  // namespace autoplay
