#include "game/world/StageFaultNotice.h"

#include <algorithm>

#include "engine/components.h"
#include "engine/world.h"
#include "game/core/GameDefine.h"
#include "game/core/UiBuilder.h"

namespace {

constexpr float kLayoutWidth = 1920.0f;
constexpr float kLayoutHeight = 1080.0f;
// Above every scene's own overlay.
constexpr int kSortOrder = 100;
constexpr float kTextWidth = 1600.0f;
constexpr float kTextHeight = 160.0f;  // two lines of the text's size
constexpr float kFontSize = 64.0f;
// On an upright phone: a smaller size in a box too low for three lines of
// it, so that the text keeps to two lines, shrinking rather than breaking a
// word or phrase for a third.
constexpr float kNarrowFontSize = 48.0f;
constexpr float kNarrowTextHeight = 116.0f;

struct TextLook {
  glm::vec2 box;
  float font_size;
};

// The text's box: its full width where the screen is wide enough, otherwise
// the screen's width less a margin.
TextLook TextFor(const engine::World& world) {
  const glm::vec2 area = world.overlay_area().size;
  const float width = area.y > 0.0f ? kLayoutHeight * area.x / area.y : kLayoutWidth;
  if (width - 80.0f >= kTextWidth) return {{kTextWidth, kTextHeight}, kFontSize};
  return {{width - 40.0f, kNarrowTextHeight}, kNarrowFontSize};
}

}  // namespace

void StageFaultNotice::Show(engine::World& world) {
  if (world.FindByName(kName)) return;
  engine::Object* root = world.FindWithTag("GAME_ROOT");
  engine::Object* notice = world.CreateObject(kName, root);
  if (!root) world.MarkPersistent(notice);
  auto* canvas = notice->Add<engine::Canvas>();
  canvas->reference_width = kLayoutWidth;
  canvas->reference_height = kLayoutHeight;
  canvas->sort_order = kSortOrder;
  const TextLook look = TextFor(world);
  const glm::vec2 text = look.box;
  ui::MakeImage(world, "StageFaultBand", notice, {0.0f, 0.0f},
                {std::max(kLayoutWidth, text.x) * 2.0f, text.y + 20.0f}, "",
                {0.05f, 0.06f, 0.1f, 0.92f});
  ui::TextStyle style;
  style.font_size = look.font_size;
  style.bold = true;
  ui::MakeText(world, "StageFaultText", notice, {0.0f, 0.0f}, text, GameText::kind::STAGE_NOT_READ,
               style);
  notice->Add<StageFaultNotice>();
}

void StageFaultNotice::OnSceneStart() {
  StartSequence(ShowInMenu());
}

engine::Sequence StageFaultNotice::ShowInMenu() {
  engine::World* w = &world();
  co_await engine::Until{
      [w] { return w->active_scene() == static_cast<int>(GameDefine::SCENE::MENU); }};
  co_await engine::Seconds{kMenuSeconds};
  world().Destroy(object());
}
