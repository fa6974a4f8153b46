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

}  // namespace
