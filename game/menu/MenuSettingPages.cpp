/*
 * Builds the five pages with a game's settings: stage, time, extra looks, cards and jump. The
 * builders size their boxes from the page's inner width, add up the content's height and give it
 * to MakePage, then place the content at ContentCentre with that same height; with two different
 * heights the content could run into the description. A button is made without an action, then
 * gets its selector component, and last an on_click that calls the selector through the manager's
 * Tap.
 */
#include <algorithm>
#include <string>
#include <vector>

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

const w::TextStyle kCaption{menu_layout::kBodyText, w::kInkColour, true};
const w::TextStyle kBigNumber{88.0f, w::kInkColour, true};
const w::TextStyle kBodyCaption{menu_layout::kBodyText, w::kTitleColour, true};
// A style, unlike the number menu_layout::kBodyText, which is why the number is written with its
// namespace here.
const w::TextStyle kBodyText{menu_layout::kBodyText, w::kBodyColour, false,
                             engine::TextAlign::Left};
const w::TextStyle kCentredText{menu_layout::kBodyText, w::kBodyColour};
constexpr float kGap = 20.0f;

// The width left for content: an upright layout 1080 wide has a page of 1020 and 960 inside, one
// of 1920x1080 has a page of 1264.8 and 1204.8 inside.
float Inner(const PageContext& ctx) {
  return ctx.frame.page_size.x - 2.0f * menu_layout::kMargin;
}

// A setting button in its scene look (grey until a selector highlights it).
Object* SettingButton(PageContext& ctx, const std::string& name, Object* group, glm::vec2 position,
                      glm::vec2 size, const std::string& picture) {
  // The action is null because the selector it calls can be added only once the button exists; the
  // callers set on_click afterwards.
  return w::MakeButton(ctx.world, name, group, position, size, picture, w::kIdleGrey, nullptr);
}

}  // namespace

// Three buttons and two gaps of 30 share the width: 960 inside gives 0.9 * 900 / 3 = 270 each,
// while 1204.8 would give 343 and is held to 320.
engine::Object* BuildStagePage(PageContext& ctx, int index) {
  // Narrower than a third, so that the chosen one pulses clear of the edges.
  const glm::vec2 size{std::min(320.0f, 0.9f * (Inner(ctx) - 2.0f * 30.0f) / 3.0f), 300.0f};
  Object* page =
      MakePage(ctx, index, "Page_StageSize", Kind::SELECT_LEVEL, Kind::MENU_SELECT_LEVEL, size.y);
  Object* group = w::MakeUi(ctx.world, "StageButtons", page, {0.0f, ContentCentre(ctx, size.y)});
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
  const std::vector<float> xs = RowCentres(3, size.x, 30.0f);
  const float caption_height = ctx.frame.Lines(1.0f);
  for (int i = 0; i < 3; ++i) {
    const Choice& c = choices[i];
    Object* b = SettingButton(ctx, c.name, group, {xs[i], 0.0f}, size, c.picture);
    auto* selector = b->Add<StageSelectButton>();
    selector->stage_complexity = c.level;
    b->Get<engine::Button>()->on_click =
        ctx.manager->Tap([selector] { selector->UpdateStageComplexity(); });
    // The caption's lower edge stays 12 above the button's: at the least text size of 44 it is
    // 52.8 high, so its centre is at -150 + 12 + 26.4 = -111.6.
    w::MakeText(ctx.world, std::string(c.name) + "_Caption", b,
                {0.0f, -0.5f * size.y + 12.0f + 0.5f * caption_height},
                {size.x - 20.0f, caption_height}, c.caption, kCaption);
  }
  return page;
}

engine::Object* BuildTimePage(PageContext& ctx, int index) {
  const menu_layout::Frame& f = ctx.frame;
  // Sideways the five buttons stand in a row, upright three over two; the
  // gaps leave room for the chosen one's pulse, the captions stand under the
  // buttons and may be as wide as a button and its gap.
  const std::vector<int> grid = f.upright ? std::vector<int>{3, 2} : std::vector<int>{5};
  const float gap = 40.0f;
  const auto across = static_cast<float>(grid.front());
  // Upright, three across 960 could be 293 wide and are held to 250; sideways, five across 1204.8
  // come to 209 wide and keep the height of 250.
  const glm::vec2 size{std::min(250.0f, (Inner(ctx) - gap * (across - 1.0f)) / across), 250.0f};
  const float caption_height = f.Lines(1.0f);
  const float cell = size.y + 8.0f + caption_height;
  // Each row brings a gap, and the last one's is taken off again: two rows of 310.8 with 40
  // between them are 661.6.
  const float content = static_cast<float>(grid.size()) * (cell + gap) - gap;
  Object* page =
      MakePage(ctx, index, "Page_TimeLimit", Kind::SELECT_TIME, Kind::MENU_SELECT_TIME, content);
  Object* group = w::MakeUi(ctx.world, "TimeButtons", page, {0.0f, ContentCentre(ctx, content)});
  // In reading order over the rows. The grid's counts must not add up to more than this list
  // holds, or next runs past its end. 999 is shown as no limit, with the infinity sign and the
  // ETERNAL caption.
  const int times[] = {999, 90, 60, 40, 20};
  std::size_t next = 0;
  float y = 0.5f * content - 0.5f * size.y;
  for (int count : grid) {
    for (float x : RowCentres(count, size.x, gap)) {
      const int time = times[next++];
      const std::string name = "Time_" + std::to_string(time);
      const bool eternal = time == 999;
      Object* b =
          SettingButton(ctx, name, group, {x, y}, size,
                        eternal ? "Pictures/Menu/time_eternal" : "Pictures/Menu/time_button");
      auto* selector = b->Add<TimeSelectButton>();
      selector->game_time = time;
      b->Get<engine::Button>()->on_click =
          ctx.manager->Tap([selector] { selector->UpdateNormalGameTime(); });
      // The infinity sign, or the seconds, on the clock's face.
      w::MakePlainText(ctx.world, name + "_Number", b, {0.0f, 0.09f * size.y},
                       {size.x - 20.0f, 110.0f}, eternal ? "\u221e" : std::to_string(time),
                       kBigNumber);
      // Wider than the button by the gap less 6, so the captions of neighbours stay 6 apart.
      w::MakeText(ctx.world, name + "_Caption", b,
                  {0.0f, -0.5f * size.y - 8.0f - 0.5f * caption_height},
                  {size.x + gap - 6.0f, caption_height}, eternal ? Kind::ETERNAL : Kind::SECOND,
                  kBodyCaption);
    }
    y -= cell + gap;
  }
  return page;
}

engine::Object* BuildAdditionalPage(PageContext& ctx, int index) {
  const float gap = 30.0f;
  const float side = std::min(240.0f, (Inner(ctx) - 3.0f * gap) / 4.0f);
  Object* page = MakePage(ctx, index, "Page_ExtraLooks", Kind::SELECT_ADDITIONAL,
                          Kind::MENU_SELECT_ADDTIONAL, side);
  Object* group = w::MakeUi(ctx.world, "AdditionalButtons", page, {0.0f, ContentCentre(ctx, side)});
  const std::vector<float> xs = RowCentres(4, side, gap);
  // count is both the button's value and its place in xs, so a further choice also needs the 4 in
  // the width and in RowCentres raised, and the 3 gaps.
  for (int count = 0; count <= 3; ++count) {
    const std::string name = "Additional_" + std::to_string(count);
    Object* b = SettingButton(ctx, name, group, {xs[count], 0.0f}, {side, side},
                              "Pictures/Menu/additional_button");
    auto* selector = b->Add<AdditionalSelectButton>();
    selector->additional_count = count;
    b->Get<engine::Button>()->on_click =
        ctx.manager->Tap([selector] { selector->UpdateAddtionalCount(); });
    w::MakePlainText(ctx.world, name + "_Number", b, {0.0f, 0.0f}, {side - 20.0f, side * 0.6f},
                     std::to_string(count), kBigNumber);
  }
  return page;
}

namespace {

// The card's picture, kept in its proportions.
constexpr glm::vec2 kCardSize{300.0f, 216.0f};
// The lines a card's description takes, at most.
constexpr float kCardLines = 4.0f;

// The height of one card toggle: sideways the card over its caption and
// description, upright the card beside them.
float CardToggleHeight(const menu_layout::Frame& f) {
  // At a text size of 44 the text takes 52.8 + 10 + 211.2 = 274. Upright that is more than the
  // card's 216 and sets the height; sideways the two stack up to 216 + 10 + 274 = 500.
  const float text = f.Lines(1.0f) + 10.0f + f.Lines(kCardLines);
  return f.upright ? std::max(kCardSize.y, text) : kCardSize.y + 10.0f + text;
}

// One card toggle under a parent of its own, its caption and description
// beside or under it, in a box `width` wide.
void CardToggle(PageContext& ctx, Object* page, CardsButton::CardType type, glm::vec2 centre,
                float width) {
  const menu_layout::Frame& f = ctx.frame;
  const bool challenge = type == CardsButton::CardType::CHALLENGE;
  const std::string name = challenge ? "ChallengeCard" : "HintCard";
  const float height = CardToggleHeight(f);
  Object* group = w::MakeUi(ctx.world, name + "Toggle", page, centre, {width, height});
  // Places are measured from the group's centre, and these two are for the sideways layout: in a
  // height of 500 the card's centre is at 142 and its lower edge at 34, and the text begins 10
  // below that at 24.
  glm::vec2 card_at{0.0f, 0.5f * height - 0.5f * kCardSize.y};
  glm::vec2 text_at{0.0f, 0.5f * height - kCardSize.y - 10.0f};  // the text's top
  float text_width = width;
  if (f.upright) {
    // Set in from the page's edge by the chosen card's pulse.
    constexpr float kInset = 0.06f * kCardSize.x;
    // In a width of 960 the card's centre is at -480 + 18 + 150 = -312 and its right edge at -162.
    // The text gets 960 - 18 - 300 - 20 = 622 against the right edge, so it starts at -142, 20
    // from the card.
    card_at = {-0.5f * width + kInset + 0.5f * kCardSize.x, 0.0f};
    text_width = width - kInset - kCardSize.x - kGap;
    text_at = {0.5f * width - 0.5f * text_width, 0.5f * height};
  } else {
    text_at.x = 0.0f;
  }
  Object* b = SettingButton(ctx, name + "Button", group, card_at, kCardSize,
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
  const float caption_height = f.Lines(1.0f);
  const float text_height = f.Lines(kCardLines);
  // The caption and the description belong to the toggle, beside the card.
  w::MakeText(ctx.world, name + "Button_Caption", group,
              {text_at.x, text_at.y - 0.5f * caption_height}, {text_width, caption_height},
              challenge ? Kind::CHALLENGE_CARD : Kind::HINT_CARD, kBodyCaption);
  // Sideways this ends level with the group's bottom: 24 - 52.8 - 10 - 211.2 = -250. The 10 and
  // the line counts are those of CardToggleHeight, so they change together.
  w::MakeText(ctx.world, name + "_Description", group,
              {text_at.x, text_at.y - caption_height - 10.0f - 0.5f * text_height},
              {text_width, text_height},
              challenge ? Kind::MENU_SELECT_CARD_CHALLENGE : Kind::MENU_SELECT_CARD_HINT,
              f.upright ? kBodyText : kCentredText);
}

}  // namespace

engine::Object* BuildCardsPage(PageContext& ctx, int index) {
  const menu_layout::Frame& f = ctx.frame;
  const float toggle = CardToggleHeight(f);
  // Sideways the two toggles stand side by side, upright one over the other.
  const float content = f.upright ? 2.0f * toggle + 2.0f * kGap : toggle;
  Object* page =
      MakePage(ctx, index, "Page_Cards", Kind::SELECT_CARDS, Kind::MENU_SELECT_CARDS, content);
  const float centre = ContentCentre(ctx, content);
  if (f.upright) {
    // Half the distance between the two centres: 0.5 * (274 + 40) = 157, so the upper toggle
    // reaches 157 + 137 = 294, half the content's 588.
    const float step = 0.5f * (toggle + 2.0f * kGap);
    CardToggle(ctx, page, CardsButton::CardType::CHALLENGE, {0.0f, centre + step}, Inner(ctx));
    CardToggle(ctx, page, CardsButton::CardType::IS_FULL_HINT, {0.0f, centre - step}, Inner(ctx));
  } else {
    // A width of 1204.8 gives columns of 582.4, centred 311.2 to each side, with 40 between them.
    const float column = 0.5f * (Inner(ctx) - 2.0f * kGap);
    const float step = 0.5f * column + kGap;
    CardToggle(ctx, page, CardsButton::CardType::CHALLENGE, {-step, centre}, column);
    CardToggle(ctx, page, CardsButton::CardType::IS_FULL_HINT, {step, centre}, column);
  }
  return page;
}

engine::Object* BuildJumpPage(PageContext& ctx, int index) {
  const menu_layout::Frame& f = ctx.frame;
  // The spacing follows the caption's width and not the picture's 200: 960 inside gives columns of
  // 306.7, while 1204.8 would give 388 and is held to 320.
  const float column = std::min(320.0f, (Inner(ctx) - 2.0f * kGap) / 3.0f);
  // The pictures in their proportions, the captions under them.
  const glm::vec2 size{200.0f, 274.0f};
  // Two lines are kept for each caption, 105.6 at a text size of 44, which makes the content 274 +
  // 10 + 105.6 = 389.6 high.
  const float caption_height = f.Lines(2.0f);
  const float content = size.y + 10.0f + caption_height;
  Object* page = MakePage(ctx, index, "Page_Jump", Kind::MENU_SELECT_JUMP,
                          Kind::MENU_SELECT_JUMP_DISCRIPTION, content);
  Object* group =
      w::MakeUi(ctx.world, "SensitivityButtons", page, {0.0f, ContentCentre(ctx, content)});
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
  const std::vector<float> xs = RowCentres(3, column, kGap);
  for (int i = 0; i < 3; ++i) {
    const Choice& c = choices[i];
    Object* b =
        SettingButton(ctx, c.name, group, {xs[i], 0.5f * content - 0.5f * size.y}, size, c.picture);
    auto* selector = b->Add<SensitivitySelectButton>();
    selector->jump_sensitivity = c.level;
    b->Get<engine::Button>()->on_click =
        ctx.manager->Tap([selector] { selector->UpdateJumpSensitivity(); });
    // A child of the button, so its place is measured from the button's centre: -137 - 10 - 52.8 =
    // -199.8, which brings its lower edge to the content's bottom.
    w::MakeText(ctx.world, std::string(c.name) + "_Caption", b,
                {0.0f, -0.5f * size.y - 10.0f - 0.5f * caption_height}, {column, caption_height},
                c.caption, w::TextStyle{menu_layout::kBodyText, w::kTitleColour, true});
  }
  return page;
}

}  // namespace menu_pages
