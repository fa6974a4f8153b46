#include <string>
#include <vector>

#include "engine/world.h"
#include "game/menu/DisplaySummaryValue.h"
#include "game/menu/MenuPages.h"
#include "game/menu/MenuSceneManager.h"
#include "game/menu/MenuWidgets.h"
#include "game/menu/SummaryIconSelector.h"
#include "game/records/LogText.h"

namespace menu_pages {

namespace {

using engine::Object;
using Kind = GameText::kind;
using Type = LogText::TextType;
namespace w = menu_widgets;

const w::TextStyle kPageTitle{50.0f, w::kTitleColour, true};
const w::TextStyle kPageText{28.0f, w::kBodyColour};

// A label that shows one of the play statistics, "x 12".
Object* Counter(PageContext& ctx, const std::string& name, Object* parent, glm::vec2 position,
                glm::vec2 size, Type type, const w::TextStyle& style) {
  Object* o = w::MakePlainText(ctx.world, name, parent, position, size, "", style);
  o->Add<LogText>()->request_text = type;
  return o;
}

}  // namespace

const std::array<std::string, 16>& SummaryIcons() {
  static const std::array<std::string, 16> icons = {
      "Pictures/Menu/Summary/level_easy",   "Pictures/Menu/Summary/level_normal",
      "Pictures/Menu/Summary/level_hard",   "Pictures/Menu/Summary/time_eternal",
      "Pictures/Menu/Summary/time_90",      "Pictures/Menu/Summary/time_60",
      "Pictures/Menu/Summary/time_40",      "Pictures/Menu/Summary/time_20",
      "Pictures/Menu/Summary/additional_3", "Pictures/Menu/Summary/additional_2",
      "Pictures/Menu/Summary/additional_1", "Pictures/Menu/Summary/additional_0",
      "Pictures/Menu/Summary/hint_full",    "Pictures/Menu/Summary/challenge_used",
      "Pictures/Menu/Summary/hint_limited", "Pictures/Menu/Summary/challenge_unused",
  };
  return icons;
}

engine::Object* MakePage(PageContext& ctx, int index, const std::string& name, GameText::kind title,
                         GameText::kind description) {
  Object* page = w::MakeImage(ctx.world, name, ctx.container,
                              {MenuSceneManager::kPageSpacing * static_cast<float>(index), 0.0f},
                              kPageSize, "Pictures/Menu/page_panel", w::kPanelColour);
  if (title != Kind::NOT_SELECTED)
    w::MakeText(ctx.world, name + "_Title", page, {0.0f, 315.0f}, {1160.0f, 70.0f}, title,
                kPageTitle);
  if (description != Kind::NOT_SELECTED)
    w::MakeText(ctx.world, name + "_Description", page, {0.0f, 210.0f}, {1100.0f, 130.0f},
                description, kPageText);
  return page;
}

engine::Object* BuildLogPage(PageContext& ctx, int index) {
  Object* page = MakePage(ctx, index, "Page_Log", Kind::LOG, Kind::NOT_SELECTED);
  w::MakeText(ctx.world, "Page_Log_Description", page, {0.0f, 250.0f}, {1100.0f, 60.0f},
              Kind::LOG_DISCRIPTION, kPageText);
  const w::TextStyle caption{30.0f, w::kTitleColour, true};
  const w::TextStyle big{48.0f, w::kBodyColour, true};
  w::MakeText(ctx.world, "Log_PlayedCaption", page, {-300.0f, 180.0f}, {560.0f, 50.0f},
              Kind::NUN_PLAYED_STAGE, caption);
  Counter(ctx, "Log_play", page, {-300.0f, 122.0f}, {560.0f, 64.0f}, Type::play, big);
  w::MakeText(ctx.world, "Log_RescuedCaption", page, {300.0f, 180.0f}, {560.0f, 50.0f},
              Kind::NUN_RESCUED_DOZO, caption);
  Counter(ctx, "Log_success", page, {300.0f, 122.0f}, {560.0f, 64.0f}, Type::success, big);

  // The counters of the settings, each beside the icon of its setting, in
  // rows: sizes, time limits, extra looks, cards.
  struct Cell {
    Type type;
    int icon;
    const char* name;
  };
  const std::vector<std::vector<Cell>> rows = {
      {{Type::easy, 0, "easy"}, {Type::normal, 1, "normal"}, {Type::hard, 2, "hard"}},
      {{Type::time_eternal, 3, "time_eternal"},
       {Type::time_90, 4, "time_90"},
       {Type::time_60, 5, "time_60"},
       {Type::time_40, 6, "time_40"},
       {Type::time_20, 7, "time_20"}},
      {{Type::additional_none, 11, "additional_none"},
       {Type::additional_1, 10, "additional_1"},
       {Type::additional_2, 9, "additional_2"},
       {Type::additional_3, 8, "additional_3"}},
      {{Type::challenge, 13, "challenge"}, {Type::hint, 12, "hint"}},
  };
  const w::TextStyle cell_text{30.0f, w::kBodyColour, false, engine::TextAlign::Left};
  float y = 10.0f;
  for (const auto& row : rows) {
    float x = -100.0f * static_cast<float>(row.size() - 1);
    for (const Cell& c : row) {
      Object* cell = w::MakeUi(ctx.world, std::string("Log_") + c.name + "_Cell", page, {x, y},
                               {190.0f, 80.0f});
      w::MakeImage(ctx.world, std::string("Log_") + c.name + "_Icon", cell, {-52.0f, 0.0f},
                   {72.0f, 72.0f}, SummaryIcons()[c.icon], glm::vec4(1.0f));
      Counter(ctx, std::string("Log_") + c.name, cell, {45.0f, 0.0f}, {110.0f, 60.0f}, c.type,
              cell_text);
      x += 200.0f;
    }
    y -= 95.0f;
  }
  return page;
}

engine::Object* BuildSummaryPage(PageContext& ctx, int index, engine::Object*& summary) {
  Object* page = MakePage(ctx, index, "Page_Summary", Kind::CONFIRM_TO_START, Kind::NOT_SELECTED);
  summary = w::MakeUi(ctx.world, "Summary", page, {0.0f, 95.0f});
  struct Row {
    DisplaySummaryValue::SummaryType type;
    const char* name;
  };
  const Row rows[] = {
      {DisplaySummaryValue::SummaryType::Level, "Summary_Level"},
      {DisplaySummaryValue::SummaryType::Time, "Summary_Time"},
      {DisplaySummaryValue::SummaryType::Additional, "Summary_Additional"},
      {DisplaySummaryValue::SummaryType::Card_Challenge, "Summary_CardChallenge"},
      {DisplaySummaryValue::SummaryType::Card_Hint, "Summary_CardHint"},
  };
  float x = -460.0f;
  for (const Row& r : rows) {
    Object* tile = w::MakeImage(ctx.world, r.name, summary, {x, 0.0f}, {210.0f, 270.0f},
                                "Pictures/Menu/summary_tile", w::kTileColour);
    Object* icon = w::MakeImage(ctx.world, std::string(r.name) + "_Icon", tile, {0.0f, 35.0f},
                                {160.0f, 160.0f}, "", glm::vec4(1.0f));
    icon->Add<SummaryIconSelector>()->icons = SummaryIcons();
    Object* text = w::MakePlainText(ctx.world, std::string(r.name) + "_Text", tile, {0.0f, -95.0f},
                                    {204.0f, 56.0f}, "", w::TextStyle{30.0f, w::kBodyColour, true});
    auto* row = tile->Add<DisplaySummaryValue>();
    row->summary_type = r.type;
    row->image_object = icon;
    row->text = text->Get<engine::Label>();
    x += 230.0f;
  }

  MenuSceneManager* m = ctx.manager;
  Object* practice =
      w::MakeButton(ctx.world, "PracticeButton", page, {-310.0f, -235.0f}, {360.0f, 130.0f},
                    "Pictures/Menu/button_practice", w::kMint, m->Tap([m] { m->StartGame(true); }));
  w::MakeText(ctx.world, "PracticeButton_Caption", practice, {0.0f, 0.0f}, {340.0f, 110.0f},
              Kind::TUTORIAL, w::TextStyle{40.0f, w::kInkColour, true});
  Object* start =
      w::MakeButton(ctx.world, "StartButton", page, {200.0f, -235.0f}, {540.0f, 160.0f},
                    "Pictures/Menu/button_start", w::kGold, m->Tap([m] { m->StartGame(false); }));
  w::MakeText(ctx.world, "StartButton_Caption", start, {0.0f, 0.0f}, {520.0f, 140.0f}, Kind::START,
              w::TextStyle{56.0f, w::kInkColour, true});
  return page;
}

}  // namespace menu_pages
