#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace engine {

class Object;

// The standard easing curves of normalised time 0..1.
enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InCirc, OutCirc, InOutCirc,
  InBounce, OutBounce, InOutBounce,
};
float Evaluate(Ease ease, float t);

// The properties an animation can move.
enum class TweenProperty { LocalX, LocalY, ScaleX, ScaleY, ScaleXY, RotationY };

struct TweenSpec {
  TweenProperty property = TweenProperty::LocalX;
  // The start value; without it the animation starts from the current value
  // (read when the motion begins, after the delay).
  std::optional<float> from;
  float to = 0.0f;
  float duration = 1.0f;
  Ease ease = Ease::Linear;
  float delay = 0.0f;
  std::function<void()> on_complete;
};

float ReadProperty(const Object& object, TweenProperty property);
void WriteProperty(Object& object, TweenProperty property, float value);

// The running property animations. A new animation of the same property of
// the same object replaces the running one. Animations start moving in the
// frame after they are made.
class Tweens {
 public:
  void Start(Object& object, const TweenSpec& tween, long long frame);
  void Update(float delta_time, long long frame);
  void Forget(const Object* object);
  bool IsRunning(const Object* object, TweenProperty property) const;
  std::size_t size() const { return running_.size(); }

 private:
  struct Running {
    Object* object;
    TweenSpec tween;
    float elapsed;
    float start;
    bool began;
    long long made_frame;
    bool dead;
  };
  std::vector<Running> running_;
};

}  // namespace engine
