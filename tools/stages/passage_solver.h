#pragma once

#include <optional>
#include <vector>

#include "lattice.h"
#include "stage_rng.h"
#include "tile_field.h"

namespace tuvrel::stages {

// Chooses one passage per land tile from its options (an empty list marks a
// water tile) so that every open side faces a tile and land neighbours agree
// on the side between them: both open, joining into a tunnel, or both
// closed. Options are tried in a random order; none when no choice fits.
std::optional<std::vector<Gates>> SolvePassages(const TileField& field,
                                                std::vector<std::vector<Gates>> options,
                                                StageRng& rng);

}  // namespace tuvrel::stages
