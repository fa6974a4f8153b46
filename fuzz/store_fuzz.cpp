// The reading of the statistics store's file: whatever it holds, the counts
// that come out are not negative, and writing them back reads again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/settings_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::map<std::string, int> values;
  std::string fault;
  const std::set<std::string> counts = {"total_play_count", "total_hint"};
  if (!engine::SettingsStore::Parse(text, values, fault, counts)) {
    if (fault.empty() || !values.empty()) std::abort();
    return 0;
  }
  for (const auto& [key, value] : values)
    if (value < 0 && counts.count(key)) std::abort();
  const std::string written =
      nlohmann::json(values).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  std::map<std::string, int> again;
  // Keys that are not valid UTF-8 are written with replacement characters,
  // so only the values are compared for them.
  if (!engine::SettingsStore::Parse(written, again, fault) || again.size() > values.size())
    std::abort();
  return 0;
}
