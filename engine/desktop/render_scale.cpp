#include "engine/desktop/render_scale.h"

#include <algorithm>
#include <cmath>

namespace engine::desktop {

namespace {

// Too slow above this share of the budget; room below the second.
constexpr double kSlow = 1.15;
constexpr double kWithin = 1.02;
// A step down that took less than this share off the frames' time says
// too little about the part that does not shrink with the scale.
constexpr double kClearDrop = 0.1;
// How much of a frame's time a new one adds to the average.
constexpr double kSmoothing = 0.15;

float OnStep(float scale) {
  const float steps = std::round((scale - kMinRenderScale) / kRenderScaleStep);
  return std::clamp(kMinRenderScale + steps * kRenderScaleStep, kMinRenderScale, kMaxRenderScale);
}

}  // namespace

void RenderScaleGovernor::Change(float scale) {
  left_scale_ = scale_;
  left_average_ = frames_ >= kSettleFrames ? average_ : -1.0;
  scale_ = scale;
  frames_ = 0;
  average_ = 0.0;
}

double RenderScaleGovernor::Wanted(double budget) const {
  // The time goes with the pixels, the square of the scale...
  double wanted = scale_ * std::sqrt(budget / average_);
  // ...over a part that does not shrink (the passes at the window's size,
  // the game's own work): told apart by the times at the scale the last
  // step down left and at this one, when the step took a clear share off
  // and was not long ago (the load may have changed since).
  const double s1 = left_scale_, s2 = scale_;
  if (left_average_ > 0.0 && s1 > s2 && frames_ < kFirstTryFrames &&
      left_average_ - average_ > kClearDrop * left_average_) {
    const double per_pixels = (left_average_ - average_) / (s1 * s1 - s2 * s2);
    const double fixed = average_ - per_pixels * s2 * s2;
    wanted = std::min(wanted, std::sqrt(std::max(0.0, budget - fixed) / per_pixels));
  }
  return wanted;
}

void RenderScaleGovernor::Frame(double seconds, double budget) {
  if (!(seconds >= 0.0) || !(budget > 0.0)) return;
  ++frames_;
  average_ = frames_ == 1 ? seconds : average_ + (seconds - average_) * kSmoothing;
  if (frames_ < kSettleFrames) return;
  if (average_ > budget * kSlow) {
    if (scale_ <= kMinRenderScale) return;
    if (trying_up_) try_after_ = std::min(try_after_ * 2, kLongestTryFrames);
    trying_up_ = false;
    const double wanted = Wanted(budget);
    const float lower = std::min(scale_ - kRenderScaleStep, static_cast<float>(wanted));
    Change(std::max(kMinRenderScale, OnStep(lower)));
    return;
  }
  if (average_ > budget * kWithin) return;
  if (trying_up_ && frames_ >= try_after_) {
    // The step up held: the next one may come soon.
    trying_up_ = false;
    try_after_ = std::max(kFirstTryFrames, try_after_ / 2);
  }
  if (scale_ >= kMaxRenderScale || frames_ < try_after_) return;
  // A step up whose pixels alone would make the frames too slow is not
  // tried: it would only show as a run of slow frames before coming back.
  const float up = OnStep(scale_ + kRenderScaleStep);
  const double growth = static_cast<double>(up) * up / (static_cast<double>(scale_) * scale_);
  if (average_ * growth > budget * kSlow) return;
  trying_up_ = true;
  Change(up);
}

}  // namespace engine::desktop
