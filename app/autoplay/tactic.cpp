/*
 * Decides when a button may be tapped, by comparing its place in consecutive frames, and logs what
 * the player did. A button has to be tappable in two frames in a row, moving less than half a
 * pixel, before a tap begins.
 */
#include "app/autoplay/tactic.h"

#include <string>

namespace autoplay {

bool Context::CanTap(std::string_view name) {
  auto rect = senses_.TappableRect(name);
  const long long frame = senses_.world().frame_count();
  if (!rect) {
    if (auto it = seen_.find(name); it != seen_.end()) seen_.erase(it);
    return false;
  }
  const glm::vec2 centre = rect->min + 0.5f * rect->size;
  auto it = seen_.find(name);
  if (it == seen_.end()) {
    seen_.emplace(std::string(name), Seen{centre, frame, false});
    return false;
  }
  // A second question in the same frame gets the stored answer, since the entry no longer holds
  // the frame before.
  if (it->second.frame == frame) return it->second.still;
  // Still where it was in the frame before: the button is not sliding.
  const bool still =
      it->second.frame == frame - 1 && glm::length(centre - it->second.centre) < 0.5f;
  it->second = Seen{centre, frame, still};
  return still;
}

bool Context::TryTap(std::string_view name) {
  const bool ready = !finger_.busy() && now() >= next_tap_;
  // CanTap comes first so that the button's place is tracked even while the finger is busy or
  // pausing.
  if (!CanTap(name) || !ready) return false;
  auto rect = senses_.TappableRect(name);
  finger_.Tap(rect->min + 0.5f * rect->size);
  next_tap_ = now() + kTapPause;
  Note("tap", {{"button", std::string(name)}});
  return true;
}

void Context::Note(std::string_view what, nlohmann::json fields) {
  fields["what"] = std::string(what);
  senses_.world().events().Emit("autoplay", fields);
}

}  // namespace autoplay
