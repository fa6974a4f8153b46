/*
 * Fills a label once, in OnCreate, with "x " and a counter taken from the SaveStorageManager on
 * the object tagged GAME_ROOT. The label shows what the counter held at that moment; OnCreate does
 * not follow later changes.
 */
#include "game/records/LogText.h"

#include "engine/world.h"
#include "game/records/SaveStorageManager.h"

void LogText::OnCreate() {
  if (engine::Object* root = world().FindWithTag("GAME_ROOT")) sm = root->Get<SaveStorageManager>();
  if (auto* label = object()->Get<engine::Label>()) label->text = "x " + GetText();
}

std::string LogText::GetText() const {
  // Without a manager the label reads just "x ", with no number.
  if (sm == nullptr) return "";
  const SaveStorageManager& s = *sm;
  switch (request_text) {
    case TextType::easy:
      return std::to_string(s.total_easy);
    case TextType::normal:
      return std::to_string(s.total_normal);
    case TextType::hard:
      return std::to_string(s.total_hard);
    case TextType::time_eternal:
      return std::to_string(s.total_time_eternal);
    case TextType::time_90:
      return std::to_string(s.total_time_90);
    case TextType::time_60:
      return std::to_string(s.total_time_60);
    case TextType::time_40:
      return std::to_string(s.total_time_40);
    case TextType::time_20:
      return std::to_string(s.total_time_20);
    case TextType::additional_none:
      return std::to_string(s.total_additional_none);
    case TextType::additional_1:
      return std::to_string(s.total_additional_1);
    case TextType::additional_2:
      return std::to_string(s.total_additional_2);
    case TextType::additional_3:
      return std::to_string(s.total_additional_3);
    case TextType::hint:
      return std::to_string(s.total_hint);
    case TextType::challenge:
      return std::to_string(s.total_challenge);
    case TextType::play:
      return std::to_string(s.total_play_count);
    case TextType::success:
      // The 3LL makes the product a long long: 800,000,000 successes give 2,400,000,000, which
      // would not fit a 32-bit int.
      return std::to_string(3LL * s.total_success_count);
  }
  // Reached when request_text holds a number outside the enum, such as 16.
  return "";
}
