// A table plays the answer of a shipped stage by its buttons, from boot to
// the end of a rescue: the event log and the statistics store tell what the
// players saw and heard, and when.

#include <fstream>
#include <string>
#include <vector>

#include "answer_fixture.h"
#include "game/world/HexGrid.h"

namespace {

using answer_test::AnswerTest;

constexpr int kLevel = 8;
const char* const kColourNames[] = {"black", "blue", "green", "red", "white", "yellow"};

// What the walk of one creature should say, from the map alone.
struct Expected {
  std::vector<std::string> texts;
  std::vector<std::string> voices;
  // The waits between the goal marker's moves, and before "Stop there!".
  std::vector<double> waits;
};

Expected ExpectWalk(const nlohmann::json& map, const nlohmann::json& steps) {
  static const char* const kTexts[] = {"To the black wall", "To the blue wall",
                                       "To the green wall", "To the red wall",
                                       "To the white wall", "To the yellow wall"};
  auto tile = [&](std::size_t i) { return map["blocks"][steps[i].get<int>()]; };
  Expected e{{"One step forward"}, {"Voice/en/go_ahead"}, {5.0}};
  for (std::size_t i = 1; i + 1 < steps.size(); ++i) {
    const auto here = tile(i), next = tile(i + 1);
    if (here["isWater"]) {
      const float dx = next["x"].get<float>() - here["x"].get<float>();
      const float dy = next["y"].get<float>() - here["y"].get<float>();
      const int colour = here["colors"][HexGrid::GetLandBitIndex(dx * 11, dy * 11)];
      e.texts.push_back(kTexts[colour]);
      e.voices.push_back("Voice/en/wall_" + std::string(kColourNames[colour]) +
                         (i == 1 ? "_first" : ""));
    }
    e.waits.push_back(next["isWater"] ? 4.0 : 2.5);
  }
  e.texts.push_back("Stop there!");
  e.voices.push_back("Voice/en/stop");
  return e;
}

class ScenarioTest : public AnswerTest {
 protected:
  // Runs frames until `done` holds, for at most `seconds`.
  bool RunUntil(const std::function<bool()>& done, double seconds) {
    for (int i = 0; i < seconds * 60 && !done(); ++i) Frames(1);
    return done();
  }
  void TapShown(engine::Object* button) {
    Frames(12);
    Tap(button);
  }
};

TEST_F(ScenarioTest, ThreeCreaturesThenARescueOnAShippedStage) {
  const std::filesystem::path data = dir_ / "data";
  world_.store().Open(data, [](const std::string& m) { ADD_FAILURE() << m; });
  nlohmann::json map;
  std::ifstream(std::filesystem::path(TUVREL_ASSET_DIR) / "MapData" / "map00008.json") >> map;
  ASSERT_EQ(map["monsters"].size(), 3u);

  BootIntoAnswer(kLevel);
  AnswerSceneManager& m = Manager();
  TapShown(world_.FindByName("OpeningStartButton"));
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE("creature " + std::to_string(k));
    TapShown(m.next_lapa_button);
    TapShown(m.start_button);
    engine::Object* next = k < 2 ? m.next_lapa_button : Ui().step_judgment;
    ASSERT_TRUE(RunUntil([&] { return Active(next); }, 60.0));
  }
  TapShown(Ui().btn_yes);
  ASSERT_TRUE(RunUntil([&] { return Active(m.play_again_button); }, 10.0));

  // Texts, voices and waits, creature by creature.
  std::vector<std::string> texts, voices, expected_texts, expected_voices;
  for (const auto& e : Events("guide"))
    if (e["text"] != "") texts.push_back(e["text"]);
  for (const auto& e : Events("sound"))
    if (e["op"] == "play" && std::string(e["clip"]).rfind("Voice/", 0) == 0)
      voices.push_back(e["clip"]);
  std::vector<double> marks;
  std::vector<std::vector<double>> walks;
  for (const auto& e : Events("answer")) {
    if (e["op"] == "walk") marks.clear();
    if (e["op"] == "marker" || e["op"] == "stop") marks.push_back(e["time"]);
    if (e["op"] == "stop") walks.push_back(marks);
  }
  ASSERT_EQ(walks.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE("creature " + std::to_string(k));
    const Expected e = ExpectWalk(map, map["monsters"][k]["steps"]);
    expected_texts.insert(expected_texts.end(), e.texts.begin(), e.texts.end());
    expected_voices.insert(expected_voices.end(), e.voices.begin(), e.voices.end());
    // The first two marks come at once: the marker is placed on both first tiles.
    ASSERT_EQ(walks[k].size(), e.waits.size() + 2);
    EXPECT_NEAR(walks[k][1] - walks[k][0], 0.0, 1e-9);
    for (std::size_t i = 0; i < e.waits.size(); ++i)
      EXPECT_NEAR(walks[k][i + 2] - walks[k][i + 1], e.waits[i], 1e-3) << "wait " << i;
  }
  EXPECT_EQ(texts, expected_texts);
  EXPECT_EQ(voices, expected_voices);

  // The rescue, counted once, in memory and on disk.
  std::vector<std::string> map_clips = ClipsOf("Map");
  const std::vector<std::string> rescue = {"Sound/answer_success", "Sound/ufo_fly",
                                           "Sound/game_clear"};
  ASSERT_GE(map_clips.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(map_clips.end() - 3, map_clips.end()), rescue);
  int success_lines = 0;
  for (const auto& e : Events("log")) success_lines += e["line"] == "IncrementSuccess";
  EXPECT_EQ(success_lines, 1);
  EXPECT_EQ(world_.store().GetInt("total_play_count"), 1);
  EXPECT_EQ(world_.store().GetInt("total_success_count"), 1);
  engine::SettingsStore reread;
  reread.Open(data, nullptr);
  EXPECT_EQ(reread.GetInt("total_play_count"), 1);
  EXPECT_EQ(reread.GetInt("total_success_count"), 1);
  EXPECT_EQ(reread.GetInt("total_easy"), 1);
}

// The judgment keeps YES, NO and its repeat button on screen while the third
// creature walks again. The walk stage, played by its buttons, with the
// statistics read back from disk.
class RepeatedWalkTest : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    WriteMap(1, answer_test::WalkMap());
    world_.store().Open(dir_ / "data", [](const std::string& m) { ADD_FAILURE() << m; });
    BootIntoAnswer(1);
    TapShown(world_.FindByName("OpeningStartButton"));
    for (int k = 0; k < 3; ++k) {
      TapShown(Manager().next_lapa_button);
      TapShown(Manager().start_button);
      engine::Object* next = k < 2 ? Manager().next_lapa_button : Ui().step_judgment;
      ASSERT_TRUE(RunUntil([&] { return Active(next); }, 20.0)) << "creature " << k;
    }
    for (int i = 0; i < 3; ++i) ground_[i] = LineUp().dozo_list[i]->Position().y;
    TapShown(Ui().btn_last_repeat);
  }
  // Long enough for the repeated walk (14.5 s) and a rescue (7.3 s) to end.
  void PastTheRepeatedWalk() { Seconds(16.0); }
  int Stored(const std::string& key) {
    engine::SettingsStore reread;
    reread.Open(dir_ / "data", nullptr);
    return reread.GetInt(key);
  }
  int Count(const std::string& type, const std::string& key, const std::string& value) {
    int n = 0;
    for (const auto& e : Events(type)) n += e[key] == value;
    return n;
  }
  // What the walkthrough did after it first did `op`.
  std::vector<std::string> AnswerOpsAfter(const std::string& op) {
    std::vector<std::string> after;
    bool seen = false;
    for (const auto& e : Events("answer")) {
      if (seen) after.push_back(e["op"]);
      seen = seen || e["op"] == op;
    }
    return after;
  }
  float Risen(int i) { return LineUp().dozo_list[i]->Position().y - ground_[i]; }
  void ExpectEndButtons() {
    for (engine::Object* b :
         {Manager().back_to_menu_button, Manager().reset_button, Manager().play_again_button})
      EXPECT_TRUE(Active(b)) << b->name();
  }

  float ground_[3] = {};
};

TEST_F(RepeatedWalkTest, LookAgainDuringTheWalkDoesNothing) {
  Seconds(1.0);
  Tap(Ui().btn_last_repeat);
  Seconds(1.0);
  Tap(Ui().btn_last_repeat);
  PastTheRepeatedWalk();
  // Four walks in all, each with one "One step forward" and one "Stop there!".
  EXPECT_EQ(Count("answer", "op", "walk"), 4);
  EXPECT_EQ(Count("answer", "op", "stop"), 4);
  EXPECT_EQ(Count("guide", "text", "One step forward"), 4);
  EXPECT_EQ(Count("sound", "clip", "Voice/en/go_ahead"), 4);

  // The walk ends in the judgment, which still counts.
  TapShown(Ui().btn_yes);
  ASSERT_TRUE(RunUntil([&] { return Active(Manager().play_again_button); }, 10.0));
  EXPECT_EQ(Stored("total_play_count"), 1);
  EXPECT_EQ(Stored("total_success_count"), 1);
}

TEST_F(RepeatedWalkTest, NoDuringTheWalkStandsForTheVisit) {
  Seconds(2.0);
  Tap(Ui().btn_no);
  ExpectEndButtons();
  PastTheRepeatedWalk();
  // The walk ended with the answer; the judgment is not asked again.
  EXPECT_EQ(AnswerOpsAfter("failure"), std::vector<std::string>{"end"});
  EXPECT_FALSE(Active(Ui().step_judgment));
  ExpectEndButtons();
  // YES's message, as a tap would send it, changes nothing now.
  Manager().Success();
  EXPECT_FALSE(Active(Manager().ufo));
  EXPECT_FALSE(Condition::is_judgment_selected);
  EXPECT_EQ(Count("sound", "clip", "Sound/answer_success"), 0);
  EXPECT_EQ(Stored("total_play_count"), 1);
  EXPECT_EQ(Stored("total_success_count"), 0);
}

TEST_F(RepeatedWalkTest, YesDuringTheWalkFliesTheCreaturesAway) {
  Seconds(2.0);
  Tap(Ui().btn_yes);
  PastTheRepeatedWalk();
  EXPECT_EQ(AnswerOpsAfter("success"), std::vector<std::string>{"end"});
  // Creature 0 rose for 4 s, 1 for 3 s, 2 for 2 s, at 11 units a second,
  // and they stay up.
  const float risen[] = {44.0f, 33.0f, 22.0f};
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(Risen(i), risen[i], 0.1f) << "creature " << i;
  EXPECT_FALSE(Active(Ui().step_judgment));
  ExpectEndButtons();
  Manager().Failure();
  EXPECT_EQ(Count("sound", "clip", "Sound/answer_failure"), 0);
  EXPECT_EQ(Stored("total_play_count"), 1);
  EXPECT_EQ(Stored("total_success_count"), 1);
}

}  // namespace
