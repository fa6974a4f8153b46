/*
 * Works through the queue of fade steps from the front, keeping progress in `cover_` and `held_`
 * between frames.
 */
#include "engine/screen_fade.h"

#include <algorithm>

namespace engine {

void ScreenFade::Tick(float delta_time, const std::function<void(int)>& load) {
  while (!steps_.empty()) {
    // A copy, because the load step is popped before its scene is used; `load` may then queue or
    // clear steps itself.
    Step step = steps_.front();
    switch (step.kind) {
      case Kind::Load:
        // A load takes no time: it follows the cover that ended this frame.
        steps_.pop_front();
        load(step.scene);
        return;
      case Kind::Cover:
        // A 0.5-second cover with 0.1-second frames adds 0.2 a frame.
        cover_ = step.seconds > 0.0f ? std::min(1.0f, cover_ + delta_time / step.seconds) : 1.0f;
        if (cover_ < 1.0f - 1e-5f) return;
        cover_ = 1.0f;
        steps_.pop_front();
        if (!steps_.empty() && steps_.front().kind == Kind::Load) continue;
        return;
      case Kind::Hold:
        held_ += delta_time;
        if (held_ < step.seconds - 1e-5f) return;
        held_ = 0.0f;
        steps_.pop_front();
        return;
      case Kind::Uncover:
        cover_ = step.seconds > 0.0f ? std::max(0.0f, cover_ - delta_time / step.seconds) : 0.0f;
        if (cover_ > 1e-5f) return;
        cover_ = 0.0f;
        steps_.pop_front();
        return;
    }
  }
}

}  // namespace engine
