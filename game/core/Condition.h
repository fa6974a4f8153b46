#pragma once

#include <array>
#include <optional>

#include "game/core/DozoDozo.h"
#include "game/core/GameDefine.h"

// The shared game state: alive for the run of the application, never saved.
// The scenes hand the chosen settings, the progress of a game and the
// creatures' genomes to each other through it, and through nothing else.
struct Condition {
  static inline int normal_game_time = 60;
  static inline int additional_game_time = 30;
  static inline int additional_count = 3;
  static inline int view_count = 0;
  static inline int selected_view_number = 0;
  static inline bool is_low_frame_allowed = false;
  static inline GameDefine::LANG selected_lang = GameDefine::LANG::NOT_DECIDE;
  static inline int selected_level = 99;
  static inline int stage_complexity = 0;
  static inline bool is_used_challenge = false;
  static inline bool is_used_full_hint = true;
  static inline int jump_sensitivity = 0;
  static inline std::array<std::optional<DozoDozo>, 1000> dozo_storage{};
  static inline bool is_judgment_selected = false;

  // Back to the values the application starts with (for tests and a fresh run).
  static void Reset();

  // 4 regular looks on an EASY stage, 6 otherwise.
  static int StageViewCount();
  static bool IsExtraLookPhase();
  static bool AllLooksUsed();
  static int ExtraLooksLeft();
};
