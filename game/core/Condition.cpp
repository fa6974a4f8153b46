/*
 * Restores the shared static state to its starting values and derives the look limits from it,
 * where additional_count extends the regular looks of the stage.
 */
#include "game/core/Condition.h"

void Condition::Reset() {
  normal_game_time = 60;
  additional_game_time = 30;
  additional_count = 3;
  view_count = 0;
  selected_view_number = 0;
  is_low_frame_allowed = false;
  selected_lang = GameDefine::LANG::NOT_DECIDE;
  selected_level = 99;
  stage_complexity = 0;
  is_used_challenge = false;
  is_used_full_hint = true;
  jump_sensitivity = 0;
  dozo_storage.fill(std::nullopt);
  is_judgment_selected = false;
}

int Condition::StageViewCount() {
  return stage_complexity == 0 ? GameDefine::EASY_MAX_VIEW_COUNT : GameDefine::MAX_VIEW_COUNT;
}

bool Condition::IsExtraLookPhase() {
  return view_count >= StageViewCount();
}

bool Condition::AllLooksUsed() {
  return view_count >= StageViewCount() + additional_count;
}

// With the defaults an EASY stage gives 4 + 3 = 7 looks at first, and 0 when AllLooksUsed turns
// true.
int Condition::ExtraLooksLeft() {
  return StageViewCount() + additional_count - view_count;
}
