// The figures' row, the arrows' bounce and the credits.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/menu/ArrowController.h"
#include "game/menu/CreditSceneManger.h"
#include "game/text/GameText.h"
#include "menu_fixture.h"

namespace {

using menu_test::MenuTest;

// Boots the whole game into the menu and measures what surrounds its pages: the row of figures,
// the two arrows, and the way to the credits and back. Places are read as screen rectangles or
// local positions after a number of frames, so the tests depend on the fixture's fixed step of
// 1/60 s. The arrows are driven by the "Bounce" message, whose argument says whether the arrow is
// to end up in view.
TEST_F(MenuTest, FiguresLineTheBottomBeyondTheFirstScreen) {
  world_.set_screen_size({1080, 1920});
  BootToMenu();
  engine::Object* row = Find("FigureRow");
  ASSERT_EQ(row->ChildCount(), 1 + 45);  // the base, then the figures in order
  for (int i = 0; i < 45; ++i) {
    // Child 0 is the base, so figure i is child 1 + i.
    engine::Object* figure = row->Child(1 + i);
    auto rect = world_.UiScreenRect(*figure);
    ASSERT_TRUE(rect.has_value());
    // Figure 0 is centred at 1200, past the right edge of the 1080 wide screen, and figure 44 at
    // 1200 + 120 * 44 = 6480.
    EXPECT_NEAR(rect->min.x + 0.5f * rect->size.x, 1200.0f + 120.0f * i, 0.01f) << i;
    EXPECT_NEAR(rect->min.y, 40.0f, 0.01f) << i;
    const float r = figure->LocalScale().x;
    EXPECT_GE(r, 0.4f);
    EXPECT_LE(r, 1.1f);
    // The green channel follows the size: a figure at scale 0.4 has 0.7.
    EXPECT_FLOAT_EQ(figure->Get<engine::Image>()->colour.g, r + 0.3f);
  }
  EXPECT_EQ(Manager().page_controller->ChildCount(), 7);  // no figure became a page
}

// Opens the menu and keeps its right arrow, the one that starts in view. The pointer holds only
// while this menu scene is loaded.
class ArrowTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    BootToMenu();
    arrow_ = Manager().arrow_right;
  }
  float Y() { return arrow_->LocalPosition().y; }
  engine::Object* arrow_ = nullptr;
};

TEST_F(ArrowTest, TheMenuOpensWithOnlyTheRightArrowInView) {
  EXPECT_FLOAT_EQ(Y(), ArrowController::kShownY);
  EXPECT_FLOAT_EQ(Manager().arrow_left->LocalPosition().y, ArrowController::kShownY - 200.0f);
  auto on_screen = [this](engine::Object* arrow) {
    auto rect = world_.UiScreenRect(*arrow);
    // Screen y grows upwards here, so an arrow is in view when its top edge is above 0.
    return rect->min.y + rect->size.y > 0.0f;
  };
  EXPECT_TRUE(on_screen(arrow_));
  EXPECT_FALSE(on_screen(Manager().arrow_left));
  arrow_->SendMessage("Bounce", false);  // the hidden place is below the screen's edge
  Frames(10);
  EXPECT_FLOAT_EQ(Y(), ArrowController::kHiddenY);
  EXPECT_FALSE(on_screen(arrow_));
}

TEST_F(ArrowTest, BounceDropsAVisibleArrowAndBringsItBack) {
  arrow_->SendMessage("Bounce", true);
  float lowest = Y();
  int lowest_frame = 0;
  for (int frame = 1; frame <= 27; ++frame) {  // 0.45 s
    Frames(1);
    // The strict comparison keeps the first frame that reaches the lowest point, even if the arrow
    // rests there.
    if (Y() < lowest) lowest = Y(), lowest_frame = frame;
  }
  EXPECT_LT(lowest, ArrowController::kHiddenY + 5.0f);
  // 0.1 s are 6 frames, and the seventh leaves room for the frame in which the move starts.
  EXPECT_LE(lowest_frame, 7);  // down within 0.1 s
  EXPECT_FLOAT_EQ(Y(), ArrowController::kShownY);
}

TEST_F(ArrowTest, AHiddenArrowStaysHidden) {
  arrow_->SendMessage("Bounce", false);
  Frames(10);
  arrow_->SendMessage("Bounce", false);
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    EXPECT_LE(Y(), ArrowController::kHiddenY + 0.01f);
  }
}

TEST_F(ArrowTest, ALaterHideWinsOverAnEarlierBounce) {
  arrow_->SendMessage("Bounce", true);
  // Two frames are about 0.03 s, so the hide arrives while the bounce is still running.
  Frames(2);
  arrow_->SendMessage("Bounce", false);
  // About 0.67 s, longer than a whole bounce, so an earlier bounce that was still alive would have
  // brought the arrow back up.
  Frames(40);
  EXPECT_FLOAT_EQ(Y(), ArrowController::kHiddenY);
}

TEST_F(MenuTest, TheCreditsLeadBackToTheFirstPage) {
  BootToMenu();
  // Leaves page 0 first, so that page 0 at the end shows a real return to the start.
  Manager().MoveRright();
  Manager().MoveToCredit();
  WaitForScene(GameDefine::SCENE::CREDIT);
  EXPECT_EQ(Find("CreditTitle")->Get<engine::Label>()->text,
            GameText::GetText(GameText::kind::CREDIT));
  // Set by hand and followed by a second load, to show that the credits scene clears the flag when
  // it starts.
  Condition::is_low_frame_allowed = true;
  world_.LoadScene(static_cast<int>(GameDefine::SCENE::CREDIT));
  Frames(1);
  EXPECT_FALSE(Condition::is_low_frame_allowed);

  Find("CreditSceneManger")->Get<CreditSceneManger>()->ReturnMenuScene();
  EXPECT_EQ(SoundsOf("CreditSceneManger"), std::vector<int>{1});
  auto change = Events("change").back();
  EXPECT_EQ(change["scene"], "MENU");
  EXPECT_EQ(change["transition"], "BASIC");
  WaitForScene(GameDefine::SCENE::MENU);
  EXPECT_EQ(Manager().current_page, 0);
}

}  // namespace
