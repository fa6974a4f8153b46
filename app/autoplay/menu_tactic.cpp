/*
 * Turns the plan into a list of button steps and works through it one tap at a time. Begin counts
 * a game just come back from, then either marks the plan finished or builds the list afresh. Each
 * Act skips the settings that already look right, then tries to tap the first remaining button, or
 * pages toward it when no tap begins. The last step starts play, and from then on Act does nothing
 * until the next Begin.
 */
#include "app/autoplay/menu_tactic.h"

namespace autoplay {

namespace {

const char* SizeButton(Plan::Size size) {
  switch (size) {
    case Plan::Size::EASY:
      return "Stage_EASY";
    case Plan::Size::NORMAL:
      return "Stage_NORMAL";
    case Plan::Size::HARD:
      return "Stage_HARD";
  }
  return "";
}

const char* SensitivityButton(Plan::Sensitivity sensitivity) {
  switch (sensitivity) {
    case Plan::Sensitivity::GOGGLE:
      return "Sensitivity_GOGGLE";
    case Plan::Sensitivity::HAND_HELD:
      return "Sensitivity_HAND_HELD";
    case Plan::Sensitivity::HANDICAP:
      return "Sensitivity_HANDICAP";
  }
  return "";
}

}  // namespace

std::vector<MenuTactic::Step> MenuTactic::StepsFor(const Plan& plan) {
  using Kind = Step::Kind;
  std::vector<Step> steps;
  // In the order of the pages, so that the player pages through once.
  if (plan.size) steps.push_back({Kind::kChoose, SizeButton(*plan.size)});
  if (plan.time) steps.push_back({Kind::kChoose, "Time_" + std::to_string(*plan.time)});
  if (plan.extra) steps.push_back({Kind::kChoose, "Additional_" + std::to_string(*plan.extra)});
  if (plan.challenge) steps.push_back({Kind::kToggle, "ChallengeCardButton", *plan.challenge});
  if (plan.hint) steps.push_back({Kind::kToggle, "HintCardButton", *plan.hint});
  if (plan.sensitivity) steps.push_back({Kind::kChoose, SensitivityButton(*plan.sensitivity)});
  steps.push_back({Kind::kPress, plan.practice ? "PracticeButton" : "StartButton"});
  return steps;
}

void MenuTactic::Begin(Context& context) {
  Progress& progress = context.progress();
  // Clearing in_game here keeps one game from being counted twice when the menu comes up again.
  if (progress.in_game) {
    progress.in_game = false;
    ++progress.games;
  }
  if (progress.games >= context.plan().games) {
    progress.finished = true;
    return;
  }
  steps_ = StepsFor(context.plan());
  current_ = 0;
  pressed_ = false;
  // The phone is in the hand, its screen toward the player.
  context.head().Aim(Head::Looking(0.0f, -60.0f));
}

bool MenuTactic::Done(Context& context, const Step& step) const {
  switch (step.kind) {
    case Step::Kind::kChoose:
      return context.senses().LooksChosen(step.button);
    case Step::Kind::kToggle:
      // LooksChosen is also false for a button that is not on show, so without the first test a
      // toggle wanted off would pass as done while its page is hidden.
      return context.senses().Visible(step.button) != nullptr &&
             context.senses().LooksChosen(step.button) == step.on;
    case Step::Kind::kPress:
      return pressed_;
  }
  return true;
}

void MenuTactic::Act(Context& context) {
  if (context.progress().finished || pressed_ || !context.senses().ScreenClear()) return;
  // A tap on a setting does not advance current_; its changed look on a later frame does.
  while (current_ < steps_.size() && steps_[current_].kind != Step::Kind::kPress &&
         Done(context, steps_[current_]))
    ++current_;
  if (current_ >= steps_.size()) return;
  const Step& step = steps_[current_];
  if (context.TryTap(step.button)) {
    if (step.kind == Step::Kind::kPress) {
      pressed_ = true;
      Progress& progress = context.progress();
      progress.in_game = true;
      progress.judged_yes = false;
      progress.reset_done = false;
    }
    return;
  }
  PageToward(context, step.button);
}

void MenuTactic::PageToward(Context& context, const std::string& button) {
  auto rect = context.senses().ButtonRect(button);
  if (!rect) return;
  const float centre = rect->min.x + 0.5f * rect->size.x;
  const float width = static_cast<float>(context.senses().world().screen_size().x);
  // A centre on the screen needs no paging: the button may still be sliding or the finger busy,
  // and a later frame tries again.
  if (centre > width)
    context.TryTap("arrow_right");
  else if (centre < 0.0f)
    context.TryTap("arrow_left");
}

std::string MenuTactic::Waiting() const {
  if (current_ < steps_.size()) return "the menu's button " + steps_[current_].button;
  return "the menu to start the game";
}

}  // namespace autoplay
