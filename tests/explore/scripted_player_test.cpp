// A whole practice look as the headless game plays it when started at GAME:
// the player comes down to the floating height, dives and surfaces by
// jumps, hears the tutorial, and leaves by looking up at the flame.

#include <iostream>
#include <string>
#include <vector>

#include "explore_fixture.h"
#include "game/core/ConditionFields.h"

namespace {

using explore_test::ExploreTest;
using State = SubmarineEngine::State;

// One line per step of the look, from the event log.
std::string Step(const nlohmann::json& e) {
  // Types without a branch below, such as exit_gaze, stay as the bare type; a change becomes, for
  // example, "change GAME BASIC".
  const std::string type = e["type"];
  std::string line = type;
  if (type == "load") line += " " + e["scene"].get<std::string>();
  if (type == "change")
    line += " " + e["scene"].get<std::string>() + " " + e["transition"].get<std::string>();
  if (type == "submarine") line += " " + e["state"].get<std::string>();
  if (type == "tutorial") line += " " + e["list"].get<std::string>();
  return line;
}

TEST_F(ExploreTest, APracticeLookFromBootToTheMenu) {
  // Level 0 is the practice look, and a time of 999 sets no limit, so only the gaze at the flame
  // can end it. The values go in as text by field name, and a refused one stops the test with its
  // error.
  for (const auto& [field, value] : std::vector<std::pair<std::string, std::string>>{
           {"selected_level", "0"}, {"selected_view_number", "1"}, {"normal_game_time", "999"}}) {
    std::string error;
    ASSERT_TRUE(ConditionFields::Set(field, value, &error)) << error;
  }
  // The boot scene goes on to the scene named here, so it must be set before BOOT loads. The
  // fixture's Start() is not used, which leaves its start time at 0; TearDown puts MENU back.
  SceneLoader::start_scene = GameDefine::SCENE::GAME;
  world_.LoadScene(static_cast<int>(GameDefine::SCENE::BOOT));
  while (world_.active_scene() != static_cast<int>(GameDefine::SCENE::GAME)) Frames(1);

  WaitFor(State::FLOATED);
  EXPECT_EQ(Player()->Position().y, 4.5f);
  // 2.5 s at rest give the first "up" line time to be logged before the dive, as the expected
  // order needs.
  Frames(150);
  Jump();
  WaitFor(State::DIVED);
  EXPECT_EQ(Player()->Position().y, -7.0f);
  Frames(360);  // a tutorial line under water
  Jump();
  WaitFor(State::FLOATED);
  // Five seconds afloat let the second "up" line come before the gaze begins.
  Frames(300);
  LookUp(true);
  // The gaze needs about 3 1/3 s, or 200 frames; the rest of the 300 is for the change to the
  // menu.
  for (int i = 0; i < 300 && world_.active_scene() == 3; ++i) Frames(1);
  EXPECT_EQ(world_.active_scene(), static_cast<int>(GameDefine::SCENE::MENU));
  // A practice look is not counted.
  EXPECT_EQ(Condition::view_count, 0);

  std::vector<std::string> kinds;
  for (const auto& e : AllEvents()) {
    const std::string type = e["type"];
    // Other events, such as sounds, are left out, so they can change without upsetting the order
    // checked below.
    if (type != "load" && type != "change" && type != "submarine" && type != "tutorial" &&
        type != "exit_gaze")
      continue;
    kinds.push_back(Step(e));
    std::cout << "  frame " << e["frame"] << " (" << e["time"] << " s): " << e.dump() << "\n";
  }
  // The lists must match in full, so a repeated or additional step fails too. The look begins in
  // FLOATING, and that first descent logs no line for it; only the surfacing does.
  const std::vector<std::string> expected = {"load BOOT",
                                             "change GAME BASIC",
                                             "load GAME",
                                             "submarine FLOATED",
                                             "tutorial up",
                                             "submarine DIVING",
                                             "submarine DIVED",
                                             "tutorial under",
                                             "submarine FLOATING",
                                             "submarine FLOATED",
                                             "tutorial up",
                                             "exit_gaze",
                                             "change MENU WHITE_TO_BLACK",
                                             "load MENU"};
  EXPECT_EQ(kinds, expected);
}

}  // namespace
