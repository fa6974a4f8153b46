#pragma once

#include <string>
#include <vector>

#include "app/autoplay/tactic.h"

namespace autoplay {

// In the menu: sets the plan's settings on their pages, paging with the
// arrows, and starts the game or the practice.
class MenuTactic : public Tactic {
 public:
  void Begin(Context& context) override;
  void Act(Context& context) override;
  double LongestWait(Context&) const override { return 15.0; }
  std::string Waiting() const override;

 private:
  struct Step {
    enum class Kind { kChoose, kToggle, kPress };
    Kind kind;
    std::string button;
    bool on = true;  // for a toggle: the look wanted
  };
  static std::vector<Step> StepsFor(const Plan& plan);
  // True when the step needs no (more) tapping.
  bool Done(Context& context, const Step& step) const;
  // Pages toward a button that is beside the screen.
  void PageToward(Context& context, const std::string& button);

  std::vector<Step> steps_;
  std::size_t current_ = 0;
  bool pressed_ = false;
};

}  // namespace autoplay
