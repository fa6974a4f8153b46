// Property animations and their easing curves.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/world.h"

namespace {

using engine::Ease;
using engine::Evaluate;
using engine::Object;
using engine::TweenProperty;
using engine::TweenSpec;
using engine::World;

// Samples the easing curves directly through Evaluate, then runs animations through World::Animate
// and reads the object's local transform back after a counted number of steps. The fixture steps
// frame 0 before a test begins, so n frames after Animate stand for n/60 s of animation time.
// Completion callbacks count into locals of the test, which shows both when an animation ends and
// that it ends once.
constexpr float kFrame = 1.0f / 60.0f;

TEST(EaseTest, EveryCurveRunsFromZeroToOne) {
  // InOutBounce serves as the last enumerator, and the values are taken to run from zero without
  // gaps. A curve added after it is covered only once it becomes the bound here.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    SCOPED_TRACE(i);
    Ease e = static_cast<Ease>(i);
    EXPECT_NEAR(Evaluate(e, 0.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(Evaluate(e, 1.0f), 1.0f, 1e-6f);
    // Times outside 0..1 are held at the ends.
    EXPECT_NEAR(Evaluate(e, -0.5f), 0.0f, 1e-6f);
    EXPECT_NEAR(Evaluate(e, 1.5f), 1.0f, 1e-6f);
  }
}

TEST(EaseTest, CurvesHaveTheirShape) {
  struct Case {
    Ease ease;
    float t;
    float value;
  };
  // The values follow from the usual formulas. InOutCubic at 0.75 is 1 - 4 * 0.25^3 = 0.9375, and
  // InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2. InBounce mirrors OutBounce, 1 - 0.765625 =
  // 0.234375, and InOutBounce at 0.25 is half of InBounce at 0.5.
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.25f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.75f, 0.9375f},
      {Ease::InCirc, 0.6f, 0.2f},
      {Ease::OutCirc, 0.4f, 0.8f},
      {Ease::InOutCirc, 0.25f, 0.0669873f},
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::InOutBounce, 0.25f, 0.1171875f},
      // Every ease-in-out passes the middle at one half.
      {Ease::InOutQuad, 0.5f, 0.5f},
      {Ease::InOutCubic, 0.5f, 0.5f},
      {Ease::InOutCirc, 0.5f, 0.5f},
      {Ease::InOutBounce, 0.5f, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.value, 1e-5f);
  }
}

class TweenTest : public testing::Test {
 protected:
  void SetUp() override {
    object_ = world_.CreateObject("moved");
    world_.Step(kFrame);  // frame 0
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world_.Step(kFrame);
  }
  float X() const { return object_->LocalPosition().x; }
  World world_;
  Object* object_ = nullptr;
};

TEST_F(TweenTest, FromTheCurrentValueToTheTargetInTheDuration) {
  object_->SetLocalPosition({2.0f, 0.0f, 0.0f});
  int completed = 0;
  // Property, start and ease keep their defaults, which the checks below pin down as local x, the
  // current value 2 and a straight line.
  TweenSpec tween;
  tween.to = 4.0f;
  tween.duration = 1.0f;
  tween.on_complete = [&] { ++completed; };
  world_.Animate(object_, tween);
  EXPECT_EQ(X(), 2.0f);  // moves from the next frame on
  Frames(1);
  EXPECT_NEAR(X(), 2.0f + 2.0f / 60.0f, 1e-4f);
  Frames(29);
  EXPECT_NEAR(X(), 3.0f, 1e-4f);
  Frames(29);
  EXPECT_EQ(completed, 0);
  EXPECT_TRUE(world_.tweens().IsRunning(object_, TweenProperty::LocalX));
  Frames(1);  // frame 60: one second later
  // Compared exactly: the last frame has to land on the target itself, not on an interpolated
  // value close to it.
  EXPECT_EQ(X(), 4.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(world_.tweens().IsRunning(object_, TweenProperty::LocalX));
  Frames(10);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, AGivenStartIsTakenAtOnceAndEased) {
  TweenSpec tween;
  tween.from = 10.0f;
  tween.to = 0.0f;
  tween.duration = 0.5f;
  tween.ease = Ease::InQuad;
  world_.Animate(object_, tween);
  EXPECT_EQ(X(), 10.0f);
  Frames(15);  // half the duration: InQuad has covered a quarter
  // 10 + (0 - 10) * 0.25 = 7.5.
  EXPECT_NEAR(X(), 7.5f, 1e-3f);
}

TEST_F(TweenTest, ADelayedAnimationReadsItsStartWhenItBegins) {
  TweenSpec tween;
  tween.to = 3.0f;
  tween.duration = 1.0f;
  tween.delay = 0.5f;
  world_.Animate(object_, tween);
  // The delay lasts 30 frames, so the move after frame 10 and the check after frame 20 both fall
  // within the wait.
  Frames(10);
  object_->SetLocalPosition({1.0f, 0.0f, 0.0f});  // moved while the animation waits
  Frames(10);
  EXPECT_EQ(X(), 1.0f);
  Frames(40);  // 0.5 s of motion from 1 toward 3
  // One frame covers 2/60 = 0.033, so the tolerance allows the start to fall a frame early or
  // late.
  EXPECT_NEAR(X(), 2.0f, 0.05f);
  // 91 frames in all, one more than the 90 that delay and duration add up to.
  Frames(31);
  EXPECT_EQ(X(), 3.0f);
}

TEST_F(TweenTest, ANewAnimationOfTheSamePropertyReplacesTheRunningOne) {
  int first = 0, second = 0, other = 0;
  TweenSpec tween;
  tween.to = 4.0f;
  tween.on_complete = [&] { ++first; };
  world_.Animate(object_, tween);
  TweenSpec y;
  y.property = TweenProperty::LocalY;
  y.to = 5.0f;
  y.on_complete = [&] { ++other; };
  world_.Animate(object_, y);
  Frames(10);
  tween.to = -4.0f;
  tween.on_complete = [&] { ++second; };
  // Replacing drops the running animation together with its callback, so first stays 0 however
  // long the world runs on.
  world_.Animate(object_, tween);
  Frames(120);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(other, 1);  // another property runs on
  EXPECT_EQ(object_->LocalPosition(), glm::vec3(-4.0f, 5.0f, 0.0f));
}

TEST_F(TweenTest, AnAnimationGoesWithItsObject) {
  int completed = 0;
  TweenSpec tween;
  tween.to = 4.0f;
  tween.on_complete = [&] { ++completed; };
  world_.Animate(object_, tween);
  world_.Destroy(object_);
  Frames(120);
  EXPECT_EQ(world_.tweens().size(), 0u);
  EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, EachPropertyMovesItsPartOfTheTransform) {
  struct Case {
    TweenProperty property;
    std::function<glm::vec3(const Object&)> read;
    glm::vec3 expected;
  };
  auto position = [](const Object& o) { return o.LocalPosition(); };
  auto scale = [](const Object& o) { return o.LocalScale(); };
  auto euler = [](const Object& o) { return o.LocalEulerAngles(); };
  // Components the property does not touch keep their starting values, 0 for positions and angles
  // and 1 for scales.
  const Case cases[] = {
      {TweenProperty::LocalX, position, {2.0f, 0.0f, 0.0f}},
      {TweenProperty::LocalY, position, {0.0f, 2.0f, 0.0f}},
      {TweenProperty::ScaleX, scale, {2.0f, 1.0f, 1.0f}},
      {TweenProperty::ScaleY, scale, {1.0f, 2.0f, 1.0f}},
      {TweenProperty::ScaleXY, scale, {2.0f, 2.0f, 1.0f}},
      {TweenProperty::RotationY, euler, {0.0f, 2.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.property));
    // A new world for each case, since a kept object would carry earlier results along: LocalY
    // would read {2, 2, 0} after LocalX.
    World world;
    Object* o = world.CreateObject("o");
    TweenSpec tween;
    tween.property = c.property;
    tween.to = 2.0f;
    tween.duration = 0.0f;  // done in the next frame
    world.Animate(o, tween);
    world.Step(kFrame);
    glm::vec3 got = c.read(*o);
    for (int a = 0; a < 3; ++a) EXPECT_NEAR(got[a], c.expected[a], 1e-4f) << "axis " << a;
  }
}

}  // namespace
