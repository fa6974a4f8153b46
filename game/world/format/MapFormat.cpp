/*
 * Turns the JSON text of a map into a Map or a bounded list of faults, and converts map numbers to
 * file names and back. ReadMapText checks the size, parses, and walks the tree with one Reader,
 * which notes a fault and lets the reading go on, so that one pass reports many. The steps are
 * compared with the tiles only after both arrays have been read. A map is handed out only if no
 * fault was noted.
 */
#include "game/world/format/MapFormat.h"

#include <cmath>
#include <filesystem>

#include <nlohmann/json.hpp>

namespace MapFormat {
namespace {

using nlohmann::json;

constexpr std::size_t kSides = 6;
constexpr long long kWholeNumberRange = 1000000000LL;

std::string Index(const std::string& where, std::size_t i) {
  return where + "[" + std::to_string(i) + "]";
}

std::string Count(std::size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// Collects the faults of one file, up to MAX_ERRORS lines.
class Reader {
 public:
  // Keeps one line of MAX_ERRORS free for the closing count that TakeErrors adds; later faults are
  // only counted. The result is false so that a check can fail and return in one statement.
  bool Fail(const std::string& where, const std::string& what) {
    if (errors_.size() + 1 < MAX_ERRORS)
      errors_.push_back(where + ": " + what);
    else
      ++dropped_;
    return false;
  }

  bool failed() const { return !errors_.empty() || dropped_ > 0; }

  // Moves the list out, so it is to be called once, after the last check.
  std::vector<std::string> TakeErrors() {
    if (dropped_ == 1) errors_.push_back("and 1 more fault");
    if (dropped_ > 1) errors_.push_back("and " + std::to_string(dropped_) + " more faults");
    return std::move(errors_);
  }

  // The pointer leads into `object` and is valid only as long as that is. A missing key is
  // reported here, so callers need only skip a null result; an empty `where` stands for the top
  // level and leaves out the dot.
  const json* Field(const json& object, const char* key, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) {
      Fail(where.empty() ? key : where + "." + key, "missing");
      return nullptr;
    }
    return &*it;
  }

  bool Object(const json& value, const std::string& where) {
    return value.is_object() || Fail(where, "expected an object");
  }

  void Bool(const json& value, const std::string& where, bool& out) {
    if (!value.is_boolean()) {
      Fail(where, "expected true or false");
      return;
    }
    out = value.get<bool>();
  }

  // Leaves `out` as it was when the value is refused. A number written as 3.0 is stored as
  // floating point and so is no whole number here.
  void Int(const json& value, const std::string& where, int& out) {
    if (!value.is_number_integer()) {
      Fail(where, "expected a whole number");
      return;
    }
    // An unsigned value is compared as such, since read as signed 18446744073709551615 would
    // become -1 and pass. The range also fits an int, which makes the cast below exact.
    const bool too_big =
        value.is_number_unsigned()
            ? value.get<unsigned long long>() > static_cast<unsigned long long>(kWholeNumberRange)
            : value.get<long long>() < -kWholeNumberRange ||
                  value.get<long long>() > kWholeNumberRange;
    if (too_big) {
      Fail(where, "number out of range");
      return;
    }
    out = static_cast<int>(value.get<long long>());
  }

  void Coordinate(const json& value, const std::string& where, float& out) {
    if (!value.is_number()) {
      Fail(where, "expected a number");
      return;
    }
    const double v = value.get<double>();
    // Written as a negated "at most", so that NaN, which fails every comparison, would be refused
    // too.
    if (!(std::abs(v) <= MAX_COORDINATE)) {
      Fail(where, std::to_string(v) + " is farther than " + std::to_string(int(MAX_COORDINATE)) +
                      " from the origin");
      return;
    }
    out = static_cast<float>(v);
  }

  // An array of at least `min` and at most `max` entries.
  bool Array(const json& value, const std::string& where, std::size_t min, std::size_t max,
             const char* one, const char* many) {
    if (!value.is_array()) return Fail(where, "expected an array");
    // Checked before the callers size their vectors by the array, so an overlong one costs no
    // further memory.
    if (value.size() > max)
      return Fail(where, Count(value.size(), one, many) + ", at most " + std::to_string(max));
    if (value.size() < min)
      return Fail(where, Count(value.size(), one, many) + ", at least " + std::to_string(min));
    return true;
  }

  // One entry per side.
  bool SideArray(const json& value, const std::string& where) {
    if (!value.is_array()) return Fail(where, "expected an array");
    if (value.size() != kSides) {
      return Fail(where, "expected 6 entries, found " + std::to_string(value.size()));
    }
    return true;
  }

 private:
  std::vector<std::string> errors_;
  std::size_t dropped_ = 0;
};

// Each field is read on its own, so a fault in one does not hide faults in the next.
void ReadBlock(Reader& in, const json& value, const std::string& where, Block& block) {
  if (!in.Object(value, where)) return;
  if (const json* v = in.Field(value, "isWater", where))
    in.Bool(*v, where + ".isWater", block.isWater);
  if (const json* v = in.Field(value, "x", where)) in.Coordinate(*v, where + ".x", block.x);
  if (const json* v = in.Field(value, "y", where)) in.Coordinate(*v, where + ".y", block.y);
  if (const json* v = in.Field(value, "colors", where); v && in.SideArray(*v, where + ".colors")) {
    block.colors.assign(kSides, -1);
    for (std::size_t s = 0; s < kSides; ++s)
      in.Int((*v)[s], Index(where + ".colors", s), block.colors[s]);
  }
  if (const json* v = in.Field(value, "viewNo", where)) in.Int(*v, where + ".viewNo", block.viewNo);
  if (const json* v = in.Field(value, "gates", where); v && in.SideArray(*v, where + ".gates")) {
    block.gates.assign(kSides, false);
    for (std::size_t s = 0; s < kSides; ++s) {
      // Bool writes through a bool&, which std::vector<bool> cannot give for its elements, so a
      // local takes the value; a refused entry stays false.
      bool open = false;
      in.Bool((*v)[s], Index(where + ".gates", s), open);
      block.gates[s] = open;
    }
  }
}

void ReadMonster(Reader& in, const json& value, const std::string& where, Monster& monster) {
  if (!in.Object(value, where)) return;
  const json* steps = in.Field(value, "steps", where);
  if (!steps || !in.Array(*steps, where + ".steps", MIN_STEPS, MAX_STEPS, "step", "steps")) return;
  // A refused entry stays 0, which is a tile of any accepted map, so CheckSteps does not report
  // the same entry twice.
  monster.steps.assign(steps->size(), 0);
  for (std::size_t i = 0; i < steps->size(); ++i)
    in.Int((*steps)[i], Index(where + ".steps", i), monster.steps[i]);
}

// Every step names a tile of the map.
void CheckSteps(Reader& in, const Map& map) {
  // At least 1, because the caller gets here only with an accepted blocks array; with 0 the `tiles
  // - 1` below would wrap. With 3 tiles, step 3 is reported as outside 0 to 2.
  const std::size_t tiles = map.blocks.size();
  for (std::size_t m = 0; m < map.monsters.size(); ++m) {
    const std::vector<int>& steps = map.monsters[m].steps;
    for (std::size_t k = 0; k < steps.size(); ++k) {
      if (steps[k] >= 0 && static_cast<std::size_t>(steps[k]) < tiles) continue;
      in.Fail(Index(Index("monsters", m) + ".steps", k), "tile " + std::to_string(steps[k]) +
                                                             " is outside blocks (0 to " +
                                                             std::to_string(tiles - 1) + ")");
    }
  }
}

// The parser's message without its exception number.
std::string ParseFault(const json::exception& e) {
  const std::string what = e.what();
  // The library's messages begin like "[json.exception.parse_error.101] parse error", so the text
  // after the first "] " is kept, or the whole message if there is none.
  const std::size_t end = what.find("] ");
  return "not valid JSON: " + (end == std::string::npos ? what : what.substr(end + 2));
}

}  // namespace

Reading ReadMapText(std::string_view text) {
  Reading result;
  if (text.size() > MAX_TEXT_BYTES) {
    result.errors.push_back("the file has " + std::to_string(text.size()) + " bytes, at most " +
                            std::to_string(MAX_TEXT_BYTES));
    return result;
  }
  json root;
  try {
    root = json::parse(text);
  } catch (const json::exception& e) {
    // Catching the base type also covers a number too large for a double, which the parser reports
    // as out of range and not as a parse error.
    result.errors.push_back(ParseFault(e));
    return result;
  }
  Reader in;
  if (!root.is_object()) {
    in.Fail("top level", "expected an object with the keys monsters and blocks");
    result.errors = in.TakeErrors();
    return result;
  }
  Map map;
  const json* monsters = in.Field(root, "monsters", "");
  if (monsters && in.Array(*monsters, "monsters", 0, MAX_CREATURES, "creature", "creatures")) {
    // Sized to the file's array at once, so that an index in a fault message is the same in the
    // file and in the map, even after a refused entry.
    map.monsters.resize(monsters->size());
    for (std::size_t i = 0; i < monsters->size(); ++i)
      ReadMonster(in, (*monsters)[i], Index("monsters", i), map.monsters[i]);
  }
  const json* blocks = in.Field(root, "blocks", "");
  if (blocks && in.Array(*blocks, "blocks", 1, MAX_TILES, "tile", "tiles")) {
    map.blocks.resize(blocks->size());
    for (std::size_t i = 0; i < blocks->size(); ++i)
      ReadBlock(in, (*blocks)[i], Index("blocks", i), map.blocks[i]);
    // Waits for the tiles to be read, as the steps refer to them by index; if the blocks array
    // itself was refused there is nothing to compare with.
    CheckSteps(in, map);
  }
  if (in.failed())
    result.errors = in.TakeErrors();
  else
    result.map = std::move(map);
  return result;
}

std::string JoinErrors(const std::vector<std::string>& errors) {
  std::string line;
  // The separator depends on the line so far, so two errors give "a; b" and an empty list gives an
  // empty string.
  for (const std::string& error : errors) line += (line.empty() ? "" : "; ") + error;
  return line;
}

std::string FormatMapName(int num) {
  std::string digits = std::to_string(num);
  if (digits.size() < 5) digits.insert(0, 5 - digits.size(), '0');
  return digits;
}

std::string MapFileName(int num) {
  return "map" + FormatMapName(num) + ".json";
}

// Accepts just the names MapFileName gives for 0 to 999999999, in any folder; upper-case letters
// do not match.
std::optional<int> MapNumberFromPath(const std::string& path) {
  const std::string name = std::filesystem::path(path).filename().string();
  const std::string head = "map";
  const std::string tail = ".json";
  // The length is tested first: it leaves room for five digits and keeps the subtraction for the
  // tail from wrapping on a short name.
  if (name.size() < head.size() + 5 + tail.size() || name.rfind(head, 0) != 0 ||
      name.compare(name.size() - tail.size(), tail.size(), tail) != 0) {
    return std::nullopt;
  }
  const std::string digits = name.substr(head.size(), name.size() - head.size() - tail.size());
  // Nine digits at most fit an int, so stoi cannot throw for range, and the digit test rules out
  // signs and spaces.
  if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  const int num = std::stoi(digits);
  // Formatting the number again refuses surplus zeros: "000042" reads as 42, which formats as
  // "00042".
  if (FormatMapName(num) != digits) return std::nullopt;
  return num;
}

}  // namespace MapFormat
