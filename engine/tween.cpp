/*
 * Animates single object properties over time. Start queues an animation, and Update advances it,
 * eases the normalised time through Evaluate and writes the result with WriteProperty. Entries
 * that end or are replaced are first marked dead and erased later, so indices stay steady during a
 * pass. Running entries hold plain object pointers, so Forget has to be called before an object
 * goes away.
 */
#include "engine/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/object.h"

namespace engine {

// Four arcs of the same parabola, shifted in time and raised so that they meet at 1. The first
// reaches 1 at t = 1/d; the second dips to 0.75 at 1.5/d and is back at 1 at 2/d.
static float OutBounce(float t) {
  const float n = 7.5625f, d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float Evaluate(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic:
      return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
    case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
      return t < 0.5f ? (1.0f - std::sqrt(1.0f - std::pow(2.0f * t, 2.0f))) / 2.0f
                      : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) / 2.0f;
    case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                      : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
  }
  return t;
}

float ReadProperty(const Object& o, TweenProperty property) {
  switch (property) {
    case TweenProperty::LocalX: return o.LocalPosition().x;
    case TweenProperty::LocalY: return o.LocalPosition().y;
    case TweenProperty::ScaleX:
    // The uniform scale is read from x alone; writing it sets x and y and keeps z.
    case TweenProperty::ScaleXY: return o.LocalScale().x;
    case TweenProperty::ScaleY: return o.LocalScale().y;
    case TweenProperty::RotationY: return o.LocalEulerAngles().y;
  }
  return 0.0f;
}

void WriteProperty(Object& o, TweenProperty property, float v) {
  glm::vec3 p = o.LocalPosition();
  glm::vec3 s = o.LocalScale();
  switch (property) {
    case TweenProperty::LocalX: o.SetLocalPosition({v, p.y, p.z}); break;
    case TweenProperty::LocalY: o.SetLocalPosition({p.x, v, p.z}); break;
    case TweenProperty::ScaleX: o.SetLocalScale({v, s.y, s.z}); break;
    case TweenProperty::ScaleY: o.SetLocalScale({s.x, v, s.z}); break;
    case TweenProperty::ScaleXY: o.SetLocalScale({v, v, s.z}); break;
    case TweenProperty::RotationY: {
      glm::vec3 e = o.LocalEulerAngles();
      o.SetLocalEulerAngles({e.x, v, e.z});
      break;
    }
  }
}

// A replaced animation is dropped without its on_complete being called. Only the identical
// property counts as a match, so ScaleX and ScaleXY can run side by side.
void Tweens::Start(Object& object, const TweenSpec& tween, long long frame) {
  for (auto& r : running_)
    if (r.object == &object && r.tween.property == tween.property) r.dead = true;
  // Applied at once, so the object already shows its start value during the delay.
  if (tween.from) WriteProperty(object, tween.property, *tween.from);
  running_.push_back({&object, tween, 0.0f, 0.0f, false, frame, false});
}

void Tweens::Update(float delta_time, long long frame) {
  std::vector<std::function<void()>> finished;
  std::size_t count = running_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Running& r = running_[i];
    if (r.dead || frame <= r.made_frame) continue;
    r.elapsed += delta_time;
    if (r.elapsed < r.tween.delay) continue;
    if (!r.began) {
      r.began = true;
      r.start = r.tween.from ? *r.tween.from : ReadProperty(*r.object, r.tween.property);
    }
    // With delay 0.5, duration 2 and elapsed 1.5, t is 0.5. A duration of 0 or less jumps straight
    // to the end, which also avoids dividing by zero.
    float t = r.tween.duration > 0.0f ? (r.elapsed - r.tween.delay) / r.tween.duration : 1.0f;
    // Summed frame times may fall just short of the end; without this the animation would need
    // another frame to finish.
    if (t >= 1.0f - 1e-6f) t = 1.0f;
    float v = r.start + (r.tween.to - r.start) * Evaluate(r.tween.ease, t);
    // Lands exactly on the target, free of rounding in the interpolation.
    if (t >= 1.0f) v = r.tween.to;
    WriteProperty(*r.object, r.tween.property, v);
    if (t >= 1.0f) {
      r.dead = true;
      if (r.tween.on_complete) finished.push_back(r.tween.on_complete);
    }
  }
  std::erase_if(running_, [](const Running& r) { return r.dead; });
  // Callbacks run as copies after the loop and the erase, so they may call Start or Forget, which
  // change running_, without upsetting the pass.
  for (auto& f : finished) f();
}

void Tweens::Forget(const Object* object) {
  for (auto& r : running_)
    if (r.object == object) r.dead = true;
  std::erase_if(running_, [](const Running& r) { return r.dead; });
}

// An animation still waiting out its delay counts as running.
bool Tweens::IsRunning(const Object* object, TweenProperty property) const {
  for (auto& r : running_)
    if (!r.dead && r.object == object && r.tween.property == property) return true;
  return false;
}

}  // namespace engine
