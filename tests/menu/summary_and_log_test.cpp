// The summary rows of the last page and the play log's labels.

#include <string>

#include <gtest/gtest.h>

#include "game/menu/MenuPages.h"
#include "menu_fixture.h"

namespace {

using menu_test::MenuTest;

// Works on the last page through the page manager, without touches, and compares each row's
// picture and text.
class SummaryTest : public MenuTest {
 protected:
  // The language is set after BOOT is loaded and before the wait for MENU, so the menu comes up
  // with English texts.
  void SetUp() override {
    MenuTest::SetUp();
    world_.LoadScene(static_cast<int>(GameDefine::SCENE::BOOT));
    Condition::selected_lang = GameDefine::LANG::EN;  // whatever the machine's language
    WaitForScene(GameDefine::SCENE::MENU);
  }
  // Steps right until current_page is the last index. On the last page it does nothing; elsewhere
  // it relies on every MoveRright raising current_page.
  void ToLastPage() {
    while (Manager().current_page < Manager().page_controller->ChildCount() - 1)
      Manager().MoveRright();
  }
  std::string Text(const std::string& row) {
    return Find(row + "_Text")->Get<engine::Label>()->text;
  }
  // The icon's index among the sixteen pictures, or -1.
  int Icon(const std::string& row) {
    const std::string picture = Find(row + "_Icon")->Get<engine::Image>()->picture;
    const auto& icons = menu_pages::SummaryIcons();
    for (int i = 0; i < 16; ++i)
      if (icons[i] == picture) return i;
    return -1;
  }
};

// The icons are numbered in one run over all settings, so each row is checked by its place in the
// whole list: 60 seconds is 5, three extra looks 8, and the cards 12 for use and 15 for no use.
TEST_F(SummaryTest, TheDefaultsReadAsTheyWereChosen) {
  ToLastPage();
  const struct {
    const char* row;
    int icon;
    const char* text;
  } rows[] = {
      {"Summary_Level", 0, "Small"},   {"Summary_Time", 5, "60sec"},
      {"Summary_Additional", 8, "3"},  {"Summary_CardChallenge", 15, "Do not use"},
      {"Summary_CardHint", 12, "Use"},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(Icon(r.row), r.icon) << r.row;
    EXPECT_EQ(Text(r.row), r.text) << r.row;
  }
}

TEST_F(SummaryTest, EachArrivalRereadsTheSettingsAndUnknownValuesStay) {
  struct Case {
    int time;
    int icon;
    const char* text;
  };
  // The order matters. The last case has a time of 30 and a size of 7, which no row knows, so it
  // must still show what the case before left: icon 7, "20sec" and "Large".
  const Case cases[] = {{999, 3, "Eternal"}, {20, 7, "20sec"}, {30, 7, "20sec"}};
  for (const Case& c : cases) {
    Condition::normal_game_time = c.time;
    Condition::stage_complexity = c.time == 30 ? 7 : 2;
    // The rows are read on arrival, so the page is left and entered again after the settings
    // change.
    Manager().MoveLeft();
    ToLastPage();
    EXPECT_EQ(Icon("Summary_Time"), c.icon) << c.time;
    EXPECT_EQ(Text("Summary_Time"), c.text) << c.time;
    EXPECT_EQ(Text("Summary_Level"), "Large") << c.time;
  }
}

class LogPageTest : public MenuTest {
 protected:
  std::string Label(const std::string& name) { return Find(name)->Get<engine::Label>()->text; }
};

// The labels are checked at zero first, so the ones and the three afterwards come from this single
// game.
TEST_F(LogPageTest, LabelsShowTheStoreFreshAndAfterOneGame) {
  const char* const labels[] = {
      "Log_play",
      "Log_success",
      "Log_easy",
      "Log_normal",
      "Log_hard",
      "Log_time_eternal",
      "Log_time_90",
      "Log_time_60",
      "Log_time_40",
      "Log_time_20",
      "Log_additional_none",
      "Log_additional_1",
      "Log_additional_2",
      "Log_additional_3",
      "Log_hint",
      "Log_challenge",
  };
  BootToMenu();
  for (const char* name : labels) EXPECT_EQ(Label(name), "x 0") << name;

  // One NORMAL game without a time limit, two extra looks, hint cards on,
  // judged a success, as the answer scene reports it.
  Condition::stage_complexity = 1;
  Condition::normal_game_time = 999;
  Condition::additional_count = 2;
  // The counting is asked for by message on the tagged root. The hint setting is not touched here,
  // so its default, on, is what Log_hint counts.
  engine::Object* root = world_.FindWithTag("GAME_ROOT");
  root->SendMessage("ApplySelectedParam");
  root->SendMessage("IncrementPlayCount");
  root->SendMessage("IncrementSuccess");
  // Loads the menu anew so that its labels are filled from the new counts.
  world_.LoadScene(static_cast<int>(GameDefine::SCENE::MENU));
  Frames(1);
  for (const char* name : labels) {
    const std::string n = name;
    const bool one = n == "Log_play" || n == "Log_normal" || n == "Log_time_eternal" ||
                     n == "Log_additional_2" || n == "Log_hint";
    // One success shows as 3, because that label counts three rescued creatures for each success.
    EXPECT_EQ(Label(name), n == "Log_success" ? "x 3" : one ? "x 1" : "x 0") << name;
  }
}

}  // namespace
