// The setting buttons: what they write, how they highlight, and their clicks.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/menu/CardsButton.h"
#include "game/menu/SelectedEffect.h"
#include "game/menu/StageSelectButton.h"
#include "menu_fixture.h"

namespace {

using menu_test::MenuTest;

// HighlightedButtons reports in this order and the tests compare whole vectors, so their expected
// lists must follow it: size, time, extra looks, sensitivity, then the two cards.
const char* const kAllButtons[] = {
    "Stage_EASY",
    "Stage_NORMAL",
    "Stage_HARD",
    "Time_999",
    "Time_90",
    "Time_60",
    "Time_40",
    "Time_20",
    "Additional_0",
    "Additional_1",
    "Additional_2",
    "Additional_3",
    "Sensitivity_GOGGLE",
    "Sensitivity_HAND_HELD",
    "Sensitivity_HANDICAP",
    "ChallengeCardButton",
    "HintCardButton",
};

// Each test starts in a freshly booted menu. Clicks go straight to the button handlers, so it does
// not matter which page is in view.
class SelectorsTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    BootToMenu();
  }
  SelectedEffect& Effect(const std::string& name) { return *Find(name)->Get<SelectedEffect>(); }
  // Tells whether a button is lit and checks that its signs agree. White goes with a booked
  // animation; otherwise the colour must be the 0.8 grey and the scale 1. The scale of a lit
  // button is left out because it pulses.
  bool Highlighted(const std::string& name) {
    engine::Object* o = Find(name);
    const bool white = o->Get<engine::Image>()->colour == glm::vec4(1.0f);
    EXPECT_EQ(white, Effect(name).is_animation_booked) << name;
    if (!white) {
      EXPECT_EQ(o->Get<engine::Image>()->colour, glm::vec4(0.8f, 0.8f, 0.8f, 1.0f)) << name;
      EXPECT_FLOAT_EQ(o->LocalScale().x, 1.0f) << name;
    }
    return white;
  }
  // Asks Highlighted about every button, so one call also checks the look of those that are not
  // lit.
  std::vector<std::string> HighlightedButtons() {
    std::vector<std::string> out;
    for (const char* name : kAllButtons)
      if (Highlighted(name)) out.push_back(name);
    return out;
  }
  // Counts how often one of the button's sound sources was played. Source 0 sounds for choosing or
  // switching on, source 1 for switching a card off.
  int Clicks(int source) {
    int n = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (int s : SoundsOf("MenuButtonSoundContainer")) n += s == source;
    return n;
  }
  // Runs the handler at once, without a touch or a frame, so the effects can be checked on the
  // next line.
  void Click(const std::string& name) { Find(name)->Get<engine::Button>()->on_click(); }
};

TEST_F(SelectorsTest, TheDefaultsAreHighlightedAtStartAndAMapIsDrawn) {
  EXPECT_EQ(HighlightedButtons(),
            (std::vector<std::string>{"Stage_EASY", "Time_60", "Additional_3", "Sensitivity_GOGGLE",
                                      "HintCardButton"}));
  EXPECT_GE(Condition::selected_level, 1);
  EXPECT_LE(Condition::selected_level, 299);
  EXPECT_EQ(Clicks(0) + Clicks(1), 0);  // highlighting at start is silent
  // Every button carries its click sounds.
  for (const char* name : kAllButtons) {
    // Each button must own its container as a child, with at least the two sources that Clicks
    // tells apart.
    engine::Object* sounds = Effect(name).sound_container;
    ASSERT_NE(sounds, nullptr) << name;
    EXPECT_EQ(sounds->Parent(), Find(name));
    EXPECT_GE(sounds->GetAll<engine::SoundSource>().size(), 2u) << name;
  }
  // No size has -1 in its range, so a level of 1 to 299 afterwards can only come from a new draw.
  Condition::selected_level = -1;  // each entry draws anew
  world_.LoadScene(static_cast<int>(GameDefine::SCENE::MENU));
  Frames(1);
  EXPECT_GE(Condition::selected_level, 1);
  EXPECT_LE(Condition::selected_level, 299);
}

// The pulse swings 0.02 around 1.10, with 1e-5 allowed for float rounding. Two lit buttons of
// different groups must have the same scale in each frame, while an unlit one stays at 1.
TEST_F(SelectorsTest, HighlightedButtonsPulseInStep) {
  for (int i = 0; i < 20; ++i) {
    Frames(1);
    const float s = Find("Time_60")->LocalScale().x;
    EXPECT_GE(s, 1.08f - 1e-5f);
    EXPECT_LE(s, 1.12f + 1e-5f);
    EXPECT_FLOAT_EQ(Find("Stage_EASY")->LocalScale().y, s);
    EXPECT_FLOAT_EQ(Find("Time_90")->LocalScale().x, 1.0f);
  }
}

TEST_F(SelectorsTest, ChoosingClearsItsOwnGroupOnly) {
  Click("Time_40");
  Click("Additional_0");
  Click("Sensitivity_HANDICAP");
  EXPECT_EQ(Condition::normal_game_time, 40);
  EXPECT_EQ(Condition::additional_count, 0);
  EXPECT_EQ(Condition::jump_sensitivity, 2);
  // One button changed in each of three groups. The size and the hint card were not clicked and
  // must still be lit.
  EXPECT_EQ(HighlightedButtons(),
            (std::vector<std::string>{"Stage_EASY", "Time_40", "Additional_0",
                                      "Sensitivity_HANDICAP", "HintCardButton"}));
  EXPECT_EQ(Clicks(0), 3);
  EXPECT_TRUE(Logged("updated 40"));
}

// The setting buttons are not toggles: a second click on the lit one must not clear it, yet it
// still sounds.
TEST_F(SelectorsTest, RetappingTheChosenButtonClicksAgainAndKeepsIt) {
  Click("Time_60");
  Click("Time_60");
  EXPECT_EQ(Condition::normal_game_time, 60);
  EXPECT_TRUE(Highlighted("Time_60"));
  EXPECT_EQ(Clicks(0), 2);
}

// The three ranges meet without a gap or overlap, 299 to 300 and 599 to 600, so a level alone
// shows which size it was drawn for.
TEST_F(SelectorsTest, EachStageSizeDrawsAFreshMapOfItsRange) {
  struct Range {
    const char* button;
    int complexity, low, high;
  };
  const Range ranges[] = {
      {"Stage_EASY", 0, 1, 299}, {"Stage_NORMAL", 1, 300, 599}, {"Stage_HARD", 2, 600, 999}};
  for (const Range& r : ranges) {
    std::vector<int> seen;
    for (int i = 0; i < 40; ++i) {  // re-tapping draws again each time
      Click(r.button);
      EXPECT_EQ(Condition::stage_complexity, r.complexity);
      EXPECT_GE(Condition::selected_level, r.low) << r.button;
      EXPECT_LE(Condition::selected_level, r.high) << r.button;
      seen.push_back(Condition::selected_level);
    }
    // std::unique drops only equal neighbours, so the levels are sorted first. Its result marks
    // the end of the distinct ones: forty draws must give more than 10, where a level drawn once
    // and kept would give 1.
    std::sort(seen.begin(), seen.end());
    EXPECT_GT(std::unique(seen.begin(), seen.end()) - seen.begin(), 10) << r.button;
  }
  EXPECT_TRUE(Logged("stage = 2"));
}

TEST_F(SelectorsTest, TogglingTwiceReturnsFlagAndLook) {
  Click("ChallengeCardButton");
  EXPECT_TRUE(Condition::is_used_challenge);
  EXPECT_TRUE(Highlighted("ChallengeCardButton"));
  EXPECT_TRUE(Highlighted("HintCardButton"));  // the toggles never touch each other
  Click("ChallengeCardButton");
  EXPECT_FALSE(Condition::is_used_challenge);
  EXPECT_FALSE(Highlighted("ChallengeCardButton"));
  // Counted before the hint card is clicked, while the two clicks on the challenge card are the
  // only ones: one on, one off.
  EXPECT_EQ(Clicks(0), 1);
  EXPECT_EQ(Clicks(1), 1);
  EXPECT_TRUE(Logged("Challenge : True"));
  EXPECT_TRUE(Logged("Challenge : False"));

  Click("HintCardButton");
  EXPECT_FALSE(Condition::is_used_full_hint);
  EXPECT_FALSE(Highlighted("HintCardButton"));
  EXPECT_TRUE(Logged("FullHint : False"));
}

// Values are put into Condition directly and the scene is loaded again, so the lights must follow
// the stored settings and not the defaults. The hint card is off here and so is absent from the
// expected list.
TEST_F(SelectorsTest, TheMenuShowsThePreviousGamesSettings) {
  Condition::normal_game_time = 999;  // after the practice
  Condition::stage_complexity = 2;
  Condition::additional_count = 1;
  Condition::jump_sensitivity = 1;
  Condition::is_used_challenge = true;
  Condition::is_used_full_hint = false;
  world_.LoadScene(static_cast<int>(GameDefine::SCENE::MENU));
  Frames(1);
  EXPECT_EQ(HighlightedButtons(),
            (std::vector<std::string>{"Stage_HARD", "Time_999", "Additional_1",
                                      "Sensitivity_HAND_HELD", "ChallengeCardButton"}));
  // Loading the menu also draws a level for the stored size, here HARD from 600 up.
  EXPECT_GE(Condition::selected_level, 600);
}

// With 30 seconds stored, no time button may light up, and the menu must not replace the value
// with one it knows.
TEST_F(SelectorsTest, AValueNoButtonCarriesLeavesItsGroupUnlit) {
  Condition::normal_game_time = 30;
  world_.LoadScene(static_cast<int>(GameDefine::SCENE::MENU));
  Frames(1);
  for (const char* name : {"Time_999", "Time_90", "Time_60", "Time_40", "Time_20"})
    EXPECT_FALSE(Highlighted(name)) << name;
  EXPECT_EQ(Condition::normal_game_time, 30);
}

}  // namespace
