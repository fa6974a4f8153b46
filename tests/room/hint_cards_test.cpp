#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "game/room/HintCardSeedManager.h"
#include "game/room/HintCardsGenerateManager.h"
#include "game/room/RoomLook.h"
#include "game/world/MapLoader.h"
#include "game/world/StageFaultNotice.h"
#include "tests/room/room_world.h"

namespace {

using engine::Object;

constexpr int kScreenWidth = 1260;

// The hint page on its own: a page with a row and a button, and the card
// builder on an object that is shown with the page.
class HintCardsTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::World& w = room.world;
    w.set_screen_size(glm::ivec2(kScreenWidth, 720));
    Object* canvas = w.CreateObject("canvas");
    canvas->Add<engine::Canvas>();
    page = w.CreateObject("page", canvas);
    page->Add<engine::UiRect>();
    page->SetActive(false);
    row = w.CreateObject("row", page);
    row->Add<engine::UiRect>()->size = glm::vec2(0.0f);
    button = w.CreateObject("button", page);
    button->Add<engine::UiRect>();
    Object* cards = w.CreateObject("cards", page);
    cards->Add<MapLoader>();
    generator = cards->Add<HintCardsGenerateManager>();
    generator->hint_card_seed = room_templates::kHintCardSeed;
    generator->page = row;
    generator->button = button;
    room.Frames(1);
  }

  // Shows the page and follows it for `seconds`: when each card turned face
  // up and when the button came.
  void ShowPageFor(int level, double seconds) {
    Condition::selected_level = level;
    page->SetActive(true);
    const double start = room.world.time();
    cards = room.CopiesOf(room_templates::kHintCardSeed);
    for (Object* card : cards) EXPECT_EQ(Picture(card), room_look::kCardBackPicture);
    while (room.world.time() - start < seconds) {
      room.Frames(1);
      const double now = room.world.time() - start;
      EXPECT_TRUE(button_at < 0 || button->ActiveSelf());
      if (button_at < 0 && button->ActiveSelf()) button_at = now;
      for (Object* card : cards)
        if (!face_up_at.count(card) && Picture(card) != room_look::kCardBackPicture)
          face_up_at[card] = now;
    }
  }
  static std::string Picture(const Object* card) { return card->Get<engine::Image>()->picture; }
  static float Width() { return kScreenWidth / 6.3f; }

  // Each card's extent in the row's pixels.
  struct Box {
    float left, right, bottom, top;
  };
  std::vector<Box> Boxes() const {
    std::vector<Box> boxes;
    for (Object* card : cards) {
      const glm::vec2 at = card->Get<engine::UiRect>()->AnchoredPosition();
      const glm::vec2 half =
          card->Get<engine::UiRect>()->size * glm::vec2(card->LocalScale()) * 0.5f;
      boxes.push_back({at.x - half.x, at.x + half.x, at.y - half.y, at.y + half.y});
    }
    return boxes;
  }

  RoomWorld room;
  HintCardsGenerateManager* generator = nullptr;
  Object* page = nullptr;
  Object* row = nullptr;
  Object* button = nullptr;
  std::vector<Object*> cards;
  std::map<Object*, double> face_up_at;
  double button_at = -1.0;
};

TEST_F(HintCardsTest, FiveLandTilesMakeACentredRowThatTurnsUpOnePerSecond) {
  ShowPageFor(5, 7.0);
  ASSERT_EQ(cards.size(), 5u);
  const char* kinds[] = {room_look::kCardStraightPicture, room_look::kCardCurvePicture,
                         room_look::kCardDeadEndPicture, room_look::kCardStraightPicture,
                         room_look::kCardDeadEndPicture};
  const float w = Width();
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    Object* card = cards[k - 1];
    EXPECT_EQ(card->Parent(), row);
    EXPECT_EQ(card->tag(), "HintCard");
    const glm::vec2 at = card->Get<engine::UiRect>()->AnchoredPosition();
    EXPECT_NEAR(at.x, w * (k - 3), 1e-2f);
    EXPECT_NEAR(at.y, 75.0f, 1e-4f);
    EXPECT_EQ(card->LocalScale(), glm::vec3(0.8f, 0.8f, 0.0f));
    EXPECT_EQ(Picture(card), kinds[k - 1]);
    EXPECT_NEAR(face_up_at[card], k, 1.5 / 60);
  }
  EXPECT_NEAR(button_at, 6.0, 1.5 / 60);
  // The tile whose gates form no passage.
  EXPECT_TRUE(room.Logged("ERROR!! no_land"));
}

// A row w apart holds seven cards on the screen; eight or more go into two
// smaller rows, the first half on top, each card wholly on the screen.
TEST_F(HintCardsTest, EightCardsGoInTwoRowsOnTheScreen) {
  ShowPageFor(8, 10.0);
  ASSERT_EQ(cards.size(), 8u);
  struct Box {
    float left, right, bottom, top;
  };
  std::vector<Box> boxes;
  for (Object* card : cards) {
    const glm::vec2 at = card->Get<engine::UiRect>()->AnchoredPosition();
    const glm::vec2 half = card->Get<engine::UiRect>()->size * glm::vec2(card->LocalScale()) * 0.5f;
    boxes.push_back({at.x - half.x, at.x + half.x, at.y - half.y, at.y + half.y});
  }
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE(k);
    EXPECT_GE(boxes[k].left, -kScreenWidth / 2.0f);
    EXPECT_LE(boxes[k].right, kScreenWidth / 2.0f);
    EXPECT_LT(cards[k]->LocalScale().x, 0.8f);
    const bool upper = k < 4;
    if (k % 4 > 0) {
      EXPECT_GT(boxes[k].left, boxes[k - 1].right);  // left to right, apart
    }
    if (!upper) {
      EXPECT_LT(boxes[k].top, boxes[k - 4].bottom);  // below the top row
    }
  }
  // Both rows centred on the row's point.
  EXPECT_NEAR(boxes[0].left + boxes[3].right, 0.0f, 1e-2f);
  EXPECT_NEAR(boxes[4].left + boxes[7].right, 0.0f, 1e-2f);
  EXPECT_NEAR(face_up_at[cards.back()], 8.0, 1.5 / 60);
  EXPECT_NEAR(button_at, 9.0, 1.5 / 60);
  EXPECT_EQ(Picture(cards[6]), room_look::kCardCurvePicture);
}

// Between the page's text and its button: the cards keep within the band
// they are given, one row or two, centred in it, smaller where it is low.
TEST_F(HintCardsTest, TheCardsKeepWithinTheirBand) {
  struct Case {
    int level;
    std::size_t cards;
    float top, bottom;
  };
  const Case cases[] = {{5, 5, 120.0f, -90.0f}, {8, 8, 100.0f, -150.0f}, {8, 8, 400.0f, -300.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "level " << c.level << ", band " << c.top << ".." << c.bottom);
    for (Object* card : room.CopiesOf(room_templates::kHintCardSeed)) room.world.Destroy(card);
    page->SetActive(false);
    room.Frames(1);
    generator->band_top = c.top;
    generator->band_bottom = c.bottom;
    ShowPageFor(c.level, 0.1);
    ASSERT_EQ(cards.size(), c.cards);
    const std::vector<Box> boxes = Boxes();
    float top = -1e9f, bottom = 1e9f;
    for (std::size_t k = 0; k < boxes.size(); ++k) {
      SCOPED_TRACE(k);
      EXPECT_LE(boxes[k].top, c.top + 1e-3f);
      EXPECT_GE(boxes[k].bottom, c.bottom - 1e-3f);
      EXPECT_GE(boxes[k].left, -kScreenWidth / 2.0f);
      EXPECT_LE(boxes[k].right, kScreenWidth / 2.0f);
      EXPECT_LE(cards[k]->LocalScale().x, 0.8f);
      if (k > 0 && boxes[k].left > boxes[k - 1].left) {
        EXPECT_GT(boxes[k].left, boxes[k - 1].right);  // apart in the row
      }
      top = std::max(top, boxes[k].top);
      bottom = std::min(bottom, boxes[k].bottom);
    }
    EXPECT_NEAR(top + bottom, c.top + c.bottom, 1e-2f);
  }
}

// The room reads the map as the ruin builder does: what the look would refuse,
// the hint page refuses too, tells the player and goes back to the menu.
struct UnreadableMap {
  int level;
  const char* error;
};
void PrintTo(const UnreadableMap& c, std::ostream* os) {
  *os << "map " << c.level;
}

class HintCardsFaultTest : public HintCardsTest,
                           public testing::WithParamInterface<UnreadableMap> {};

TEST_P(HintCardsFaultTest, MakesNoCardsTellsThePlayerAndGoesBackToTheMenu) {
  room.AddGameRoot();
  Condition::selected_level = GetParam().level;
  page->SetActive(true);
  room.Frames(1);
  EXPECT_TRUE(room.CopiesOf(room_templates::kHintCardSeed).empty());
  EXPECT_FALSE(button->ActiveSelf());
  EXPECT_TRUE(room.Logged(GetParam().error)) << testing::PrintToString(room.lines);
  EXPECT_NE(room.world.FindByName(StageFaultNotice::kName), nullptr);
  const int menu = static_cast<int>(GameDefine::SCENE::MENU);
  for (int i = 0; i < 300 && room.world.active_scene() != menu; ++i) room.Frames(1);
  EXPECT_EQ(room.world.active_scene(), menu);
}

INSTANTIATE_TEST_SUITE_P(
    Maps, HintCardsFaultTest,
    testing::Values(UnreadableMap{77, "MapData/map00077"},
                    UnreadableMap{9, "MapData/map00009: monsters: missing"},
                    UnreadableMap{10,
                                  "MapData/map00010: monsters[0].steps[2]: tile 9 is outside"}));

}  // namespace
