// The look's time limit, its countdown voices and the counting of looks.

#include <string>
#include <vector>

#include "explore_fixture.h"

namespace {

using explore_test::ExploreTest;

std::vector<nlohmann::json> Plays(const std::vector<nlohmann::json>& sounds, int source) {
  std::vector<nlohmann::json> out;
  for (const auto& s : sounds)
    if (s["source"] == source && s["op"] == "play") out.push_back(s);
  return out;
}

class TimedLookTest : public ExploreTest, public testing::WithParamInterface<int> {};

// The board counts down from the limit, the last five seconds are said one
// by one, 0sec says nothing, and the look ends one second after that.
TEST_P(TimedLookTest, CountsDownSaysTheLastFiveSecondsAndEndsOneSecondAfterTheLimit) {
  const int limit = GetParam();
  Condition::normal_game_time = limit;
  Start(1);
  EXPECT_EQ(Board(), std::to_string(limit) + "sec");
  // The board writes what the countdown left in the frame before.
  RunUntil(limit - 5 + explore_test::kFrame);
  EXPECT_EQ(Board(), "5sec");
  RunUntil(limit + explore_test::kFrame);
  EXPECT_EQ(Board(), "0sec");
  EXPECT_TRUE(Changes().empty());
  RunUntil(limit + 1);
  EXPECT_EQ(Changes(), std::vector<std::string>{"ROOM/END_LONG"});
  EXPECT_NEAR(EventSceneTime(Events("change").front()), limit + 1, 1e-3);
  EXPECT_EQ(Condition::view_count, 1);

  const auto voices = Plays(Sounds("GameSceneManager"), 1);
  ASSERT_EQ(voices.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(voices[i]["clip"], "Voice/en/count_" + std::to_string(5 - i));
    EXPECT_NEAR(EventSceneTime(voices[i]), limit - 5 + i, 1e-3);
  }
}

INSTANTIATE_TEST_SUITE_P(Limits, TimedLookTest, testing::Values(20, 60));

TEST_F(ExploreTest, NoLimitShowsNothingNeverCountsDownAndTheSpaceKeyLeaves) {
  Condition::normal_game_time = 999;
  Start(1);
  RunUntil(12.0);
  EXPECT_EQ(Board(), "");
  EXPECT_EQ(Manager().GetRestTime(), 999);
  EXPECT_TRUE(Events("rest_time").empty());
  EXPECT_TRUE(Changes().empty());

  // The space key goes back to the room without counting the look; the
  // countdown goes on until the scene ends.
  PressSpace();
  Frames(1);
  EXPECT_EQ(Changes(), std::vector<std::string>{"ROOM/LONG"});
  EXPECT_EQ(Condition::view_count, 0);
  EXPECT_TRUE(Find("GameSceneManager")->ActiveSelf());
}

TEST_F(ExploreTest, AnExtraLookTakesTheExtraTimeAndPlaysItsSound) {
  Condition::normal_game_time = 40;
  Condition::additional_game_time = 20;
  Condition::view_count = 4;  // EASY: the four regular looks are done
  Start(1);
  EXPECT_EQ(Board(), "20sec");
  const auto extra = Plays(Sounds("GameSceneManager"), 0);
  ASSERT_EQ(extra.size(), 1u);
  EXPECT_EQ(extra[0]["clip"], "Sound/extra_look");
  EXPECT_NEAR(EventSceneTime(extra[0]), 0.0, 1e-6);
}

struct LookEnd {
  const char* name;
  int complexity;
  int additional;
  int view_count;
  int level;
  bool by_exit;
  const char* change;
  int view_count_after;
};

class LookEndTest : public ExploreTest, public testing::WithParamInterface<LookEnd> {};

// A look ends by time (the countdown of a one-second look runs out) or by
// the exit's message, is counted once and leads where the looks left say.
TEST_P(LookEndTest, CountsTheLookOnceAndChangesTheScene) {
  const LookEnd& c = GetParam();
  Condition::stage_complexity = c.complexity;
  Condition::additional_count = c.additional;
  Condition::view_count = c.view_count;
  Condition::normal_game_time = 1;
  Condition::additional_game_time = 1;
  Start(c.level);
  if (c.by_exit) {
    world_.FindWithTag("GameController")->SendMessage("SelectSceneFormExit");
  } else {
    RunUntil(2.0);
  }
  EXPECT_EQ(Changes(), std::vector<std::string>{c.change});
  EXPECT_EQ(Condition::view_count, c.view_count_after);
  // A counted look puts its manager to rest.
  if (c.level != 0) {
    EXPECT_EQ(world_.FindWithTag("GameController"), nullptr);
  }
  // The countdown does not count the look a second time.
  Frames(20);
  EXPECT_EQ(Condition::view_count, c.view_count_after);
}

INSTANTIATE_TEST_SUITE_P(
    Looks, LookEndTest,
    testing::Values(LookEnd{"EasyLastLookByTime", 0, 0, 3, 1, false, "ANSWER/BASIC", 4},
                    LookEnd{"EasyLastLookByExit", 0, 0, 3, 1, true, "ANSWER/BASIC", 4},
                    LookEnd{"EasyFirstLookByExit", 0, 3, 0, 1, true, "ROOM/WHITE_TO_BLACK", 1},
                    LookEnd{"NormalSixthLookByTime", 1, 2, 5, 300, false, "ROOM/END_LONG", 6},
                    LookEnd{"NormalSeventhLookByExit", 1, 2, 6, 300, true, "ROOM/WHITE_TO_BLACK",
                            7},
                    LookEnd{"NormalEighthLookByTime", 1, 2, 7, 300, false, "ANSWER/BASIC", 8},
                    LookEnd{"PracticeByExit", 0, 3, 0, 0, true, "MENU/WHITE_TO_BLACK", 0}),
    [](const testing::TestParamInfo<LookEnd>& info) { return std::string(info.param.name); });

}  // namespace
