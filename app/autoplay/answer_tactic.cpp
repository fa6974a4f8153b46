/*
 * Works through the answer scene with at most one tap per call. Act tries the buttons in a fixed
 * order and returns after the first tap that succeeds; when none does, Leave chooses the way out,
 * and left_ then keeps the tactic quiet until the next Begin.
 */
#include "app/autoplay/answer_tactic.h"

namespace autoplay {

void AnswerTactic::Begin(Context& context) {
  seen_ruin_ = false;
  left_ = false;
  waiting_ = "the answer's opening";
  // The phone lies on the table beside the tiles.
  context.head().Aim(Head::Looking(0.0f, -89.0f));
}

void AnswerTactic::Act(Context& context) {
  if (left_ || !context.senses().ScreenClear()) return;
  if (!seen_ruin_) {
    // The ruin as seen from above: the same stage looks the same.
    context.Note("ruin", {{"layout", context.senses().LayoutFingerprint("Answer/")}});
    seen_ruin_ = true;
  }
  if (context.TryTap("OpeningStartButton")) return;
  if (context.TryTap("NextLapaButton")) {
    waiting_ = "the next creature";
    return;
  }
  if (context.TryTap("StartButton")) {
    waiting_ = "the creature's walk to end";
    return;
  }
  const bool yes = context.plan().answer_yes;
  if (context.TryTap(yes ? "BtnYes" : "BtnNo")) {
    Progress& progress = context.progress();
    // judged_yes outlives a reset, so judging the same game again after the second walkthrough
    // adds no second success.
    if (yes && !progress.judged_yes) ++progress.successes;
    if (yes) progress.judged_yes = true;
    waiting_ = "the end of the answer";
    return;
  }
  Leave(context);
}

void AnswerTactic::Leave(Context& context) {
  // The end buttons come up together.
  if (!context.CanTap("BackToMenuButton")) return;
  Progress& progress = context.progress();
  const Plan& plan = context.plan();
  if (plan.reset && !progress.reset_done) {
    if (context.TryTap("ResetButton")) {
      progress.reset_done = true;
      left_ = true;
    }
    return;
  }
  // With games = 3, the counts 0 and 1 play again and 2 falls through to the menu button, which
  // does not raise the count here.
  if (plan.again && progress.games + 1 < plan.games) {
    if (context.TryTap("PlayAgainButton")) {
      ++progress.games;
      progress.judged_yes = false;
      progress.reset_done = false;
      left_ = true;
    }
    return;
  }
  if (context.TryTap("BackToMenuButton")) left_ = true;
}

}  // namespace autoplay
