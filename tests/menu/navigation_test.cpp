// The menu's pages: flicks, arrows, the slide, the summary refresh, and the
// ways out of the menu.

#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "game/menu/ArrowController.h"
#include "menu_fixture.h"

namespace {

using engine::Object;
using GameDefine::LANG;
using menu_test::MenuTest;
using menu_test::MessageSpy;
using Direction = MenuSceneManager::Direction;

// Checks how the menu turns pages, from the rule that makes a stroke a flick to the slide, the
// arrows, the summary page and the ways out to the game and the help pages. This first test calls
// GetDirection directly. The others boot the menu and either send strokes through the scripted
// pointer or call the manager's methods, then read the page number, the container's position,
// sounds and logged events. Positions are compared once enough frames have passed for the slide to
// end.
TEST(FlickDirectionTest, OnlyLongMainlySidewaysStrokesFlick) {
  struct Case {
    float dx, dy;
    Direction direction;
  };
  // The cases sit on both sides of each limit: 31 pixels sideways are a flick and 30 are not, and
  // 200 against 199 upwards counts as sideways while 200 against 200 does not.
  const Case cases[] = {
      {31.0f, 0.0f, Direction::Right},     {30.0f, 0.0f, Direction::None},
      {-31.0f, 0.0f, Direction::Left},     {-30.0f, 0.0f, Direction::None},
      {200.0f, 199.0f, Direction::Right},  {200.0f, 200.0f, Direction::None},
      {-200.0f, -200.0f, Direction::None}, {0.0f, 400.0f, Direction::None},
      {0.0f, 0.0f, Direction::None},
  };
  const glm::vec3 start(500.0f, 300.0f, 0.0f);
  for (const Case& c : cases) {
    EXPECT_EQ(MenuSceneManager::GetDirection(start, start + glm::vec3(c.dx, c.dy, 0.0f)),
              c.direction)
        << c.dx << ", " << c.dy;
  }
}

// Starts every test on page 0 of an opened menu. The helpers ask the manager again on each call,
// so they keep working after a scene has been loaded anew.
class NavigationTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    BootToMenu();
  }
  float ContainerX() { return Manager().page_controller->LocalPosition().x; }
  float Spacing() { return Manager().page_spacing; }
  int Last() { return Manager().page_controller->ChildCount() - 1; }
  // A stroke across the middle of the screen, `dx` pixels sideways.
  void FlickBy(float dx, float dy = 0.0f) {
    Stroke({960.0f, 540.0f}, {960.0f + dx, 540.0f + dy});
    // 30 frames are 0.5 s, enough for the 0.4 s slide to end before a position is read.
    Frames(30);
  }
};

TEST_F(NavigationTest, FlicksTurnPagesAndStopAtBothEnds) {
  FlickBy(300.0f);  // to the right on page 0: nothing before it
  EXPECT_EQ(Manager().current_page, 0);
  EXPECT_TRUE(SoundsOf("MenuSceneManager").empty());

  ASSERT_EQ(Last(), 6);
  for (int page = 1; page <= Last(); ++page) {
    FlickBy(-300.0f);
    EXPECT_EQ(Manager().current_page, page);
    // Pages lie side by side and the container moves left under the screen: with a spacing of
    // 1920, page 2 puts it at -3840.
    EXPECT_FLOAT_EQ(ContainerX(), -Spacing() * page);
  }
  FlickBy(-300.0f);  // to the left on the last page
  EXPECT_EQ(Manager().current_page, Last());
  // Count first, then value: six times source 1, one for each turned page. The refused flicks at
  // both ends add no sound.
  EXPECT_EQ(SoundsOf("MenuSceneManager"), std::vector<int>(Last(), 1));

  FlickBy(300.0f);
  EXPECT_EQ(Manager().current_page, Last() - 1);
  // Going back plays source 2 in place of 1.
  EXPECT_EQ(SoundsOf("MenuSceneManager").back(), 2);
}

TEST_F(NavigationTest, ShortVerticalAndDiagonalStrokesAndTapsMoveNothing) {
  // In order: exactly at the length limit, straight down, an exact diagonal, and a tap without
  // movement.
  const float strokes[][2] = {{-30.0f, 0.0f}, {0.0f, -400.0f}, {-200.0f, 200.0f}, {0.0f, 0.0f}};
  for (const auto& s : strokes) FlickBy(s[0], s[1]);
  EXPECT_EQ(Manager().current_page, 0);
  EXPECT_FLOAT_EQ(ContainerX(), 0.0f);
  EXPECT_TRUE(SoundsOf("MenuSceneManager").empty());
}

TEST_F(NavigationTest, TheSlideEasesOutAndCanBeTurnedBackMidway) {
  Manager().MoveRright();
  Frames(13);  // 0.2 s of the 0.4 s slide, well past half way with the ease-out
  // At an even speed the container would be only a little past half way by now, so this limit
  // holds only for a slide that starts fast.
  EXPECT_LT(ContainerX(), -0.73f * Spacing());
  EXPECT_GT(ContainerX(), -Spacing());
  Manager().MoveLeft();
  // About 0.43 s, enough for a full slide. The container must stop exactly at 0 although it turned
  // round between two pages.
  Frames(26);
  EXPECT_FLOAT_EQ(ContainerX(), 0.0f);
}

TEST_F(NavigationTest, ArrowsAreToldAfterEveryMove) {
  Object* right = Manager().arrow_right;
  Object* left = Manager().arrow_left;
  // The spies sit on the arrow objects beside their own behaviours and record what the manager
  // sends.
  auto* right_spy = right->Add<MessageSpy>("Bounce");
  auto* left_spy = left->Add<MessageSpy>("Bounce");
  // The list must not be empty here. The size checks in the first loop make sure of that before it
  // is used.
  auto last = [](MessageSpy* spy) { return std::get<bool>(spy->args.back()); };
  for (int page = 1; page <= Last(); ++page) {
    Manager().MoveRright();
    // Each move sends one message to both arrows, so after the move to page 3 both lists hold
    // three.
    ASSERT_EQ(right_spy->args.size(), static_cast<std::size_t>(page));
    ASSERT_EQ(left_spy->args.size(), static_cast<std::size_t>(page));
    // The right arrow is told to stay in view on every page but the last, where no page follows.
    EXPECT_EQ(last(right_spy), page < Last()) << page;
    EXPECT_TRUE(last(left_spy)) << page;
  }
  for (int page = Last() - 1; page >= 0; --page) {
    Manager().MoveLeft();
    EXPECT_TRUE(last(right_spy)) << page;
    EXPECT_EQ(last(left_spy), page > 0) << page;
  }
  Manager().MoveLeft();  // refused: no message
  // Six moves there and six back make 12 messages, and the refused one leaves the count as it was.
  EXPECT_EQ(left_spy->args.size(), static_cast<std::size_t>(2 * Last()));
}

TEST_F(NavigationTest, EveryArrivalAtTheLastPageRefreshesTheSummaryOnce) {
  auto* spy = Manager().summary->Add<MessageSpy>("UpdateSummary");
  // With Last() at 6 these are five moves, ending one page before the summary.
  for (int i = 0; i < Last() - 1; ++i) Manager().MoveRright();
  EXPECT_TRUE(spy->args.empty());
  Manager().MoveRright();
  EXPECT_EQ(spy->args.size(), 1u);
  Manager().MoveRright();  // refused on the last page
  Manager().MoveLeft();
  EXPECT_EQ(spy->args.size(), 1u);
  Manager().MoveRright();
  EXPECT_EQ(spy->args.size(), 2u);
}

TEST_F(NavigationTest, TurningTheScreenLaysTheMenuOutForItOnTheSamePage) {
  Manager().MoveRright();
  Manager().MoveRright();
  Frames(30);
  world_.set_screen_size({1080, 1920});
  Frames(2);
  EXPECT_EQ(Manager().current_page, 2);
  EXPECT_FLOAT_EQ(Spacing(), 1080.0f);  // the upright layout is 1080 wide
  // The container is placed for the new width: page 2 now lies at -2160, where the sideways layout
  // had it at -3840.
  EXPECT_FLOAT_EQ(ContainerX(), -2.0f * Spacing());
  // The page shown fills the screen's width but for its margins.
  auto page = world_.UiScreenRect(*Find("Page_ExtraLooks"));
  ASSERT_TRUE(page.has_value());
  // A margin of 30 on each side and a page of 1020 make up the 1080 of the screen.
  EXPECT_NEAR(page->min.x, 30.0f, 1.0f);
  EXPECT_NEAR(page->size.x, 1020.0f, 1.0f);

  // Back sideways on the last page, its summary is filled in again.
  while (Manager().current_page < Last()) Manager().MoveRright();
  world_.set_screen_size({1920, 1080});
  Frames(2);
  EXPECT_EQ(Manager().current_page, Last());
  EXPECT_FLOAT_EQ(Spacing(), 1920.0f);
  EXPECT_FALSE(Find("Summary_Time_Text")->Get<engine::Label>()->text.empty());
}

TEST_F(NavigationTest, StartGameSetsTheTimesAndGoesToTheRoom) {
  // An arbitrary level, to show that a normal start keeps it while the start with true below
  // replaces it with 0.
  Condition::selected_level = 412;
  Manager().StartGame(false);
  EXPECT_EQ(Condition::additional_game_time, 30);
  EXPECT_EQ(Condition::selected_level, 412);
  EXPECT_EQ(SoundsOf("MenuSceneManager"), std::vector<int>{3});
  auto changes = Events("change");
  ASSERT_FALSE(changes.empty());
  EXPECT_EQ(changes.back()["scene"], "ROOM");
  EXPECT_EQ(changes.back()["transition"], "LONG");
  WaitForScene(GameDefine::SCENE::ROOM);

  // The game start has left the menu, so it has to be loaded again before its manager can be found
  // for the second start.
  SceneLoader::Find()->ChangeScene(GameDefine::SCENE::MENU, GameDefine::TRANSITION::BASIC);
  WaitForScene(GameDefine::SCENE::MENU);
  Manager().StartGame(true);
  EXPECT_EQ(Condition::selected_level, 0);
  EXPECT_EQ(Condition::normal_game_time, 999);
  EXPECT_EQ(Condition::additional_game_time, 499);
  EXPECT_EQ(Events("change").back()["transition"], "LONG");
}

TEST_F(NavigationTest, ScenesStartResetsThePerGameValuesOnly) {
  Condition::view_count = 7;
  Condition::is_judgment_selected = true;
  Condition::is_low_frame_allowed = true;
  // Unlike the three values above it, this one has to survive the load, as checked below.
  Condition::additional_count = 1;
  Manager().MoveRright();
  world_.LoadScene(static_cast<int>(GameDefine::SCENE::MENU));
  Frames(1);
  EXPECT_EQ(Condition::view_count, 0);
  EXPECT_FALSE(Condition::is_judgment_selected);
  EXPECT_FALSE(Condition::is_low_frame_allowed);
  EXPECT_EQ(Condition::additional_count, 1);
  EXPECT_EQ(Manager().current_page, 0);
  EXPECT_FLOAT_EQ(ContainerX(), 0.0f);
}

TEST_F(NavigationTest, TheLogoFollowsTheLanguage) {
  const std::pair<LANG, bool> cases[] = {
      {LANG::JA, true}, {LANG::EN, false}, {LANG::KO, false}, {LANG::NOT_DECIDE, false}};
  for (const auto& [lang, japanese] : cases) {
    // Set before the load, so that the menu that opens already has the language to choose its logo
    // by.
    Condition::selected_lang = lang;
    world_.LoadScene(static_cast<int>(GameDefine::SCENE::MENU));
    Frames(1);
    // Both logos are checked, since exactly one may be active. An undecided language shows the
    // English one.
    EXPECT_EQ(Manager().logo_jp->ActiveSelf(), japanese) << static_cast<int>(lang);
    EXPECT_EQ(Manager().logo_en->ActiveSelf(), !japanese) << static_cast<int>(lang);
  }
}

TEST_F(NavigationTest, LinkButtonsOpenTheGamesOwnPages) {
  Manager().OpenBrowserPrivacy();  // no asset folder in this world
  // Without the file no address is opened, and the log names the page that was not found.
  EXPECT_TRUE(Events("open_url").empty());
  ASSERT_FALSE(log_.empty());
  EXPECT_NE(log_.back().find("docs/privacy.html"), std::string::npos) << log_.back();

  // From here on the pages can be found, so the same calls now have to succeed.
  world_.resources().AddRoot(std::filesystem::path(TUVREL_TEST_DIR) / ".." / "assets");
  Manager().OpenBrowserGamePlay();
  Manager().OpenBrowserVisoro();
  Manager().OpenBrowserPrivacy();
  auto urls = Events("open_url");
  ASSERT_EQ(urls.size(), 3u);
  const char* files[] = {"rules.html", "goggle.html", "privacy.html"};
  for (int i = 0; i < 3; ++i) {
    const std::string url = urls[i]["url"];
    ASSERT_EQ(url.rfind("file:///", 0), 0u) << url;
    EXPECT_TRUE(std::filesystem::is_regular_file(url.substr(7))) << url;
    EXPECT_NE(url.find(std::string("/docs/") + files[i]), std::string::npos) << url;
  }
  EXPECT_EQ(Manager().current_page, 0);
}

TEST_F(NavigationTest, ASwipeOverAButtonTurnsThePageWithoutChoosingIt) {
  const glm::vec2 on = Centre("Stage_HARD");
  // 100 pixels to the left are well over the flick limit, so the press and release on one button
  // must count as a page turn and not as a tap.
  Stroke(on, on + glm::vec2(-100.0f, 0.0f));  // starts and ends on the wide button
  Frames(30);
  EXPECT_EQ(Manager().current_page, 1);
  // Still the value it had at the start of the test, so the button did not act.
  EXPECT_EQ(Condition::stage_complexity, 0);
}

}  // namespace
