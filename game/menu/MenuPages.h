#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/math.h"
#include "game/menu/MenuLayout.h"
#include "game/text/GameText.h"

namespace engine {
class Object;
class World;
}  // namespace engine
class MenuSceneManager;

// The seven pages of the menu, built into the page container in page order.
namespace menu_pages {

struct PageContext {
  engine::World& world;
  engine::Object* container;
  MenuSceneManager* manager;
  const menu_layout::Frame& frame;
};

// The sixteen summary icons in the order of SummaryIconSelector::icons; the
// log page shows the same pictures beside its counters.
const std::array<std::string, 16>& SummaryIcons();

// A page at its place in the row with its panel, its title at the top and
// its description filling the room between the title and the page's
// content, which takes `content_height` at the bottom.
engine::Object* MakePage(PageContext& ctx, int index, const std::string& name, GameText::kind title,
                         GameText::kind description, float content_height);
// The centre of the page's content of `content_height` at its bottom.
float ContentCentre(const PageContext& ctx, float content_height);
// The centres of `count` boxes `width` wide with `gap` between them, in a
// row centred on 0.
std::vector<float> RowCentres(int count, float width, float gap);

engine::Object* BuildStagePage(PageContext& ctx, int index);
engine::Object* BuildTimePage(PageContext& ctx, int index);
engine::Object* BuildAdditionalPage(PageContext& ctx, int index);
engine::Object* BuildCardsPage(PageContext& ctx, int index);
engine::Object* BuildJumpPage(PageContext& ctx, int index);
engine::Object* BuildLogPage(PageContext& ctx, int index);
// Sets `summary` to the object whose rows the menu refreshes.
engine::Object* BuildSummaryPage(PageContext& ctx, int index, engine::Object*& summary);

}  // namespace menu_pages
