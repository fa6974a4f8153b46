#include "game/world/StageFaultNotice.h"

#include "engine/components.h"
#include "engine/world.h"
#include "game/core/GameDefine.h"
#include "game/core/UiBuilder.h"

namespace {

constexpr float kLayoutWidth = 1920.0f;
constexpr float kLayoutHeight = 1080.0f;
// Above every scene's own overlay.
constexpr int kSortOrder = 100;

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
  ui::MakeImage(world, "StageFaultBand", notice, {0.0f, 0.0f}, {kLayoutWidth * 2.0f, 180.0f}, "",
                {0.05f, 0.06f, 0.1f, 0.92f});
  ui::TextStyle style;
  style.font_size = 64.0f;
  style.bold = true;
  ui::MakeText(world, "StageFaultText", notice, {0.0f, 0.0f}, {1600.0f, 160.0f},
               GameText::kind::STAGE_NOT_READ, style);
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
