/*
 * Drives the play counters in a bare engine world and checks what is stored and shown. Settings go
 * into the static Condition, messages to the GAME_ROOT object make SaveStorageManager count them,
 * and the results are read from the store, the manager's fields and newly made labels. The manager
 * reads the store when the scene starts, so a test that changes or opens the store afterwards
 * calls GetSaveData before it counts. The second fixture adds RecordsNotice and steps the world to
 * see what the player is told when the store fails.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/world.h"
#include "game/core/Condition.h"
#include "game/records/LogText.h"
#include "game/records/RecordsNotice.h"
#include "game/records/SaveStorageManager.h"

namespace {

// Every key the manager counts under, so that a test can also show which counters did not move.
// The sixth character of each name ends the "total_" that one test cuts off.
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
  // Condition is static and outlives a test, so it is reset first. The log observer is set before
  // anything is created, to catch the line logged when the counters are first read.
  void SetUp() override {
    Condition::Reset();
    world_.set_log_observer([this](const std::string& line) { log_.push_back(line); });
    root_ = world_.CreateObject("GAME_ROOT");
    root_->set_tag("GAME_ROOT");
    sm_ = root_->Add<SaveStorageManager>();
    world_.Step(1.0f / 60.0f);  // the scene starts: the counters are read
  }
  // Makes a new label for each call, because its text is filled in when it is created. The type
  // has to be set inside the batch, before that happens.
  std::string Label(LogText::TextType type) {
    // Made as a scene makes it: wired first, created after.
    world_.BeginBatch();
    engine::Object* o = world_.CreateObject("label");
    o->Add<engine::Label>();
    o->Add<LogText>()->request_text = type;
    world_.EndBatch();
    return o->Get<engine::Label>()->text;
  }
  // Compares whole lines, not parts of them.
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
  // A type without a counter leaves the number out and shows the bare prefix.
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

  // Every other key must stay at 0, so a setting counted under a neighbour's key is noticed too.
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

// 30 seconds and -1 extra looks belong to no counter. Each is logged and skipped, while the size
// and both cards are still counted; the hint is on by the reset.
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

// A count at the top of the integers stays there; the rescued creatures
// (three a success) are shown in full.
TEST_F(StatisticsTest, CountsAtTheTopStayThereAndTheRescuesShowInFull) {
  world_.store().SetInt("total_play_count", INT_MAX);
  world_.store().SetInt("total_success_count", INT_MAX);
  // One below the top: the first ApplySelectedParam reaches INT_MAX and the second must leave it
  // there.
  world_.store().SetInt("total_hint", INT_MAX - 1);
  // The manager read zeros at the start, so it has to read the values just set before it counts on
  // from them.
  sm_->GetSaveData();
  Condition::is_used_full_hint = true;
  root_->SendMessage("ApplySelectedParam");
  root_->SendMessage("ApplySelectedParam");
  root_->SendMessage("IncrementPlayCount");
  root_->SendMessage("IncrementSuccess");
  EXPECT_EQ(sm_->total_play_count, INT_MAX);
  EXPECT_EQ(sm_->total_success_count, INT_MAX);
  EXPECT_EQ(sm_->total_hint, INT_MAX);
  EXPECT_EQ(world_.store().GetInt("total_hint"), INT_MAX);
  // 3 * 2147483647 = 6442450941 does not fit in a 32-bit int, so the label's product needs a wider
  // type.
  EXPECT_EQ(Label(LogText::TextType::success), "x 6442450941");
  EXPECT_EQ(Label(LogText::TextType::play), "x 2147483647");
}

// A temporary folder for the stores on disk, removed at the end.
class StoreFolder {
 public:
  StoreFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tuvrel-records-XXXXXX").string();
    // mkdtemp writes the real name over the X's in the string itself. The path is kept only when
    // the folder was made.
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~StoreFolder() {
    // With an error code remove_all reports a failure instead of throwing, which a destructor must
    // not do.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The settings of a game and its play are counted in the same frame, so
// they reach the disk together: a kill can never leave them disagreeing.
TEST_F(StatisticsTest, AGamesCountsReachTheDiskInOneWrite) {
  StoreFolder folder;
  // From here the store is backed by the folder, and any complaint it makes fails the test.
  world_.store().Open(folder.path(), [](const std::string& m) { ADD_FAILURE() << m; });
  sm_->GetSaveData();
  // The hook's lambda captures nothing, so the counter it raises is static. It is set to 0
  // separately because a static is initialised only once, even if the test runs again in the same
  // process.
  static int writes;
  writes = 0;
  engine::SettingsStore::write_hook_for_tests = [](const std::filesystem::path&) { ++writes; };
  root_->SendMessage("ApplySelectedParam");
  root_->SendMessage("IncrementPlayCount");
  root_->SendMessage("IncrementSuccess");
  // The three messages only change counts in memory. The write comes with the step, which is why
  // there is one and not three.
  world_.Step(1.0f / 60.0f);
  // The hook is static too, and left in place it would go on counting in later tests.
  engine::SettingsStore::write_hook_for_tests = nullptr;
  EXPECT_EQ(writes, 1);
  nlohmann::json stored;
  std::ifstream(folder.path() / "store.json") >> stored;
  EXPECT_EQ(stored["total_play_count"], 1);
  EXPECT_EQ(stored["total_success_count"], 1);
  EXPECT_EQ(stored.size(), 6u);  // play, success, size, time, extra looks, hint
}

// Gives each test its own folder but does not open the store, since each test first prepares the
// folder in its own way.
class RecordsNoticeTest : public StatisticsTest {
 protected:
  // The base comes first: it resets Condition, which would undo the language, and creates the root
  // that carries the notice.
  void SetUp() override {
    StatisticsTest::SetUp();
    Condition::selected_lang = GameDefine::LANG::EN;
    notice_ = root_->Add<RecordsNotice>();
  }
  // Runs whole frames of a sixtieth of a second, so 0.1 seconds is about six steps.
  void Seconds(float seconds) {
    for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) world_.Step(1.0f / 60.0f);
  }
  std::string Shown() const {
    return notice_->notice->ActiveInHierarchy() ? notice_->label->text : "(nothing)";
  }

  StoreFolder folder_;
  RecordsNotice* notice_ = nullptr;
};

TEST_F(RecordsNoticeTest, AStoreThatCannotBeWrittenIsToldOnScreenAndTheGameGoesOn) {
  // A file where the data folder should be: nothing can be written.
  std::ofstream(folder_.path() / "data") << "not a folder";
  // The path names a plain file, so no store can be written below it. The messages are ignored, as
  // only the screen matters here.
  world_.store().Open(folder_.path() / "data", [](const std::string&) {});
  world_.Step(1.0f / 60.0f);
  // Opening alone tells the player nothing; the first write that fails does.
  EXPECT_EQ(Shown(), "(nothing)");

  root_->SendMessage("IncrementPlayCount");
  world_.Step(1.0f / 60.0f);  // the frame's write fails
  // The notice is looked for one step after the failed write, which gives it a frame to notice the
  // failure.
  world_.Step(1.0f / 60.0f);
  EXPECT_EQ(Shown(), "The play records could not be saved.");
  EXPECT_EQ(sm_->total_play_count, 1);  // still counted for this run
  // Half a second more than the showing time, so that frame rounding cannot decide the result.
  Seconds(RecordsNotice::SHOW_SECONDS + 0.5f);
  EXPECT_EQ(Shown(), "(nothing)");

  // Told again for a later failure, not for every frame in between.
  root_->SendMessage("IncrementPlayCount");
  // A new count causes a new write and a new failure, so the same notice must come up again after
  // it had gone.
  Seconds(0.1f);
  EXPECT_EQ(Shown(), "The play records could not be saved.");
}

TEST_F(RecordsNoticeTest, ADamagedStoreIsToldOnceInTheChosenLanguage) {
  // The file is valid JSON, but a count of -3 cannot be right, and that alone makes the store
  // damaged.
  std::ofstream(folder_.path() / "store.json") << "{\"total_play_count\": -3}";
  Condition::selected_lang = GameDefine::LANG::NL;
  // The store has to know which keys are counts before it opens the file, because that is when the
  // -3 is found.
  world_.store().SetCountKeys(SaveStorageManager::CounterKeys());
  world_.store().Open(folder_.path(), [](const std::string&) {});
  world_.Step(1.0f / 60.0f);
  EXPECT_EQ(Shown(),
            "De speelgegevens waren beschadigd en zijn apart bewaard. Het tellen begint opnieuw.");
  Seconds(RecordsNotice::SHOW_SECONDS + 0.5f);
  EXPECT_EQ(Shown(), "(nothing)");
  // Back at NOT_SELECTED: the notice has ended and no second one follows.
  EXPECT_EQ(notice_->shown(), GameText::kind::NOT_SELECTED);
}

// A platform that keeps the folder elsewhere too (the browser) tells of a
// copy it could not keep after the store's own write went well.
TEST_F(RecordsNoticeTest, AWriteThePlatformCouldNotKeepIsToldAndLogged) {
  const std::string events = (folder_.path() / "events.jsonl").string();
  std::string error;
  // The log file is read at the end, so there is no point in going on without it.
  ASSERT_TRUE(world_.events().Open(events, &error)) << error;
  std::vector<std::string> reports;
  world_.store().Open(folder_.path(),
                      [&](const std::string& message) { reports.push_back(message); });
  world_.Step(1.0f / 60.0f);
  EXPECT_EQ(Shown(), "(nothing)");

  // Called by hand in place of the platform. It must act like a failed write of the store's own: a
  // notice, a raised count and a report with the message unchanged.
  world_.store().ReportFailedWrite("cannot save the statistics in this browser (quota)");
  world_.Step(1.0f / 60.0f);
  EXPECT_EQ(Shown(), "The play records could not be saved.");
  EXPECT_EQ(world_.store().failed_writes(), 1);
  EXPECT_EQ(reports,
            std::vector<std::string>{"cannot save the statistics in this browser (quota)"});
  // Events may still be held in memory, so they are flushed before the file is read.
  world_.events().Flush();
  std::ifstream log(events);
  std::string line, notices;
  // Keeps only the notice lines, so that the text searched for below cannot come from another
  // event.
  while (std::getline(log, line))
    if (line.find("\"notice\"") != std::string::npos) notices += line;
  // The log holds the name of the text, not the translated sentence, so it reads the same in every
  // language.
  EXPECT_NE(notices.find("\"text\":\"RECORDS_NOT_SAVED\""), std::string::npos) << notices;
}

// Every value of every setting counts its own key and no other.
TEST_F(StatisticsTest, EverySettingValueCountsItsOwnKey) {
  struct Case {
    int size, time, extra;
    bool hint, challenge;
    std::vector<std::string> counted;  // keys without "total_"
  };
  // Five cases are needed because there are five times. The three sizes, four numbers of extra
  // looks and both states of each card are spread over them.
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
    // The counters keep growing from case to case, so each case is judged by the difference from
    // before.
    std::vector<int> before;
    for (const char* key : kKeys) before.push_back(world_.store().GetInt(key));
    sm_->ApplySelectedParam();
    for (std::size_t k = 0; k < std::size(kKeys); ++k) {
      const std::string key = kKeys[k];
      // substr(6) drops "total_", so "total_easy" is looked up as "easy". "play_count" and
      // "success_count" are in no list, so applying the settings must leave both alone.
      const bool counted =
          std::find(c.counted.begin(), c.counted.end(), key.substr(6)) != c.counted.end();
      EXPECT_EQ(world_.store().GetInt(kKeys[k]) - before[k], counted ? 1 : 0) << kKeys[k];
    }
  }
  // rfind from position 0 finds only a match at the very start, so this says that no line begins
  // with ERROR.
  for (const std::string& line : log_) EXPECT_NE(line.rfind("ERROR", 0), 0u) << line;
}

// What the store holds at boot is what each label of the log page shows.
TEST_F(StatisticsTest, EachLabelShowsItsOwnStoredCount) {
  struct Case {
    LogText::TextType type;
    const char* key;
  };
  using T = LogText::TextType;
  // Pairs every label type with its key by hand, so that two labels with swapped counters are
  // noticed.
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
  // The counts were set behind the manager's back, so it has to read them before the labels are
  // made.
  root_->SendMessage("GetSaveData");
  for (const Case& c : cases) {
    const int stored = world_.store().GetInt(c.key);
    // The counts run from 10 to 25, one for each key. The success key holds 11 and shows 33, which
    // is none of the others, so a wrong counter cannot match by chance.
    const int shown = c.type == T::success ? 3 * stored : stored;
    EXPECT_EQ(Label(c.type), "x " + std::to_string(shown)) << c.key;
  }
}

}  // namespace
