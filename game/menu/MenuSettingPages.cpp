#include <string>

#include "engine/world.h"
#include "game/menu/AdditionalSelectButton.h"
#include "game/menu/CardsButton.h"
#include "game/menu/MenuPages.h"
#include "game/menu/MenuSceneManager.h"
#include "game/menu/MenuWidgets.h"
#include "game/menu/SensitivitySelectButton.h"
#include "game/menu/StageSelectButton.h"
#include "game/menu/TimeSelectButton.h"

namespace menu_pages {

namespace {

using engine::Object;
using Kind = GameText::kind;
namespace w = menu_widgets;

const w::TextStyle kCaption{40.0f, w::kInkColour, true};
const w::TextStyle kSmallCaption{28.0f, w::kInkColour, true};
const w::TextStyle kBigNumber{88.0f, w::kInkColour, true};
const w::TextStyle kColumnTitle{36.0f, w::kTitleColour, true};
const w::TextStyle kColumnText{24.0f, w::kBodyColour};
const w::TextStyle kCardText{22.0f, w::kBodyColour, false, engine::TextAlign::Left};

// A setting button in its scene look (grey until a selector highlights it).
Object* SettingButton(PageContext& ctx, const std::string& name, Object* group, glm::vec2 position,
                      glm::vec2 size, const std::string& picture) {
  return w::MakeButton(ctx.world, name, group, position, size, picture, w::kIdleGrey, nullptr);
}

}  // namespace

engine::Object* BuildStagePage(PageContext& ctx, int index) {
  Object* page =
      MakePage(ctx, index, "Page_StageSize", Kind::SELECT_LEVEL, Kind::MENU_SELECT_LEVEL);
  Object* group = w::MakeUi(ctx.world, "StageButtons", page, {0.0f, -95.0f});
  struct Choice {
    StageSelectButton::StageLevel level;
    const char* name;
    const char* picture;
    Kind caption;
  };
  const Choice choices[] = {
      {StageSelectButton::StageLevel::EASY, "Stage_EASY", "Pictures/Menu/stage_easy", Kind::EASY},
      {StageSelectButton::StageLevel::NORMAL, "Stage_NORMAL", "Pictures/Menu/stage_normal",
       Kind::NORMAL},
      {StageSelectButton::StageLevel::HARD, "Stage_HARD", "Pictures/Menu/stage_hard", Kind::HARD},
  };
  float x = -380.0f;
  for (const Choice& c : choices) {
    Object* b = SettingButton(ctx, c.name, group, {x, 0.0f}, {320.0f, 300.0f}, c.picture);
    auto* selector = b->Add<StageSelectButton>();
    selector->stage_complexity = c.level;
    b->Get<engine::Button>()->on_click =
        ctx.manager->Tap([selector] { selector->UpdateStageComplexity(); });
    w::MakeText(ctx.world, std::string(c.name) + "_Caption", b, {0.0f, -108.0f}, {300.0f, 60.0f},
                c.caption, kCaption);
    x += 380.0f;
  }
  return page;
}

engine::Object* BuildTimePage(PageContext& ctx, int index) {
  Object* page = MakePage(ctx, index, "Page_TimeLimit", Kind::SELECT_TIME, Kind::MENU_SELECT_TIME);
  Object* group = w::MakeUi(ctx.world, "TimeButtons", page, {0.0f, -85.0f});
  const int times[] = {999, 90, 60, 40, 20};
  float x = -500.0f;
  for (int time : times) {
    const std::string name = "Time_" + std::to_string(time);
    const bool eternal = time == 999;
    Object* b = SettingButton(ctx, name, group, {x, 0.0f}, {220.0f, 250.0f},
                              eternal ? "Pictures/Menu/time_eternal" : "Pictures/Menu/time_button");
    auto* selector = b->Add<TimeSelectButton>();
    selector->game_time = time;
    b->Get<engine::Button>()->on_click =
        ctx.manager->Tap([selector] { selector->UpdateNormalGameTime(); });
    if (eternal) {
      w::MakePlainText(ctx.world, name + "_Number", b, {0.0f, 20.0f}, {210.0f, 110.0f}, "\u221e",
                       kBigNumber);  // the infinity sign
      w::MakeText(ctx.world, name + "_Caption", b, {0.0f, -80.0f}, {210.0f, 60.0f}, Kind::ETERNAL,
                  kSmallCaption);
    } else {
      w::MakePlainText(ctx.world, name + "_Number", b, {0.0f, 20.0f}, {210.0f, 110.0f},
                       std::to_string(time), kBigNumber);
      w::MakeText(ctx.world, name + "_Caption", b, {0.0f, -80.0f}, {210.0f, 60.0f}, Kind::SECOND,
                  kSmallCaption);
    }
    x += 250.0f;
  }
  return page;
}

engine::Object* BuildAdditionalPage(PageContext& ctx, int index) {
  Object* page =
      MakePage(ctx, index, "Page_ExtraLooks", Kind::SELECT_ADDITIONAL, Kind::MENU_SELECT_ADDTIONAL);
  Object* group = w::MakeUi(ctx.world, "AdditionalButtons", page, {0.0f, -85.0f});
  float x = -420.0f;
  for (int count = 0; count <= 3; ++count) {
    const std::string name = "Additional_" + std::to_string(count);
    Object* b = SettingButton(ctx, name, group, {x, 0.0f}, {240.0f, 240.0f},
                              "Pictures/Menu/additional_button");
    auto* selector = b->Add<AdditionalSelectButton>();
    selector->additional_count = count;
    b->Get<engine::Button>()->on_click =
        ctx.manager->Tap([selector] { selector->UpdateAddtionalCount(); });
    w::MakePlainText(ctx.world, name + "_Number", b, {0.0f, 0.0f}, {220.0f, 140.0f},
                     std::to_string(count), kBigNumber);
    x += 280.0f;
  }
  return page;
}

namespace {

// One card toggle under a parent of its own, with its description beside it.
void CardToggle(PageContext& ctx, Object* page, CardsButton::CardType type, float y) {
  const bool challenge = type == CardsButton::CardType::CHALLENGE;
  const std::string name = challenge ? "ChallengeCard" : "HintCard";
  Object* group = w::MakeUi(ctx.world, name + "Toggle", page, {-310.0f, y});
  Object* b = SettingButton(ctx, name + "Button", group, {-160.0f, 0.0f}, {250.0f, 180.0f},
                            challenge ? "Pictures/Menu/card_challenge" : "Pictures/Menu/card_hint");
  auto* toggle = b->Add<CardsButton>();
  toggle->card_type = type;
  b->Get<engine::Button>()->on_click = ctx.manager->Tap([toggle, challenge] {
    if (challenge) {
      toggle->UpdateIsUsedChallenge();
    } else {
      toggle->UpdateIsUsedFullHint();
    }
  });
  w::MakeText(ctx.world, name + "Button_Caption", b, {0.0f, -60.0f}, {244.0f, 50.0f},
              challenge ? Kind::CHALLENGE_CARD : Kind::HINT_CARD, kSmallCaption);
  w::MakeText(ctx.world, name + "_Description", group, {135.0f, 0.0f}, {310.0f, 180.0f},
              challenge ? Kind::MENU_SELECT_CARD_CHALLENGE : Kind::MENU_SELECT_CARD_HINT,
              kCardText);
}

}  // namespace

engine::Object* BuildCardsPage(PageContext& ctx, int index) {
  // Two columns: the card toggles on the left, the jump sensitivity on the
  // right; the page has no title of its own.
  Object* page = MakePage(ctx, index, "Page_CardsAndJump", Kind::NOT_SELECTED, Kind::NOT_SELECTED);
  w::MakeText(ctx.world, "CardsTitle", page, {-310.0f, 310.0f}, {580.0f, 90.0f}, Kind::SELECT_CARDS,
              kColumnTitle);
  w::MakeText(ctx.world, "CardsDescription", page, {-310.0f, 235.0f}, {580.0f, 60.0f},
              Kind::MENU_SELECT_CARDS, kColumnText);
  CardToggle(ctx, page, CardsButton::CardType::CHALLENGE, 60.0f);
  CardToggle(ctx, page, CardsButton::CardType::IS_FULL_HINT, -180.0f);

  w::MakeImage(ctx.world, "ColumnDivider", page, {0.0f, -10.0f}, {4.0f, 620.0f}, "",
               glm::vec4(0.5f, 0.7f, 0.75f, 0.5f));

  w::MakeText(ctx.world, "JumpTitle", page, {310.0f, 310.0f}, {580.0f, 90.0f},
              Kind::MENU_SELECT_JUMP, kColumnTitle);
  w::MakeText(ctx.world, "JumpDescription", page, {310.0f, 235.0f}, {580.0f, 60.0f},
              Kind::MENU_SELECT_JUMP_DISCRIPTION, kColumnText);
  Object* group = w::MakeUi(ctx.world, "SensitivityButtons", page, {310.0f, -60.0f});
  struct Choice {
    SensitivitySelectButton::SensitivityLevel level;
    const char* name;
    const char* picture;
    Kind caption;
  };
  const Choice choices[] = {
      {SensitivitySelectButton::SensitivityLevel::GOGGLE, "Sensitivity_GOGGLE",
       "Pictures/Menu/sensitivity_goggle", Kind::GOGGLE},
      {SensitivitySelectButton::SensitivityLevel::HAND_HELD, "Sensitivity_HAND_HELD",
       "Pictures/Menu/sensitivity_hand", Kind::HAND_HELD},
      {SensitivitySelectButton::SensitivityLevel::HANDICAP, "Sensitivity_HANDICAP",
       "Pictures/Menu/sensitivity_shake", Kind::HANDICAP},
  };
  float x = -190.0f;
  for (const Choice& c : choices) {
    Object* b = SettingButton(ctx, c.name, group, {x, 0.0f}, {175.0f, 240.0f}, c.picture);
    auto* selector = b->Add<SensitivitySelectButton>();
    selector->jump_sensitivity = c.level;
    b->Get<engine::Button>()->on_click =
        ctx.manager->Tap([selector] { selector->UpdateJumpSensitivity(); });
    w::MakeText(ctx.world, std::string(c.name) + "_Caption", b, {0.0f, -90.0f}, {170.0f, 50.0f},
                c.caption, w::TextStyle{24.0f, w::kInkColour, true});
    x += 190.0f;
  }
  return page;
}

}  // namespace menu_pages
