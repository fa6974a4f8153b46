/*
 * Checks how plan text and the command-line option that carries it are parsed, then how a wanted
 * view or a jump becomes sensor readings. The head test goes out through Head and back through the
 * game's own SubmarineScope, so the two must agree on the attitude. No world is made: Head and
 * Legs write straight into a bare InputState.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/autoplay/body.h"
#include "app/autoplay/plan.h"
#include "app/options.h"
#include "game/explore/SubmarineScope.h"

namespace {

using autoplay::Plan;

TEST(PlanTest, ReadsEveryKey) {
  autoplay::PlanResult r = autoplay::ParsePlan(
      "size=hard,time=999,extra=0,hint=off,challenge=on,sensitivity=shake,answer=no,games=3,"
      "again,reset");
  // Ends the test on a failed parse, so that its message shows and not a row of wrong fields.
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.plan.size, Plan::Size::HARD);
  EXPECT_EQ(r.plan.time, 999);
  EXPECT_EQ(r.plan.extra, 0);
  EXPECT_EQ(r.plan.hint, false);
  EXPECT_EQ(r.plan.challenge, true);
  EXPECT_EQ(r.plan.sensitivity, Plan::Sensitivity::HANDICAP);
  EXPECT_FALSE(r.plan.answer_yes);
  EXPECT_EQ(r.plan.games, 3);
  EXPECT_TRUE(r.plan.again);
  EXPECT_TRUE(r.plan.reset);

  // Left out: the menu's own settings, and the player's defaults.
  autoplay::PlanResult empty = autoplay::ParsePlan("");
  ASSERT_EQ(empty.error, "");
  // An optional that holds 0 or false would still count as set here, so this asks for keys that
  // are unset and not merely zero.
  EXPECT_FALSE(empty.plan.size || empty.plan.time || empty.plan.extra || empty.plan.hint);
  EXPECT_EQ(empty.plan.exit, Plan::Exit::GAZE);
  EXPECT_TRUE(empty.plan.answer_yes);
  EXPECT_EQ(empty.plan.games, 1);
}

TEST(PlanTest, BadPlansNameTheKeyOrValue) {
  // Each wanted text is only a part of the message. The last three rows are refused for a
  // combination: time=999 and again both pass in the test above.
  const std::pair<const char*, const char*> cases[] = {
      {"colour=red", "unknown key \"colour\""},
      {"size=huge", "size"},
      {"size", "size needs a value"},
      {"time=30", "time"},
      {"extra=4", "extra"},
      {"hint=yes", "hint"},
      {"games=0", "games"},
      {"practice=1", "practice takes no value"},
      {"size=easy,,extra=1", "empty item"},
      {"size=easy,", "empty item"},
      {"practice,exit=time", "exit=time"},
      {"time=999,exit=time", "time=999"},
      {"practice,again", "again"},
  };
  for (const auto& [plan, wanted] : cases) {
    autoplay::PlanResult r = autoplay::ParsePlan(plan);
    EXPECT_NE(r.error.find(wanted), std::string::npos) << plan << ": " << r.error;
    // A reverse search from position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(r.error.rfind("--autoplay: ", 0), 0u) << r.error;
  }
}

TEST(PlanTest, TheOptionTakesItsPlanInEveryForm) {
  struct Case {
    std::vector<std::string> args;
    std::string plan;
  };
  // The plan is the next word or what follows the first equals sign, so "games=2,again" keeps its
  // own. A next word that is itself an option leaves the plan empty.
  const Case cases[] = {
      {{"--autoplay"}, ""},
      {{"--autoplay", "--headless"}, ""},
      {{"--headless", "--autoplay", "size=easy"}, "size=easy"},
      {{"--autoplay=games=2,again", "--headless"}, "games=2,again"},
  };
  for (const Case& c : cases) {
    app::ParseResult r = app::ParseOptions(c.args);
    ASSERT_EQ(r.error, "") << c.args[0];
    EXPECT_TRUE(r.options.autoplay);
    EXPECT_EQ(r.options.autoplay_plan, c.plan);
  }
  // A bad plan is refused while the options are parsed, and so is --start next to --autoplay.
  EXPECT_NE(app::ParseOptions({"--autoplay", "size=tiny"}).error.find("size"), std::string::npos);
  EXPECT_NE(app::ParseOptions({"--autoplay", "--start", "GAME"}).error.find("--start"),
            std::string::npos);
}

// The player's head must give the camera the game makes of the attitude.
TEST(HeadTest, TheGameTurnsTheCameraWhereThePlayerLooks) {
  const glm::vec3 eye(3.0f, 4.5f, -2.0f);
  // The third point lies straight above the eye, at an offset of (0, 10.5, 0), where the direction
  // has no yaw of its own.
  const glm::vec3 points[] = {
      {0.0f, 8.0f, 12.0f}, {-10.392f, 8.0f, -6.0f}, {3.0f, 15.0f, -2.0f}, {3.0f, -10.0f, 5.0f}};
  const glm::quat start = autoplay::Head::Looking(75.0f, -20.0f);
  for (const glm::vec3& p : points) {
    const glm::quat camera = autoplay::Head::Facing(eye, p, start);
    const glm::quat made = SubmarineScope::RotationForAttitude(autoplay::Head::AttitudeFor(camera));
    const glm::vec3 forward = made * glm::vec3(0.0f, 0.0f, 1.0f);
    // A dot product of 0.9999 allows about 0.8 degrees between the two directions.
    EXPECT_GT(glm::dot(forward, glm::normalize(p - eye)), 0.9999f) << p.x << "," << p.y;
  }
}

TEST(HeadTest, TurnsAtItsOwnPaceAndReportsTheRate) {
  autoplay::Head head;
  head.Aim(autoplay::Head::Looking(90.0f, 0.0f));
  engine::InputState state;
  head.Move(state, 0.1f);
  EXPECT_NEAR(head.AimError(), 90.0f - autoplay::Head::kTurnSpeed * 0.1f, 0.1f);
  EXPECT_NEAR(glm::length(state.rotation_rate), glm::radians(autoplay::Head::kTurnSpeed), 0.01f);
  // Ten more steps make a full second, enough to arrive; the rate must then drop to zero and not
  // keep the last speed.
  for (int i = 0; i < 10; ++i) head.Move(state, 0.1f);
  EXPECT_LT(head.AimError(), 0.01f);
  EXPECT_EQ(glm::length(state.rotation_rate), 0.0f);
}

// A jump reads as a short fall below a quarter of gravity, whatever the
// frame rate.
TEST(LegsTest, AJumpFallsBelowTheStrictestLimitForSeveralFrames) {
  for (float dt : {1.0f / 60.0f, 0.1f}) {
    autoplay::Legs legs;
    legs.Jump(0.0);
    engine::InputState state;
    int light = 0;
    for (double t = 0.0; t < 1.0; t += dt) {
      legs.Move(state, t);
      if (glm::length(state.acceleration) < 0.25f) ++light;
    }
    // The slow rate is the hard case: at 0.1 s a frame, three light frames in a row span 0.2 s.
    EXPECT_GE(light, 3) << dt;
    legs.Move(state, 1.0);
    EXPECT_FLOAT_EQ(glm::length(state.acceleration), 1.0f);
  }
}

}  // namespace
