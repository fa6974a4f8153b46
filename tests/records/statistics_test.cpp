#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/world.h"
#include "game/core/Condition.h"
#include "game/records/LogText.h"
#include "game/records/SaveStorageManager.h"

namespace {

const char* const kKeys[] = {
    "total_play_count",
    "total_success_count",
    "total_easy",
    "total_normal",
    "total_hard",
    "total_time_eternal",
    "total_time_90",
    "total_time_60",
    "total_time_40",
    "total_time_20",
    "total_additional_none",
    "total_additional_1",
    "total_additional_2",
    "total_additional_3",
    "total_hint",
    "total_challenge",
};

class StatisticsTest : public testing::Test {
 protected:
  void SetUp() override {
    Condition::Reset();
    world_.set_log_observer([this](const std::string& line) { log_.push_back(line); });
    root_ = world_.CreateObject("GAME_ROOT");
    root_->set_tag("GAME_ROOT");
    sm_ = root_->Add<SaveStorageManager>();
    world_.Step(1.0f / 60.0f);  // the scene starts: the counters are read
  }
  std::string Label(LogText::TextType type) {
    // Made as a scene makes it: wired first, created after.
    world_.BeginBatch();
    engine::Object* o = world_.CreateObject("label");
    o->Add<engine::Label>();
    o->Add<LogText>()->request_text = type;
    world_.EndBatch();
    return o->Get<engine::Label>()->text;
  }
  bool Logged(const std::string& line) {
    return std::find(log_.begin(), log_.end(), line) != log_.end();
  }

  engine::World world_;
  engine::Object* root_ = nullptr;
  SaveStorageManager* sm_ = nullptr;
  std::vector<std::string> log_;
};

TEST_F(StatisticsTest, FreshInstallShowsZeros) {
  EXPECT_TRUE(Logged("GetSaveData"));
  EXPECT_EQ(Label(LogText::TextType::play), "x 0");
  EXPECT_EQ(Label(LogText::TextType::success), "x 0");
  EXPECT_EQ(Label(static_cast<LogText::TextType>(16)), "x ");
}

TEST_F(StatisticsTest, OneGameIsCountedOnceAndStored) {
  Condition::stage_complexity = 1;
  Condition::normal_game_time = 999;
  Condition::additional_count = 2;
  Condition::is_used_full_hint = true;
  Condition::is_used_challenge = false;
  root_->SendMessage("ApplySelectedParam");
  root_->SendMessage("IncrementPlayCount");
  root_->SendMessage("IncrementSuccess");

  const std::vector<std::string> ones = {"total_play_count",   "total_success_count",
                                         "total_normal",       "total_time_eternal",
                                         "total_additional_2", "total_hint"};
  for (const char* key : kKeys) {
    const bool one = std::find(ones.begin(), ones.end(), key) != ones.end();
    EXPECT_EQ(world_.store().GetInt(key), one ? 1 : 0) << key;
  }
  EXPECT_EQ(sm_->total_normal, 1);
  EXPECT_EQ(sm_->total_easy, 0);
  EXPECT_EQ(Label(LogText::TextType::success), "x 3");
}

TEST_F(StatisticsTest, AnInvalidSettingIsLoggedAndTheOthersStillCount) {
  Condition::stage_complexity = 0;
  Condition::normal_game_time = 30;
  Condition::additional_count = -1;
  Condition::is_used_challenge = true;
  sm_->ApplySelectedParam();
  EXPECT_TRUE(Logged("ERROR:SAVE/NORMAL_TIME"));
  EXPECT_TRUE(Logged("ERROR:SAVE/ADDTITIONAL_TIME"));
  EXPECT_EQ(world_.store().GetInt("total_easy"), 1);
  EXPECT_EQ(world_.store().GetInt("total_hint"), 1);
  EXPECT_EQ(world_.store().GetInt("total_challenge"), 1);
  for (const char* key : {"total_time_20", "total_time_40", "total_time_60", "total_time_90",
                          "total_time_eternal", "total_additional_none"})
    EXPECT_EQ(world_.store().GetInt(key), 0) << key;
}

// Every value of every setting counts its own key and no other.
TEST_F(StatisticsTest, EverySettingValueCountsItsOwnKey) {
  struct Case {
    int size, time, extra;
    bool hint, challenge;
    std::vector<std::string> counted;  // keys without "total_"
  };
  const Case cases[] = {
      {0, 20, 0, false, false, {"easy", "time_20", "additional_none"}},
      {1, 40, 1, true, false, {"normal", "time_40", "additional_1", "hint"}},
      {2, 60, 2, false, true, {"hard", "time_60", "additional_2", "challenge"}},
      {0, 90, 3, true, true, {"easy", "time_90", "additional_3", "hint", "challenge"}},
      {1, 999, 0, false, false, {"normal", "time_eternal", "additional_none"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("size " + std::to_string(c.size) + ", time " + std::to_string(c.time) +
                 ", extra " + std::to_string(c.extra));
    Condition::stage_complexity = c.size;
    Condition::normal_game_time = c.time;
    Condition::additional_count = c.extra;
    Condition::is_used_full_hint = c.hint;
    Condition::is_used_challenge = c.challenge;
    std::vector<int> before;
    for (const char* key : kKeys) before.push_back(world_.store().GetInt(key));
    sm_->ApplySelectedParam();
    for (std::size_t k = 0; k < std::size(kKeys); ++k) {
      const std::string key = kKeys[k];
      const bool counted =
          std::find(c.counted.begin(), c.counted.end(), key.substr(6)) != c.counted.end();
      EXPECT_EQ(world_.store().GetInt(kKeys[k]) - before[k], counted ? 1 : 0) << kKeys[k];
    }
  }
  for (const std::string& line : log_) EXPECT_NE(line.rfind("ERROR", 0), 0u) << line;
}

// What the store holds at boot is what each label of the log page shows.
TEST_F(StatisticsTest, EachLabelShowsItsOwnStoredCount) {
  struct Case {
    LogText::TextType type;
    const char* key;
  };
  using T = LogText::TextType;
  const Case cases[] = {
      {T::easy, "total_easy"},
      {T::normal, "total_normal"},
      {T::hard, "total_hard"},
      {T::time_eternal, "total_time_eternal"},
      {T::time_90, "total_time_90"},
      {T::time_60, "total_time_60"},
      {T::time_40, "total_time_40"},
      {T::time_20, "total_time_20"},
      {T::additional_none, "total_additional_none"},
      {T::additional_1, "total_additional_1"},
      {T::additional_2, "total_additional_2"},
      {T::additional_3, "total_additional_3"},
      {T::hint, "total_hint"},
      {T::challenge, "total_challenge"},
      {T::play, "total_play_count"},
      {T::success, "total_success_count"},
  };
  // A different count under every key.
  for (std::size_t k = 0; k < std::size(kKeys); ++k)
    world_.store().SetInt(kKeys[k], 10 + static_cast<int>(k));
  root_->SendMessage("GetSaveData");
  for (const Case& c : cases) {
    const int stored = world_.store().GetInt(c.key);
    const int shown = c.type == T::success ? 3 * stored : stored;
    EXPECT_EQ(Label(c.type), "x " + std::to_string(shown)) << c.key;
  }
}

}  // namespace
