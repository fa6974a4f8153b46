#include "event_log.h"

#include <fstream>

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

}  // namespace e2e
