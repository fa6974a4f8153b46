/*
 * Reads a log of one JSON object per line into memory and answers questions about it by scanning
 * the events in order. Read fills the shared vector and the other methods only look at it, so it
 * has to run first. The pointers that OfType and Notes hand out lead into that vector and go stale
 * when it grows or is destroyed.
 */
#include "event_log.h"

#include <fstream>
#include <set>
#include <unordered_map>

namespace e2e {

bool EventLog::Read(const std::string& path, std::string* error) {
  std::ifstream in(path);
  if (!in) {
    *error = "cannot open the event log \"" + path + "\"";
    return false;
  }
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.empty()) continue;
    // With exceptions off, a broken line comes back as a discarded value and takes the same error
    // path as a line without a type. OfType relies on this when it indexes "type" on a const
    // object.
    nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
    if (event.is_discarded() || !event.is_object() || !event.contains("type")) {
      *error = path + ":" + std::to_string(number) + ": not an event: " + line.substr(0, 80);
      return false;
    }
    events.push_back(std::move(event));
  }
  return true;
}

std::vector<const nlohmann::json*> EventLog::OfType(const std::string& type) const {
  std::vector<const nlohmann::json*> out;
  for (const nlohmann::json& e : events)
    if (e["type"] == type) out.push_back(&e);
  return out;
}

std::vector<const nlohmann::json*> EventLog::Notes(const std::string& what) const {
  std::vector<const nlohmann::json*> out;
  for (const nlohmann::json* e : OfType("autoplay"))
    if (e->value("what", "") == what) out.push_back(e);
  return out;
}

int EventLog::StoredValue(const std::string& key) const {
  // A key that was never stored reads as 0, like one stored as 0; StoreCount tells the two apart.
  int value = 0;
  for (const nlohmann::json* e : OfType("store"))
    if (e->value("key", "") == key) value = e->value("value", 0);
  return value;
}

int EventLog::StoreCount(const std::string& key) const {
  int count = 0;
  for (const nlohmann::json* e : OfType("store"))
    if (e->value("key", "") == key) ++count;
  return count;
}

std::vector<std::string> EventLog::RepeatedEveryFrame(int longest_run) const {
  struct Run {
    long long first = 0, last = 0;
  };
  std::unordered_map<std::string, Run> runs;
  std::set<std::string> reported;
  std::vector<std::string> faults;
  for (const nlohmann::json& e : events) {
    nlohmann::json line = e;
    line.erase("frame");
    line.erase("time");
    const std::string text = line.dump();
    const long long frame = e.value("frame", -1LL);
    auto [it, fresh] = runs.try_emplace(text, Run{frame, frame});
    Run& run = it->second;
    // A repeat within the same frame matches neither branch and leaves the run alone; a gap starts
    // a new one. With a limit of 10, frames 5 to 15 give 15 - 5 + 1 = 11 and are reported, once
    // per text.
    if (!fresh && frame == run.last + 1) {
      run.last = frame;
    } else if (!fresh && frame != run.last) {
      run = Run{frame, frame};
    }
    if (run.last - run.first + 1 > longest_run && reported.insert(text).second)
      faults.push_back("log: " + text + " comes in every frame from frame " +
                       std::to_string(run.first) + " on (more than " + std::to_string(longest_run) +
                       " in a row)");
  }
  return faults;
}

}  // namespace e2e
