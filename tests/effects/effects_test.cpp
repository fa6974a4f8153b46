// The decorative animations, each on an object of its own.

#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/world.h"
#include "game/effects/FlashingAnimation.h"
#include "game/effects/SpreadingEffect.h"
#include "game/effects/TextBlinking.h"
#include "game/effects/TextGameClearAnimation.h"
#include "game/effects/UfoAnimation.h"
#include "game/effects/UfoBeamAnimation.h"

namespace {

// The frame counts below rest on this step: an animation of 1.4 s takes 84 frames.
constexpr float kFrame = 1.0f / 60.0f;

// Gives each test a new world, so the frame count starts afresh and no object is left over from
// another test.
class EffectsTest : public testing::Test {
 protected:
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world_.Step(kFrame);
  }
  engine::World world_;
};

TEST_F(EffectsTest, FlashingPictureFlickersButNeverDarkensBelowItsFloor) {
  engine::Object* o = world_.CreateObject("picture");
  // A tinted, half transparent start shows that the animation writes all four channels: the checks
  // below want grey and full alpha.
  o->Add<engine::Image>()->colour = glm::vec4(0.2f, 0.4f, 0.6f, 0.5f);
  o->Add<FlashingAnimation>();
  // Both start beyond the far end of the expected range, so the first sample replaces them.
  float lowest = 2.0f, highest = 0.0f;
  for (int i = 0; i < 240; ++i) {
    Frames(1);
    const glm::vec4 c = o->Get<engine::Image>()->colour;
    EXPECT_FLOAT_EQ(c.a, 1.0f);
    EXPECT_TRUE(c.r == c.g && c.g == c.b);
    lowest = std::min(lowest, c.r);
    highest = std::max(highest, c.r);
  }
  EXPECT_GE(lowest, 0.85f);
  // Together with the floor this shows that the flicker comes down to within 0.01 of 0.85; a
  // picture of steady brightness would fail here or on the next line.
  EXPECT_LT(lowest, 0.86f);
  EXPECT_GT(highest, 1.04f);
  EXPECT_FLOAT_EQ(FlashingAnimation::Brightness(0.0), 0.85f);
}

TEST_F(EffectsTest, BlinkingTextPulsesWithTheFrameCount) {
  engine::Object* o = world_.CreateObject("text");
  o->Add<engine::Text3D>()->colour = glm::vec4(1, 0, 0, 1);
  o->Add<TextBlinking>();
  Frames(1);
  // The first step runs as frame 0, where the sine is 0 and alpha sits at its middle, 0.8.
  EXPECT_EQ(world_.frame_count(), 0);
  EXPECT_EQ(o->Get<engine::Text3D>()->colour, glm::vec4(1, 1, 1, 0.8f));
  float lowest = 2.0f, highest = 0.0f;
  // A full swing takes 2 pi / 0.2, about 31.4 frames, so 40 frames pass both the low and the high
  // end.
  for (int i = 0; i < 40; ++i) {
    Frames(1);
    const float a = o->Get<engine::Text3D>()->colour.a;
    lowest = std::min(lowest, a);
    highest = std::max(highest, a);
  }
  EXPECT_NEAR(lowest, 0.6f, 0.01f);
  EXPECT_NEAR(highest, 1.0f, 0.01f);
  // A quarter swing (pi / 2 / 0.2 frames) after frame 0 it is at its top.
  EXPECT_NEAR(TextBlinking::Alpha(8), 0.8f + 0.2f * std::sin(1.6f), 1e-6f);
}

// The one-shot animations: from their start value at once to their target
// on their curve, then they stay.
struct OneShot {
  const char* name;
  // These two hide the component's type and the coordinate that it moves, so one loop can test all
  // the cases.
  std::function<void(engine::Object*)> attach;
  std::function<float(const engine::Object*)> read;
  float from, to, duration;
  std::function<float(float)> curve;
  // Starts when enabled (at once) rather than with the object's first frame.
  bool on_enable = false;
};

// The curves are written out again here so that the expected values do not come from the code
// under test. This one gives 0.0625 at t = 0.25 and, mirrored, 0.9375 at 0.75.
float InOutCubic(float t) {
  return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
}
float InOutQuad(float t) {
  return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
}
// Steep at first and flat at the end: at t = 0.5 it has already reached about 0.866.
float OutCirc(float t) {
  return std::sqrt(1 - (t - 1) * (t - 1));
}

TEST_F(EffectsTest, OneShotAnimationsFollowTheirCurves) {
  const OneShot cases[] = {
      {"TextGameClearAnimation", [](engine::Object* o) { o->Add<TextGameClearAnimation>(); },
       [](const engine::Object* o) { return o->LocalScale().y; }, 0.0f, 1.0f, 1.4f, InOutCubic},
      {"UfoAnimation", [](engine::Object* o) { o->Add<UfoAnimation>(); },
       [](const engine::Object* o) { return o->LocalPosition().y; }, -600.0f, 600.0f, 1.2f,
       InOutQuad},
      {"UfoBeamAnimation", [](engine::Object* o) { o->Add<UfoBeamAnimation>(); },
       [](const engine::Object* o) { return o->LocalScale().x; }, 0.0f, 2.0f, 3.0f, InOutQuad},
      {"SpreadingEffect", [](engine::Object* o) { o->Add<SpreadingEffect>(); },
       [](const engine::Object* o) { return o->LocalScale().x; }, 0.0f, 1.01f, 0.15f, OutCirc,
       true},
  };
  for (const OneShot& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Object* o = world_.CreateObject(c.name);
    // Position and scale begin at values that are no case's start or target, so the first read
    // shows that the animation has set its own.
    o->SetLocalPosition(glm::vec3(7, 8, 9));
    o->SetLocalScale(glm::vec3(3, 3, 3));
    c.attach(o);
    if (!c.on_enable) Frames(1);  // it starts with the object's first frame
    EXPECT_FLOAT_EQ(c.read(o), c.from);
    // Rounded and not cut off, since a product such as 1.4f * 60 may land just below 84.
    const int frames = static_cast<int>(std::lround(c.duration * 60.0f));
    for (int i = 1; i <= frames; ++i) {
      Frames(1);
      const float t = static_cast<float>(i) / static_cast<float>(frames);
      // The tolerance grows with the target: 0.6 for a target of 600, 0.001 for one of 1.
      EXPECT_NEAR(c.read(o), c.from + (c.to - c.from) * c.curve(t), 1e-3f * std::abs(c.to))
          << "at frame " << i;
    }
    // Half a second past the end the value must still rest on its target, neither running on nor
    // starting over.
    Frames(30);
    EXPECT_FLOAT_EQ(c.read(o), c.to);
    // The other coordinates stay as they were.
    EXPECT_FLOAT_EQ(o->LocalPosition().x, 7.0f);
    EXPECT_FLOAT_EQ(o->LocalScale().z, 3.0f);
  }
}

// Slow at both ends: the saucer covers less in its first and last tenth
// than in the tenth around the middle.
TEST_F(EffectsTest, SaucerStartsWhenFirstShownAndEasesAtBothEnds) {
  engine::Object* ufo = world_.CreateObject("ufo");
  ufo->SetActive(false);
  ufo->Add<UfoAnimation>();
  Frames(20);
  // Had the animation started while its object was inactive, this would no longer be 0.
  EXPECT_FLOAT_EQ(ufo->LocalPosition().y, 0.0f);
  ufo->SetActive(true);
  Frames(1);
  // Holds the start and the 72 frames of 1.2 s, so the indices run from 0 to 72.
  std::vector<float> y = {ufo->LocalPosition().y};
  for (int i = 0; i < 72; ++i) {
    Frames(1);
    y.push_back(ufo->LocalPosition().y);
  }
  EXPECT_FLOAT_EQ(y.front(), -600.0f);
  EXPECT_FLOAT_EQ(y.back(), 600.0f);
  // Seven frames are about a tenth of 72. On the quadratic curve the first seven cover about 23
  // units and the middle seven about 222, well over five times as much.
  const float first = y[7] - y[0], middle = y[40] - y[33], last = y[72] - y[65];
  EXPECT_LT(first, middle / 5);
  EXPECT_LT(last, middle / 5);
}

TEST_F(EffectsTest, SpreadingEffectReplaysEachTimeItsObjectIsEnabled) {
  engine::Object* o = world_.CreateObject("panel");
  o->Add<SpreadingEffect>();
  Frames(20);
  EXPECT_FLOAT_EQ(o->LocalScale().x, 1.01f);
  o->SetActive(false);
  // Neither the start nor the target, so the 0 read below can come only from the restart.
  o->SetLocalScale(glm::vec3(1.0f));
  o->SetActive(true);
  // Read without a step in between: enabling the object must itself set the start value, or the
  // panel would show at its old size.
  EXPECT_FLOAT_EQ(o->LocalScale().x, 0.0f);
  EXPECT_FLOAT_EQ(o->LocalScale().y, 0.0f);
  // Nine frames are the whole 0.15 s, so the replay takes as long as the first run.
  Frames(9);
  EXPECT_FLOAT_EQ(o->LocalScale().x, 1.01f);
  EXPECT_FLOAT_EQ(o->LocalScale().y, 1.01f);
}

}  // namespace
