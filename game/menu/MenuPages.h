#pragma once

#include <array>
#include <string>

#include "engine/math.h"
#include "game/text/GameText.h"

namespace engine {
class Object;
class World;
}  // namespace engine
class MenuSceneManager;

// The six pages of the menu, built into the page container in page order.
namespace menu_pages {

inline constexpr glm::vec2 kPageSize{1240.0f, 760.0f};

struct PageContext {
  engine::World& world;
  engine::Object* container;
  MenuSceneManager* manager;
};

// The sixteen summary icons in the order of SummaryIconSelector::icons; the
// log page shows the same pictures beside its counters.
const std::array<std::string, 16>& SummaryIcons();

// A page at its place in the row (page n at x = 1500 n) with its panel,
// title and description.
engine::Object* MakePage(PageContext& ctx, int index, const std::string& name, GameText::kind title,
                         GameText::kind description);

engine::Object* BuildStagePage(PageContext& ctx, int index);
engine::Object* BuildTimePage(PageContext& ctx, int index);
engine::Object* BuildAdditionalPage(PageContext& ctx, int index);
engine::Object* BuildCardsPage(PageContext& ctx, int index);
engine::Object* BuildLogPage(PageContext& ctx, int index);
// Sets `summary` to the object whose rows the menu refreshes.
engine::Object* BuildSummaryPage(PageContext& ctx, int index, engine::Object*& summary);

}  // namespace menu_pages
