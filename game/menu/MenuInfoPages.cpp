/*
 * Builds the play log page and the settings summary page, with the helpers they share. A builder
 * first adds up the height of its content and passes it to MakePage, which leaves the description
 * the room between title and content; ContentCentre, given the same height, then tells where the
 * content goes. Positions on a page are offsets from the parent's centre with y upwards, so blocks
 * are stacked by starting at a top edge and subtracting heights.
 */
#include <algorithm>
#include <iterator>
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

const w::TextStyle kPageTitle{menu_layout::kTitleText, w::kTitleColour, true};
const w::TextStyle kPageText{menu_layout::kBodyText, w::kBodyColour};
constexpr float kGap = 20.0f;
// Under the content, room for a chosen button's pulse.
constexpr float kContentMargin = 45.0f;

// The height of a title of `lines` lines.
float TitleHeight(const menu_layout::Frame& f, float lines) {
  // The larger size counts, so the box still has room when the frame's em exceeds the title's own
  // size.
  return lines * menu_layout::kLineEms * std::max(menu_layout::kTitleText, f.em);
}

// A label that shows one of the play statistics, "x 12".
Object* Counter(PageContext& ctx, const std::string& name, Object* parent, glm::vec2 position,
                glm::vec2 size, Type type, const w::TextStyle& style) {
  Object* o = w::MakePlainText(ctx.world, name, parent, position, size, "", style);
  // The label is made without a text of its own; the LogText added to it carries which statistic
  // it stands for.
  o->Add<LogText>()->request_text = type;
  return o;
}

}  // namespace

// The order is fixed by its users: BuildLogPage picks entries by number, such as 13 for
// challenge_used, and BuildSummaryPage gives the whole array to each SummaryIconSelector. The
// extra looks run downwards, from 3 at index 8 to 0 at index 11.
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

// NOT_SELECTED as title or description leaves that text out. content_height must be the height the
// caller really fills, and the one it gives ContentCentre, or the description and the content can
// overlap. Pages stand side by side in the container, page 0 at x 0.
engine::Object* MakePage(PageContext& ctx, int index, const std::string& name, GameText::kind title,
                         GameText::kind description, float content_height) {
  const menu_layout::Frame& f = ctx.frame;
  Object* page = w::MakeImage(ctx.world, name, ctx.container,
                              {f.page_spacing * static_cast<float>(index), 0.0f}, f.page_size,
                              "Pictures/Menu/page_panel", w::kPanelColour);
  const float width = f.page_size.x - 2.0f * menu_layout::kMargin;
  // The upper edge of the room still free; a title moves it down by its height and a gap.
  float top = 0.5f * f.page_size.y - menu_layout::kMargin;
  if (title != Kind::NOT_SELECTED) {
    // Upright, a long title takes a second line.
    const float height = TitleHeight(f, f.upright ? 2.0f : 1.0f);
    w::MakeText(ctx.world, name + "_Title", page, {0.0f, top - 0.5f * height}, {width, height},
                title, kPageTitle);
    top -= height + kGap;
  }
  if (description != Kind::NOT_SELECTED) {
    // The content's upper edge plus a gap. On a page 900 high with content of 400 this is -450 +
    // 45 + 400 + 20 = 15, so the description ends 15 above the page's centre.
    const float bottom = -0.5f * f.page_size.y + kContentMargin + content_height + kGap;
    w::MakeText(ctx.world, name + "_Description", page, {0.0f, 0.5f * (top + bottom)},
                {width, std::max(0.0f, top - bottom)}, description, kPageText);
  }
  return page;
}

// On a page 900 high, content of 400 is centred at -450 + 45 + 200 = -205: it reaches from -5 down
// to -405, which is 45 above the page's lower edge.
float ContentCentre(const PageContext& ctx, float content_height) {
  return -0.5f * ctx.frame.page_size.y + kContentMargin + 0.5f * content_height;
}

// The centres lie symmetrically around 0: three items 240 wide with a gap of 20 stand at -260, 0
// and 260, two of them at -130 and 130. A count of 0 gives an empty list.
std::vector<float> RowCentres(int count, float width, float gap) {
  std::vector<float> xs;
  const float step = width + gap;
  for (int i = 0; i < count; ++i)
    xs.push_back((static_cast<float>(i) - 0.5f * static_cast<float>(count - 1)) * step);
  return xs;
}

// The rows are put together before the page is made, because their number decides the content
// height that MakePage needs.
engine::Object* BuildLogPage(PageContext& ctx, int index) {
  const menu_layout::Frame& f = ctx.frame;
  const float inner = f.page_size.x - 2.0f * menu_layout::kMargin;
  // The counters of the settings, each beside the icon of its setting, in
  // rows: sideways sizes and cards, time limits, extra looks; upright sizes,
  // time limits, extra looks, cards.
  struct Cell {
    Type type;
    // An index into SummaryIcons().
    int icon;
    const char* name;
  };
  const Cell sizes[] = {
      {Type::easy, 0, "easy"}, {Type::normal, 1, "normal"}, {Type::hard, 2, "hard"}};
  const Cell cards[] = {{Type::challenge, 13, "challenge"}, {Type::hint, 12, "hint"}};
  std::vector<std::vector<Cell>> rows;
  std::vector<Cell> first(std::begin(sizes), std::end(sizes));
  // Sideways the first row grows to 3 + 2 = 5 cells, as many as the row of time limits, which
  // saves a fourth row.
  if (!f.upright) first.insert(first.end(), std::begin(cards), std::end(cards));
  rows.push_back(first);
  rows.push_back({{Type::time_eternal, 3, "time_eternal"},
                  {Type::time_90, 4, "time_90"},
                  {Type::time_60, 5, "time_60"},
                  {Type::time_40, 6, "time_40"},
                  {Type::time_20, 7, "time_20"}});
  // The icon numbers run backwards here because SummaryIcons lists three extra looks first.
  rows.push_back({{Type::additional_none, 11, "additional_none"},
                  {Type::additional_1, 10, "additional_1"},
                  {Type::additional_2, 9, "additional_2"},
                  {Type::additional_3, 8, "additional_3"}});
  if (f.upright) rows.push_back(std::vector<Cell>(std::begin(cards), std::end(cards)));

  // Rows are at least 80 high and grow with the text once a line plus 20 needs more.
  const float cell_height = std::max(80.0f, f.Lines(1.0f) + 20.0f);
  const float caption_height = f.Lines(2.0f);
  const float number_height = f.Lines(1.0f, 1.1f);
  const float counters = caption_height + number_height;
  // There are three rows sideways and four upright, so cells 80 high add 240 or 320.
  const float content = counters + kGap + cell_height * static_cast<float>(rows.size());
  Object* page = MakePage(ctx, index, "Page_Log", Kind::LOG, Kind::LOG_DISCRIPTION, content);

  // Everything below is placed downwards from this edge, so the last row ends exactly at the
  // content's lower edge.
  const float top = ContentCentre(ctx, content) + 0.5f * content;
  const w::TextStyle caption{menu_layout::kBodyText, w::kTitleColour, true};
  const w::TextStyle big{48.0f, w::kBodyColour, true};
  // Two equal columns with kGap between them: an inner width of 1020 gives columns 500 wide,
  // centred at -260 and 260.
  const float column = 0.5f * (inner - kGap);
  const float caption_y = top - 0.5f * caption_height;
  const float number_y = top - caption_height - 0.5f * number_height;
  const float left = -0.5f * (column + kGap);
  const float right = 0.5f * (column + kGap);
  w::MakeText(ctx.world, "Log_PlayedCaption", page, {left, caption_y}, {column, caption_height},
              Kind::NUN_PLAYED_STAGE, caption);
  Counter(ctx, "Log_play", page, {left, number_y}, {column, number_height}, Type::play, big);
  w::MakeText(ctx.world, "Log_RescuedCaption", page, {right, caption_y}, {column, caption_height},
              Kind::NUN_RESCUED_DOZO, caption);
  Counter(ctx, "Log_success", page, {right, number_y}, {column, number_height}, Type::success, big);

  const w::TextStyle cell_text{menu_layout::kBodyText, w::kBodyColour, false,
                               engine::TextAlign::Left};
  // The longest rows have five cells, so a fifth of the inner width is the limit. Shorter rows
  // keep this width and are centred.
  const float cell_width = std::min(200.0f, inner / 5.0f);
  // Leaves at least 4 units above and below the icon: a cell 80 high gets an icon of 72.
  const float icon = std::min(72.0f, cell_height - 8.0f);
  float y = top - counters - kGap - 0.5f * cell_height;
  for (const auto& row : rows) {
    // The cells touch each other; the spacing comes from the padding inside each cell.
    const std::vector<float> xs = RowCentres(static_cast<int>(row.size()), cell_width, 0.0f);
    for (std::size_t i = 0; i < row.size(); ++i) {
      const Cell& c = row[i];
      Object* cell = w::MakeUi(ctx.world, std::string("Log_") + c.name + "_Cell", page, {xs[i], y},
                               {cell_width, cell_height});
      // In a cell 200 wide with an icon of 72, the icon's centre is at -100 + 36 + 4 = -60. The
      // text then starts at -60 + 36 + 8 = -16, is 116 wide up to the cell's right edge and has
      // its centre at 42.
      const float icon_x = -0.5f * cell_width + 0.5f * icon + 4.0f;
      w::MakeImage(ctx.world, std::string("Log_") + c.name + "_Icon", cell, {icon_x, 0.0f},
                   {icon, icon}, SummaryIcons()[c.icon], glm::vec4(1.0f));
      const float text_left = icon_x + 0.5f * icon + 8.0f;
      const float text_width = 0.5f * cell_width - text_left;
      Counter(ctx, std::string("Log_") + c.name, cell, {text_left + 0.5f * text_width, 0.0f},
              {text_width, cell_height}, c.type, cell_text);
    }
    y -= cell_height;
  }
  return page;
}

// summary is an output: it receives the object that holds the tiles, while the page itself is the
// return value.
engine::Object* BuildSummaryPage(PageContext& ctx, int index, engine::Object*& summary) {
  const menu_layout::Frame& f = ctx.frame;
  const float inner = f.page_size.x - 2.0f * menu_layout::kMargin;
  struct Row {
    DisplaySummaryValue::SummaryType type;
    const char* name;
  };
  // Tiles take these entries in order, left to right and top to bottom. The counts in grid must
  // add up to the number of entries, since the loop below does not check the index.
  const Row rows[] = {
      {DisplaySummaryValue::SummaryType::Level, "Summary_Level"},
      {DisplaySummaryValue::SummaryType::Time, "Summary_Time"},
      {DisplaySummaryValue::SummaryType::Additional, "Summary_Additional"},
      {DisplaySummaryValue::SummaryType::Card_Challenge, "Summary_CardChallenge"},
      {DisplaySummaryValue::SummaryType::Card_Hint, "Summary_CardHint"},
  };
  // Sideways the five tiles stand in a row, upright three over two.
  const std::vector<int> grid = f.upright ? std::vector<int>{3, 2} : std::vector<int>{5};
  // The first row is the longest, so its count sets the tile width for both rows.
  const int across = grid.front();
  const float tile_gap = 20.0f;
  // Upright with an inner width of 900, three tiles get (900 - 40) / 3, about 287 each. Sideways
  // with 1500, five could have 284 but are held to 240.
  const float tile_width =
      std::min(f.upright ? 300.0f : 240.0f,
               (inner - tile_gap * static_cast<float>(across - 1)) / static_cast<float>(across));
  const float icon = 130.0f;
  const float text_height = f.Lines(2.0f);
  // The 30 is 15 above the icon and 15 below the text, the same margins the tile's children use
  // further down.
  const float tile_height = icon + text_height + 30.0f;
  // There is one gap fewer than there are rows: two rows of tiles 200 high take 2 * 220 - 20 =
  // 420.
  const float tiles = static_cast<float>(grid.size()) * (tile_height + tile_gap) - tile_gap;
  const float buttons = std::max(160.0f, f.finger);
  const float content = tiles + 2.0f * kGap + buttons;
  Object* page =
      MakePage(ctx, index, "Page_Summary", Kind::CONFIRM_TO_START, Kind::NOT_SELECTED, content);
  const float top = ContentCentre(ctx, content) + 0.5f * content;
  summary = w::MakeUi(ctx.world, "Summary", page, {0.0f, top - 0.5f * tiles});
  std::size_t next = 0;
  // Measured from the centre of the summary object, which is also the middle of the tile block,
  // and not from the page.
  float y = 0.5f * tiles - 0.5f * tile_height;
  for (int count : grid) {
    for (float x : RowCentres(count, tile_width, tile_gap)) {
      // next runs on across both loops, so the second row continues where the first stopped.
      const Row& r = rows[next++];
      Object* tile = w::MakeImage(ctx.world, r.name, summary, {x, y}, {tile_width, tile_height},
                                  "Pictures/Menu/summary_tile", w::kTileColour);
      Object* image = w::MakeImage(ctx.world, std::string(r.name) + "_Icon", tile,
                                   {0.0f, 0.5f * tile_height - 15.0f - 0.5f * icon}, {icon, icon},
                                   "", glm::vec4(1.0f));
      // DisplaySummaryValue::OnSceneStart finds this selector through image_object; without it the
      // row would only log on each update.
      image->Add<SummaryIconSelector>()->icons = SummaryIcons();
      Object* text = w::MakePlainText(ctx.world, std::string(r.name) + "_Text", tile,
                                      {0.0f, -0.5f * tile_height + 15.0f + 0.5f * text_height},
                                      {tile_width - 6.0f, text_height}, "",
                                      w::TextStyle{menu_layout::kBodyText, w::kBodyColour, true});
      auto* row = tile->Add<DisplaySummaryValue>();
      row->summary_type = r.type;
      row->image_object = image;
      row->text = text->Get<engine::Label>();
    }
    y -= tile_height + tile_gap;
  }

  // The tap functions copy this pointer instead of referring to ctx, which may be gone by the time
  // of a tap. The manager itself has to outlive the buttons.
  MenuSceneManager* m = ctx.manager;
  // top - content is the content's lower edge, so the taller start button stands on it and the
  // practice button shares its centre line.
  const float buttons_y = top - content + 0.5f * buttons;
  const glm::vec2 practice_size{360.0f, std::max(130.0f, f.finger)};
  const glm::vec2 start_size{540.0f, buttons};
  // The two buttons are centred as one block of 360 + 40 + 540 = 940: practice at -470 + 180 =
  // -290 and start at 470 - 270 = 200, which leaves 40 between their edges.
  const float pair = practice_size.x + 40.0f + start_size.x;
  const float practice_x = -0.5f * pair + 0.5f * practice_size.x;
  const float start_x = 0.5f * pair - 0.5f * start_size.x;
  // Both buttons end in StartGame, and only the flag tells them apart: true for the practice,
  // false for the regular game.
  Object* practice =
      w::MakeButton(ctx.world, "PracticeButton", page, {practice_x, buttons_y}, practice_size,
                    "Pictures/Menu/button_practice", w::kMint, m->Tap([m] { m->StartGame(true); }));
  w::MakeText(ctx.world, "PracticeButton_Caption", practice, {0.0f, 0.0f},
              practice_size - glm::vec2(20.0f), Kind::TUTORIAL,
              w::TextStyle{menu_layout::kBodyText, w::kInkColour, true});
  Object* start =
      w::MakeButton(ctx.world, "StartButton", page, {start_x, buttons_y}, start_size,
                    "Pictures/Menu/button_start", w::kGold, m->Tap([m] { m->StartGame(false); }));
  w::MakeText(ctx.world, "StartButton_Caption", start, {0.0f, 0.0f}, start_size - glm::vec2(20.0f),
              Kind::START, w::TextStyle{menu_layout::kTitleText, w::kInkColour, true});
  return page;
}

}  // namespace menu_pages
