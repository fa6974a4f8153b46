#include "game/records/RecordsNotice.h"

#include "engine/world.h"
#include "game/core/UiBuilder.h"

namespace {

constexpr float kLayoutHeight = 1080.0f;
constexpr const char* kPanelPicture = "Pictures/Room/panel";

}  // namespace

void RecordsNotice::OnCreate() {
  engine::World& w = world();
  notice = w.CreateObject("RecordsNotice", object());
  auto* canvas = notice->Add<engine::Canvas>();
  canvas->reference_height = kLayoutHeight;
  canvas->sort_order = 100;  // over every scene's own overlay
  const glm::vec2 size(1500.0f, 84.0f);
  engine::Object* panel =
      ui::MakeImage(w, "RecordsNoticePanel", notice, glm::vec2(0.0f, 24.0f), size, kPanelPicture,
                    glm::vec4(0.1f, 0.1f, 0.12f, 0.85f), glm::vec2(0.5f, 0.0f));
  ui::TextStyle style;
  style.font_size = 34.0f;
  engine::Object* text = ui::MakeLabel(w, "RecordsNoticeText", panel, glm::vec2(0.0f),
                                       size - glm::vec2(40.0f, 0.0f), "", style);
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
  world().events().Emit("notice", {{"text", GameText::KeyName(text)}});
  shown_ = text;
  hide_at_ = world().time() + SHOW_SECONDS;
  notice->SetActive(true);
}
