#include "game/records/RecordsNotice.h"

#include <algorithm>

#include "engine/world.h"
#include "game/core/UiBuilder.h"

namespace {

constexpr float kLayoutHeight = 1080.0f;
constexpr const char* kPanelPicture = "Pictures/Room/panel";
constexpr glm::vec2 kPanelSize(1500.0f, 84.0f);
constexpr float kTextInset = 40.0f;
constexpr float kFontSize = 34.0f;

// The panel: across where the screen is wide enough, otherwise the screen's
// width less a margin; high enough for two lines of the text (three on a
// narrow screen) at its size or the readable size, whichever is larger.
glm::vec2 PanelSize(const engine::World& world) {
  const glm::vec2 area = world.overlay_area().size;
  if (area.y <= 0.0f) return kPanelSize;
  const float scale = area.y / kLayoutHeight;
  const float width = std::min(kPanelSize.x, area.x / scale - 48.0f);
  const float lines = width < kPanelSize.x ? 3.0f : 2.0f;
  const float font = std::max(kFontSize, world.readable_font_size() / scale);
  return {width, std::max(kPanelSize.y, (1.1f + 1.2f * (lines - 1.0f)) * font + 16.0f)};
}

// The panel's centre: its foot a little above the screen's bottom edge.
glm::vec2 PanelPlace(glm::vec2 size) {
  return {0.0f, 24.0f + size.y * 0.5f};
}

}  // namespace

void RecordsNotice::OnCreate() {
  engine::World& w = world();
  notice = w.CreateObject("RecordsNotice", object());
  auto* canvas = notice->Add<engine::Canvas>();
  canvas->reference_height = kLayoutHeight;
  canvas->sort_order = 100;  // over every scene's own overlay
  engine::Object* panel =
      ui::MakeImage(w, "RecordsNoticePanel", notice, PanelPlace(kPanelSize), kPanelSize,
                    kPanelPicture, glm::vec4(0.1f, 0.1f, 0.12f, 0.94f), glm::vec2(0.5f, 0.0f));
  ui::TextStyle style;
  style.font_size = kFontSize;
  engine::Object* text = ui::MakeLabel(w, "RecordsNoticeText", panel, glm::vec2(0.0f),
                                       kPanelSize - glm::vec2(kTextInset, 0.0f), "", style);
  label = text->Get<engine::Label>();
  notice->SetActive(false);
}

void RecordsNotice::OnFrame() {
  const engine::SettingsStore& store = world().store();
  if (store.failed_writes() > told_failures_) {
    told_failures_ = store.failed_writes();
    Show(GameText::kind::RECORDS_NOT_SAVED);
  } else if (store.found_damaged() && !told_damaged_) {
    told_damaged_ = true;
    Show(GameText::kind::RECORDS_DAMAGED);
  } else if (notice && notice->ActiveSelf() && world().time() >= hide_at_) {
    notice->SetActive(false);
    shown_ = GameText::kind::NOT_SELECTED;
  }
}

void RecordsNotice::Show(GameText::kind text) {
  if (!notice || !label) return;
  label->text = GameText::GetText(text);
  // Sized when shown: the screen may have turned since the notice was made.
  const glm::vec2 size = PanelSize(world());
  engine::Object* panel = label->object()->Parent();
  panel->SetLocalPosition(glm::vec3(PanelPlace(size), 0.0f));
  if (auto* rect = panel->Get<engine::UiRect>()) rect->size = size;
  if (auto* rect = label->object()->Get<engine::UiRect>())
    rect->size = size - glm::vec2(kTextInset, 0.0f);
  world().events().Emit("notice", {{"text", GameText::KeyName(text)}});
  shown_ = text;
  hide_at_ = world().time() + SHOW_SECONDS;
  notice->SetActive(true);
}
