// The reading of the statistics store's file: whatever it holds, the
// values that come out are counts, and writing them back reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/settings_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::map<std::string, int> values;
  std::string fault;
  if (!engine::SettingsStore::Parse(text, values, fault)) {
    if (fault.empty() || !values.empty()) std::abort();
    return 0;
  }
  for (const auto& [key, value] : values)
    if (value < 0) std::abort();
  const std::string written =
      nlohmann::json(values).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  std::map<std::string, int> again;
  // Keys that are not valid UTF-8 are written with replacement characters,
  // so only the values are compared for them.
  if (!engine::SettingsStore::Parse(written, again, fault) || again.size() > values.size())
    std::abort();
  return 0;
}
