#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/world/Map.h"

// The one reading of a map file, for the game and the content tools alike.
//
// A map file is one JSON object with the keys "monsters" and "blocks"; every
// creature has "steps", every tile "isWater", "x", "y", "colors", "viewNo" and
// "gates". Other keys are ignored. A map is refused when a key is missing, a
// value has the wrong type, a tile has not six colours and six gates, a step
// names no tile, a path is shorter than two tiles, or the map is larger than
// the limits below. What makes a good stage beyond that is the stage tool's
// business.
namespace MapFormat {

// Limits that every shipped map keeps with a wide margin (the largest has 19
// tiles, 3 creatures and paths of 9 tiles). They keep the time of building a
// ruin, laying out its hint cards and walking its creatures bounded.
inline constexpr std::size_t MAX_TEXT_BYTES = 1 << 20;
inline constexpr std::size_t MAX_TILES = 100;
inline constexpr std::size_t MAX_CREATURES = 8;
inline constexpr std::size_t MAX_STEPS = 32;
// A creature faces its second tile when it is placed.
inline constexpr std::size_t MIN_STEPS = 2;
// Map coordinates stay within this distance of the origin.
inline constexpr double MAX_COORDINATE = 1000.0;
// A broken file is reported with at most this many lines.
inline constexpr std::size_t MAX_ERRORS = 20;

struct Reading {
  // Set only when there is no error.
  std::optional<Map> map;
  // One line per fault, each naming the key concerned ("blocks[3].gates:
  // expected 6 entries, found 5"); at most MAX_ERRORS, the last of which
  // then says how many more there were.
  std::vector<std::string> errors;
};

Reading ReadMapText(std::string_view text);

// The errors joined into one line with "; ".
std::string JoinErrors(const std::vector<std::string>& errors);

// The number part of a map's name: the decimal digits of `num`, padded on
// the left with "0" to five characters.
std::string FormatMapName(int num);
// "map" + FormatMapName(num) + ".json".
std::string MapFileName(int num);
// The number in a file name of the form mapNNNNN.json (any folder), if any.
std::optional<int> MapNumberFromPath(const std::string& path);

}  // namespace MapFormat
