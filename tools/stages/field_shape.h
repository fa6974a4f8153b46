#pragma once

#include <vector>

#include "lattice.h"
#include "stage_rng.h"

namespace tuvrel::stages {

// A connected field of `tiles` lattice points grown from (0, 0). A new tile
// is drawn next to the field, more likely where it touches many tiles, so
// that the field stays compact and has inner tiles.
std::vector<Hex> GrowField(int tiles, StageRng& rng);

}  // namespace tuvrel::stages
