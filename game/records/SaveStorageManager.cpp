/*
 * Keeps the play counters in the settings store and mirrors each in a field. Scene start loads all
 * the fields; after that, messages raise single counters through Count, which changes the store
 * first and then copies the result into the field. ApplySelectedParam takes its choices from the
 * Condition statics, so these must already describe the game being counted. Nothing here remembers
 * what was counted: a message sent twice counts twice.
 */
#include "game/records/SaveStorageManager.h"

#include "engine/world.h"
#include "game/core/Condition.h"

// The strings must match those passed to GetInt and Count below letter for letter; a new counter
// needs its field, its key here and its line in GetSaveData.
const std::set<std::string>& SaveStorageManager::CounterKeys() {
  static const std::set<std::string> keys = {"total_play_count",
                                             "total_success_count",
                                             "total_easy",
                                             "total_normal",
                                             "total_hard",
                                             "total_time_eternal",
                                             "total_time_90",
                                             "total_time_60",
                                             "total_time_40",
                                             "total_time_20",
                                             "total_additional_none",
                                             "total_additional_1",
                                             "total_additional_2",
                                             "total_additional_3",
                                             "total_hint",
                                             "total_challenge"};
  return keys;
}

void SaveStorageManager::OnSceneStart() {
  GetSaveData();
}

// The table is shared by all instances, as it holds only names and member functions. Senders reach
// the handlers by these strings, so renaming one means changing its senders too.
const engine::MessageTable* SaveStorageManager::Messages() const {
  static const engine::MessageTable table = {
      {"GetSaveData", engine::Handler(&SaveStorageManager::GetSaveData)},
      {"IncrementPlayCount", engine::Handler(&SaveStorageManager::IncrementPlayCount)},
      {"IncrementSuccess", engine::Handler(&SaveStorageManager::IncrementSuccess)},
      {"ApplySelectedParam", engine::Handler(&SaveStorageManager::ApplySelectedParam)},
  };
  return &table;
}

// Only reads the store, so it can be sent again at any time to refresh the fields.
void SaveStorageManager::GetSaveData() {
  world().Log("GetSaveData");
  const engine::SettingsStore& store = world().store();
  total_play_count = store.GetInt("total_play_count");
  total_success_count = store.GetInt("total_success_count");
  total_easy = store.GetInt("total_easy");
  total_normal = store.GetInt("total_normal");
  total_hard = store.GetInt("total_hard");
  total_time_eternal = store.GetInt("total_time_eternal");
  total_time_90 = store.GetInt("total_time_90");
  total_time_60 = store.GetInt("total_time_60");
  total_time_40 = store.GetInt("total_time_40");
  total_time_20 = store.GetInt("total_time_20");
  total_additional_none = store.GetInt("total_additional_none");
  total_additional_1 = store.GetInt("total_additional_1");
  total_additional_2 = store.GetInt("total_additional_2");
  total_additional_3 = store.GetInt("total_additional_3");
  total_hint = store.GetInt("total_hint");
  total_challenge = store.GetInt("total_challenge");
}

// The field takes the store's result instead of being raised itself, so it comes out right even
// when it was stale: with 4 in the store, a field still at -1 becomes 5. Nothing ties `counter` to
// `key`; the caller must pass a matching pair.
void SaveStorageManager::Count(std::int32_t& counter, const std::string& key) {
  // The store adds to what it holds, which counts the games of others
  // sharing it, and stops at the largest count.
  counter = world().store().AddInt(key, 1);
}

void SaveStorageManager::IncrementPlayCount() {
  world().Log("IncrementPlayCount");
  Count(total_play_count, "total_play_count");
}

void SaveStorageManager::IncrementSuccess() {
  world().Log("IncrementSuccess");
  Count(total_success_count, "total_success_count");
}

// Raises one counter in each of three groups, plus one for each aid used. Complexity 1, time 60,
// no additional and a full hint raise total_normal, total_time_60, total_additional_none and
// total_hint. A value outside a group's cases is logged and skips that group only; the others
// still count.
void SaveStorageManager::ApplySelectedParam() {
  world().Log("ApplySelectedParam");
  switch (Condition::stage_complexity) {
    case 0:
      Count(total_easy, "total_easy");
      break;
    case 1:
      Count(total_normal, "total_normal");
      break;
    case 2:
      Count(total_hard, "total_hard");
      break;
    default:
      world().Log("ERROR:SAVE/STAGE");
      break;
  }
  switch (Condition::normal_game_time) {
    case 20:
      Count(total_time_20, "total_time_20");
      break;
    case 40:
      Count(total_time_40, "total_time_40");
      break;
    case 60:
      Count(total_time_60, "total_time_60");
      break;
    case 90:
      Count(total_time_90, "total_time_90");
      break;
    // 999 is the setting's value for the eternal choice.
    case 999:
      Count(total_time_eternal, "total_time_eternal");
      break;
    default:
      world().Log("ERROR:SAVE/NORMAL_TIME");
      break;
  }
  switch (Condition::additional_count) {
    case 0:
      Count(total_additional_none, "total_additional_none");
      break;
    case 1:
      Count(total_additional_1, "total_additional_1");
      break;
    case 2:
      Count(total_additional_2, "total_additional_2");
      break;
    case 3:
      Count(total_additional_3, "total_additional_3");
      break;
    default:
      world().Log("ERROR:SAVE/ADDTITIONAL_TIME");
      break;
  }
  // The two flags are independent: a game that used both raises both counters.
  if (Condition::is_used_full_hint) Count(total_hint, "total_hint");
  if (Condition::is_used_challenge) Count(total_challenge, "total_challenge");
}
