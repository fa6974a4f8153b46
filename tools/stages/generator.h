#pragma once

#include <cstdint>

#include "stage_map.h"

namespace tuvrel::stages {

// The seed of the shipped stages.
inline constexpr std::uint64_t kDefaultSeed = 20160412;

// The stage of one map number (1 to 999, sized by its number), drawn from
// `seed` and the number alone, and checked against every stage rule. Map 0,
// the practice, is made by hand. Throws std::out_of_range for another number.
Map GenerateStage(std::uint64_t seed, int map_number);

}  // namespace tuvrel::stages
