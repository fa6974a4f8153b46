/*
 * Makes blank tiles and writes a map as JSON text with a fixed layout. Numbers with decimals go
 * through FourDecimals and lists through WriteList, so the text does not hang on stream precision
 * settings.
 */
#include "stage_map.h"

#include <cmath>
#include <sstream>

namespace tuvrel::stages {
namespace {

// Ten-thousandths, written with a sign and exactly four decimals.
std::string FourDecimals(double value) {
  // Rounding to a whole number first keeps a tiny negative value from being written as "-0.0000":
  // -0.00001 becomes 0 and gives "0.0000".
  const long long units = std::llround(value * 10000.0);
  const long long magnitude = units < 0 ? -units : units;
  std::string fraction = std::to_string(magnitude % 10000);
  // Puts back the leading zeros: 0.0025 is 25 units, and "25" becomes "0025".
  fraction.insert(0, 4 - fraction.size(), '0');
  return (units < 0 ? "-" : "") + std::to_string(magnitude / 10000) + "." + fraction;
}

template <typename T>
void WriteList(std::ostringstream& out, const T& values) {
  out << "[";
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out << ", ";
    // A stream would write flags as 1 and 0, but JSON needs the words.
    if constexpr (std::is_same_v<typename T::value_type, bool>) {
      out << (values[i] ? "true" : "false");
    } else {
      out << values[i];
    }
  }
  out << "]";
}

}  // namespace

Block NewBlock() {
  Block b;
  b.isWater = true;
  b.colors.assign(kSideCount, -1);
  b.viewNo = -1;
  b.gates.assign(kSideCount, false);
  return b;
}

std::string WriteMap(const Map& map) {
  std::ostringstream out;
  out << "{\n  \"monsters\": [\n";
  for (size_t i = 0; i < map.monsters.size(); ++i) {
    out << "    {\"steps\": ";
    WriteList(out, map.monsters[i].steps);
    // JSON allows no comma after the last entry.
    out << "}" << (i + 1 < map.monsters.size() ? "," : "") << "\n";
  }
  out << "  ],\n  \"blocks\": [\n";
  for (size_t i = 0; i < map.blocks.size(); ++i) {
    const Block& b = map.blocks[i];
    out << "    {\"isWater\": " << (b.isWater ? "true" : "false")
        << ", \"x\": " << FourDecimals(b.x) << ", \"y\": " << FourDecimals(b.y) << ", \"colors\": ";
    WriteList(out, b.colors);
    out << ", \"viewNo\": " << b.viewNo << ", \"gates\": ";
    WriteList(out, b.gates);
    out << "}" << (i + 1 < map.blocks.size() ? "," : "") << "\n";
  }
  out << "  ]\n}\n";
  return out.str();
}

}  // namespace tuvrel::stages
