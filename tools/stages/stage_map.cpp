#include "stage_map.h"

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

namespace tuvrel::stages {
namespace {

using nlohmann::json;

// Collects type errors while reading one file.
class Reader {
 public:
  explicit Reader(std::vector<std::string>& errors) : errors_(errors) {}

  const json* Field(const json& object, const std::string& key, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) {
      Fail(where + key, "missing");
      return nullptr;
    }
    return &*it;
  }

  bool Bool(const json& value, const std::string& where, bool& out) {
    if (!value.is_boolean()) return Fail(where, "expected true or false");
    out = value.get<bool>();
    return true;
  }

  bool Int(const json& value, const std::string& where, int& out) {
    if (!value.is_number_integer()) return Fail(where, "expected a whole number");
    if (value.is_number_unsigned() && value.get<unsigned long long>() > 1000000000ULL) {
      return Fail(where, "number out of range");
    }
    const auto wide = value.get<long long>();
    if (wide < -1000000000LL || wide > 1000000000LL) return Fail(where, "number out of range");
    out = static_cast<int>(wide);
    return true;
  }

  bool Number(const json& value, const std::string& where, double& out) {
    if (!value.is_number()) return Fail(where, "expected a number");
    out = value.get<double>();
    return true;
  }

  bool Array(const json& value, const std::string& where, size_t length) {
    if (!value.is_array()) return Fail(where, "expected an array");
    if (length != 0 && value.size() != length) {
      return Fail(where, "expected " + std::to_string(length) + " entries, found " +
                             std::to_string(value.size()));
    }
    return true;
  }

  bool Fail(const std::string& where, const std::string& what) {
    errors_.push_back(where + ": " + what);
    return false;
  }

 private:
  std::vector<std::string>& errors_;
};

void ReadBlock(Reader& in, const json& value, const std::string& where, Block& block) {
  if (!value.is_object()) {
    in.Fail(where, "expected an object");
    return;
  }
  const std::string prefix = where + ".";
  if (const json* v = in.Field(value, "isWater", prefix))
    in.Bool(*v, prefix + "isWater", block.is_water);
  if (const json* v = in.Field(value, "x", prefix)) in.Number(*v, prefix + "x", block.x);
  if (const json* v = in.Field(value, "y", prefix)) in.Number(*v, prefix + "y", block.y);
  if (const json* v = in.Field(value, "viewNo", prefix))
    in.Int(*v, prefix + "viewNo", block.view_no);
  if (const json* v = in.Field(value, "colors", prefix)) {
    if (in.Array(*v, prefix + "colors", kSideCount)) {
      for (int s = 0; s < kSideCount; ++s) {
        in.Int((*v)[s], prefix + "colors[" + std::to_string(s) + "]", block.colors[s]);
      }
    }
  }
  if (const json* v = in.Field(value, "gates", prefix)) {
    if (in.Array(*v, prefix + "gates", kSideCount)) {
      for (int s = 0; s < kSideCount; ++s) {
        in.Bool((*v)[s], prefix + "gates[" + std::to_string(s) + "]", block.gates[s]);
      }
    }
  }
}

void ReadMonster(Reader& in, const json& value, const std::string& where, Monster& monster) {
  if (!value.is_object()) {
    in.Fail(where, "expected an object");
    return;
  }
  const json* steps = in.Field(value, "steps", where + ".");
  if (steps == nullptr || !in.Array(*steps, where + ".steps", 0)) return;
  monster.steps.resize(steps->size());
  for (size_t i = 0; i < steps->size(); ++i) {
    in.Int((*steps)[i], where + ".steps[" + std::to_string(i) + "]", monster.steps[i]);
  }
}

// Ten-thousandths, written with a sign and exactly four decimals.
std::string FourDecimals(double value) {
  const long long units = std::llround(value * 10000.0);
  const long long magnitude = units < 0 ? -units : units;
  std::string fraction = std::to_string(magnitude % 10000);
  fraction.insert(0, 4 - fraction.size(), '0');
  return (units < 0 ? "-" : "") + std::to_string(magnitude / 10000) + "." + fraction;
}

template <typename T>
void WriteList(std::ostringstream& out, const T& values) {
  out << "[";
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out << ", ";
    if constexpr (std::is_same_v<typename T::value_type, bool>) {
      out << (values[i] ? "true" : "false");
    } else {
      out << values[i];
    }
  }
  out << "]";
}

}  // namespace

std::string FormatMapName(int num) {
  std::string digits = std::to_string(num);
  if (digits.size() < 5) digits.insert(0, 5 - digits.size(), '0');
  return digits;
}

std::string MapFileName(int num) {
  return "map" + FormatMapName(num) + ".json";
}

std::optional<int> MapNumberFromPath(const std::string& path) {
  const std::string name = std::filesystem::path(path).filename().string();
  const std::string head = "map";
  const std::string tail = ".json";
  if (name.size() < head.size() + 5 + tail.size() || name.rfind(head, 0) != 0 ||
      name.compare(name.size() - tail.size(), tail.size(), tail) != 0) {
    return std::nullopt;
  }
  const std::string digits = name.substr(head.size(), name.size() - head.size() - tail.size());
  if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  const int num = std::stoi(digits);
  if (FormatMapName(num) != digits) return std::nullopt;
  return num;
}

MapReadResult ReadMap(const std::string& text) {
  MapReadResult result;
  const json root = json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    result.errors.push_back("not valid JSON");
    return result;
  }
  Reader in(result.errors);
  if (!root.is_object()) {
    in.Fail("top level", "expected an object with the keys monsters and blocks");
    return result;
  }
  Map map;
  const json* monsters = in.Field(root, "monsters", "");
  if (monsters != nullptr && in.Array(*monsters, "monsters", 0)) {
    map.monsters.resize(monsters->size());
    for (size_t i = 0; i < monsters->size(); ++i) {
      ReadMonster(in, (*monsters)[i], "monsters[" + std::to_string(i) + "]", map.monsters[i]);
    }
  }
  const json* blocks = in.Field(root, "blocks", "");
  if (blocks != nullptr && in.Array(*blocks, "blocks", 0)) {
    map.blocks.resize(blocks->size());
    for (size_t i = 0; i < blocks->size(); ++i) {
      ReadBlock(in, (*blocks)[i], "blocks[" + std::to_string(i) + "]", map.blocks[i]);
    }
  }
  if (result.errors.empty()) result.map = std::move(map);
  return result;
}

std::string WriteMap(const Map& map) {
  std::ostringstream out;
  out << "{\n  \"monsters\": [\n";
  for (size_t i = 0; i < map.monsters.size(); ++i) {
    out << "    {\"steps\": ";
    WriteList(out, map.monsters[i].steps);
    out << "}" << (i + 1 < map.monsters.size() ? "," : "") << "\n";
  }
  out << "  ],\n  \"blocks\": [\n";
  for (size_t i = 0; i < map.blocks.size(); ++i) {
    const Block& b = map.blocks[i];
    out << "    {\"isWater\": " << (b.is_water ? "true" : "false")
        << ", \"x\": " << FourDecimals(b.x) << ", \"y\": " << FourDecimals(b.y) << ", \"colors\": ";
    WriteList(out, b.colors);
    out << ", \"viewNo\": " << b.view_no << ", \"gates\": ";
    WriteList(out, b.gates);
    out << "}" << (i + 1 < map.blocks.size() ? "," : "") << "\n";
  }
  out << "  ]\n}\n";
  return out.str();
}

}  // namespace tuvrel::stages
