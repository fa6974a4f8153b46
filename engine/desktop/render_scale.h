#pragma once

namespace engine::desktop {

// The three-dimensional views can be drawn at a share of the window's
// resolution (on each axis) and brought up to it with linear filtering; the
// overlay and the texts on it stay at the window's full resolution.
inline constexpr float kMinRenderScale = 0.5f;
inline constexpr float kMaxRenderScale = 1.0f;
// The steps the automatic scale moves in: a target changes size only on a
// step, not a little every frame.
inline constexpr float kRenderScaleStep = 0.05f;

// Holds the frame rate by the render scale: lowers the scale as soon as
// frames take clearly longer than their budget (to where their time, told
// by the last two scales apart into a part that goes with the pixels and
// one that does not, fits it), and tries one step up after
// a while of frames within it, unless the step's pixels alone would make
// them too slow. A step up that turns out too slow makes the next try wait
// twice as long, so that the scale does not swing between two steps; a step
// up that holds makes the wait short again.
class RenderScaleGovernor {
 public:
  float scale() const { return scale_; }
  // One frame that took `seconds`, of a budget of `budget` seconds (the
  // time of one frame at the target frame rate).
  void Frame(double seconds, double budget);

  // Frames of a new scale before it is judged.
  static constexpr int kSettleFrames = 20;
  // Frames within the budget before the first try of a step up.
  static constexpr int kFirstTryFrames = 120;
  static constexpr int kLongestTryFrames = 1920;

 private:
  void Change(float scale);
  // The scale whose frames would fit `budget`.
  double Wanted(double budget) const;

  float scale_ = kMaxRenderScale;
  double average_ = 0.0;  // seconds a frame, smoothed
  int frames_ = 0;        // since the last change
  int try_after_ = kFirstTryFrames;
  bool trying_up_ = false;  // the last change was a step up not yet proven
  // The scale before the last change, and its frames' settled average (-1
  // when they had not settled).
  float left_scale_ = kMaxRenderScale;
  double left_average_ = -1.0;
};

}  // namespace engine::desktop
