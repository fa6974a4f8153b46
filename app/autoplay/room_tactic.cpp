/*
 * Steers the player through the room, each frame taking the first case that applies. While a
 * guidance page shows, the head looks down at the phone and the next buttons are tried; while the
 * screen is covered or fading, the head is left as it is; after that the head is aimed at the
 * chosen window on every frame. ChooseWindow keeps its choice until Begin clears it or the window
 * is gone, and waiting_ records which case held.
 */
#include "app/autoplay/room_tactic.h"

#include <charconv>
#include <vector>

#include "engine/world.h"

namespace autoplay {

namespace {

const char* const kPages[] = {"PageGenerating", "PageChallenge", "PageHint", "PageVisoro"};
const char* const kNextButtons[] = {"ChallengeNextButton", "HintNextButton"};

// The number painted on a window, or 0.
int WindowNumber(const engine::Object& window) {
  engine::Object* number = window.FindChild("number");
  const auto* label = number ? number->Get<engine::Text3D>() : nullptr;
  if (!label) return 0;
  int n = 0;
  // Text that does not start with a number leaves n at 0.
  std::from_chars(label->text.data(), label->text.data() + label->text.size(), n);
  return n;
}

}  // namespace

void RoomTactic::Begin(Context&) {
  guided_ = false;
  chosen_ = -1;
  waiting_ = "the room's first sight";
}

bool RoomTactic::PageShown(Context& context) const {
  for (const char* page : kPages)
    if (context.senses().Visible(page)) return true;
  return false;
}

engine::Object* RoomTactic::ChooseWindow(Context& context) {
  std::vector<engine::Object*> windows = context.senses().world().FindAllWithTag("ViewTarget");
  if (windows.empty()) return nullptr;
  // Returning the window already chosen keeps the gaze from wandering and extra_choices from being
  // counted again on each frame.
  for (engine::Object* w : windows)
    if (w->id() == chosen_) return w;
  engine::Object* choice = windows.front();
  if (windows.size() > 1) {
    // Every extra look takes the next window in turn.
    Progress& progress = context.progress();
    // Window numbers start at 1: with three windows and 4 earlier choices, 4 % 3 + 1 asks for
    // number 2. If no window bears that number, the first one found stays the choice.
    const int wanted = progress.extra_choices % static_cast<int>(windows.size()) + 1;
    ++progress.extra_choices;
    for (engine::Object* w : windows)
      if (WindowNumber(*w) == wanted) choice = w;
  }
  chosen_ = choice->id();
  context.Note("window",
               {{"number", WindowNumber(*choice)}, {"offered", static_cast<int>(windows.size())}});
  return choice;
}

void RoomTactic::Act(Context& context) {
  if (PageShown(context)) {
    // Until the goggle is on, the phone is in the hand.
    guided_ = true;
    waiting_ = "the room's guidance pages";
    context.head().Aim(Head::Looking(0.0f, -60.0f));
    for (const char* button : kNextButtons)
      if (context.TryTap(button)) return;
    return;
  }
  if (!context.senses().ScreenClear()) {
    waiting_ = "the room's screen to clear";
    return;
  }
  engine::Object* eye = context.senses().Visible("Main Camera");
  engine::Object* window = ChooseWindow(context);
  if (!eye || !window) {
    waiting_ = "a window to look at";
    return;
  }
  waiting_ = "the window to open";
  Head& head = context.head();
  head.Aim(Head::Facing(eye->Position(), window->Position(), head.rotation()));
}

}  // namespace autoplay
