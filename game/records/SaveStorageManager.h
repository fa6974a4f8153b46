#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "engine/behaviour.h"

// The lifetime play statistics, kept in the settings store under their field
// names. Every counter is -1 until the store has been read.
class SaveStorageManager : public engine::Behaviour {
 public:
  std::int32_t total_play_count = -1;
  std::int32_t total_success_count = -1;
  std::int32_t total_easy = -1;
  std::int32_t total_normal = -1;
  std::int32_t total_hard = -1;
  std::int32_t total_time_eternal = -1;
  std::int32_t total_time_90 = -1;
  std::int32_t total_time_60 = -1;
  std::int32_t total_time_40 = -1;
  std::int32_t total_time_20 = -1;
  std::int32_t total_additional_none = -1;
  std::int32_t total_additional_1 = -1;
  std::int32_t total_additional_2 = -1;
  std::int32_t total_additional_3 = -1;
  std::int32_t total_hint = -1;
  std::int32_t total_challenge = -1;

  // The sixteen store keys, for the store to know them as counts.
  static const std::set<std::string>& CounterKeys();

  void OnSceneStart() override;
  const engine::MessageTable* Messages() const override;

  void GetSaveData();
  void IncrementPlayCount();
  void IncrementSuccess();
  void ApplySelectedParam();

 private:
  // Adds one; the frame's changes are written together at its end.
  void Count(std::int32_t& counter, const std::string& key);
};
