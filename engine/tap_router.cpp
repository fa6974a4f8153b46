/*
 * Turns a pointer press and release into a click on an overlay button. A press keeps the button
 * under the pointer in pressed_; a release clicks it only when the pointer is over that same
 * button and the dispatcher is enabled.
 */
#include "engine/tap_router.h"

#include "engine/components.h"
#include "engine/event_log.h"
#include "engine/input.h"
#include "engine/ui_layout.h"

namespace engine {

TapRouter::TapRouter(const std::vector<std::unique_ptr<Object>>& objects, const UiLayout& layout,
                     EventLog& events, FailureReporter report)
    : objects_(objects), layout_(layout), events_(events), report_(std::move(report)) {}

TapDispatcher* TapRouter::dispatcher() const {
  for (auto& o : objects_)
    if (o->ActiveInHierarchy())
      if (auto* d = o->Get<TapDispatcher>()) return d;
  return nullptr;
}

void TapRouter::Forget(const Button* button) {
  if (!button || button == pressed_) pressed_ = nullptr;
}

void TapRouter::Route(const InputState& in) {
  if (!in.pointer_pressed && !in.pointer_released) return;
  TapDispatcher* taps = dispatcher();
  bool live = taps && taps->enabled;
  // Handled before the release, so a press and release in one frame can still click.
  if (in.pointer_pressed) pressed_ = live ? layout_.ButtonAt(in.pointer_position) : nullptr;
  if (!in.pointer_released) return;
  Button* pressed = pressed_;
  // Cleared ahead of the returns below and of on_click, so one press gives at most one click.
  pressed_ = nullptr;
  if (!live || !pressed) return;
  Button* button = layout_.ButtonAt(in.pointer_position);
  if (button != pressed) return;
  events_.Emit("tap", {{"object", button->object()->name()}});
  if (!button->on_click) return;
  try {
    button->on_click();
  } catch (...) {
    report_("button '" + button->object()->name() + "' on_click");
  }
}

}  // namespace engine
