#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace e2e {

// The lines of an event log, each a JSON object with "frame", "time" and
// "type".
struct EventLog {
  std::vector<nlohmann::json> events;

  // False with `error` naming the file and line when it cannot be read.
  bool Read(const std::string& path, std::string* error);
  // The events of one type, in order.
  std::vector<const nlohmann::json*> OfType(const std::string& type) const;
  // The player's own notes of one kind ("ruin", "game", "done").
  std::vector<const nlohmann::json*> Notes(const std::string& what) const;
  // The last value stored under `key`, and how often it was stored.
  int StoredValue(const std::string& key) const;
  int StoreCount(const std::string& key) const;
  // One line per event that comes back, the same but for its frame and
  // time, in more than `longest_run` frames in a row: the game writes a
  // state every frame where it should write a change.
  std::vector<std::string> RepeatedEveryFrame(int longest_run) const;
};

}  // namespace e2e
