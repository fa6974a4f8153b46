// A player taps through the whole menu by where things show on the screen.

#include <string>

#include <gtest/gtest.h>

#include "menu_fixture.h"

namespace {

using menu_test::MenuTest;

// Plays as a person would: pages turn and buttons are pressed through input at screen positions,
// so a button has to be on the page in view when it is tapped.
class ScriptedPlayerTest : public MenuTest {
 protected:
  void NextPageByArrow() { TapOn("arrow_right"); }
  // Drags 800 to the left with a drift of 40 in y, then runs thirty frames before the next action.
  void NextPageByFlick() {
    Stroke({1500.0f, 600.0f}, {700.0f, 640.0f});
    Frames(30);
  }
  std::string Text(const std::string& name) { return Find(name)->Get<engine::Label>()->text; }
  // Call this right after the tap that leaves the menu. It reads the newest change event, so one
  // must already be logged, and then waits until the room is there.
  void ExpectRoomWithLong() {
    auto change = Events("change").back();
    EXPECT_EQ(change["scene"], "ROOM");
    EXPECT_EQ(change["transition"], "LONG");
    WaitForScene(GameDefine::SCENE::ROOM);
  }
};

TEST_F(ScriptedPlayerTest, ChangesEverySettingAndStartsAGameAndThePractice) {
  BootToMenu();
  Condition::selected_lang = GameDefine::LANG::EN;

  // Page 0 sets the size. The arrow and flick steps then lead through pages 1 to 6, and each
  // setting is tapped on the page it belongs to.
  TapOn("Stage_NORMAL");
  NextPageByArrow();
  EXPECT_EQ(Manager().current_page, 1);
  TapOn("Time_40");
  NextPageByFlick();
  TapOn("Additional_1");
  NextPageByArrow();
  TapOn("ChallengeCardButton");
  TapOn("HintCardButton");
  NextPageByArrow();
  TapOn("Sensitivity_HAND_HELD");
  NextPageByFlick();
  EXPECT_EQ(Manager().current_page, 5);
  NextPageByArrow();
  EXPECT_EQ(Manager().current_page, 6);
  EXPECT_EQ(Text("Summary_Level_Text"), "Medium");
  EXPECT_EQ(Text("Summary_Time_Text"), "40sec");
  EXPECT_EQ(Text("Summary_Additional_Text"), "1");
  EXPECT_EQ(Text("Summary_CardChallenge_Text"), "Use");
  EXPECT_EQ(Text("Summary_CardHint_Text"), "Do not use");

  // Off to the credits and back: the menu opens on its first page.
  TapOn("CreditButton");
  WaitForScene(GameDefine::SCENE::CREDIT);
  TapOn("BackButton");
  WaitForScene(GameDefine::SCENE::MENU);
  EXPECT_EQ(Manager().current_page, 0);
  EXPECT_GE(Condition::selected_level, 300);  // a fresh NORMAL map
  EXPECT_LE(Condition::selected_level, 599);

  // The menu came back on page 0, so six steps reach page 6 with the start button.
  for (int i = 0; i < 6; ++i) NextPageByArrow();
  TapOn("StartButton");
  ExpectRoomWithLong();
  EXPECT_EQ(Condition::stage_complexity, 1);
  EXPECT_EQ(Condition::normal_game_time, 40);
  // The expected 20 is half of the 40 seconds chosen. The practice below has 499 for 999, half
  // rounded down.
  EXPECT_EQ(Condition::additional_game_time, 20);
  EXPECT_EQ(Condition::additional_count, 1);
  EXPECT_TRUE(Condition::is_used_challenge);
  EXPECT_FALSE(Condition::is_used_full_hint);
  EXPECT_EQ(Condition::jump_sensitivity, 1);

  SceneLoader::Find()->ChangeScene(GameDefine::SCENE::MENU, GameDefine::TRANSITION::BASIC);
  WaitForScene(GameDefine::SCENE::MENU);
  for (int i = 0; i < 6; ++i) NextPageByFlick();
  TapOn("PracticeButton");
  ExpectRoomWithLong();
  EXPECT_EQ(Condition::selected_level, 0);
  EXPECT_EQ(Condition::normal_game_time, 999);
  EXPECT_EQ(Condition::additional_game_time, 499);
  // The practice leaves the chosen size alone: 1 is still the NORMAL tapped at the start.
  EXPECT_EQ(Condition::stage_complexity, 1);
}

}  // namespace
