/*
 * Grows the field one tile per round: the free neighbours of the current cells are collected
 * without duplicates, weighted, and one is drawn.
 */
#include "field_shape.h"

#include <algorithm>
#include <set>

namespace tuvrel::stages {

std::vector<Hex> GrowField(int tiles, StageRng& rng) {
  std::vector<Hex> cells{{0, 0}};
  std::set<Hex> taken{{0, 0}};
  while (static_cast<int>(cells.size()) < tiles) {
    std::vector<Hex> frontier;
    std::vector<int> weights;
    for (const Hex& cell : cells) {
      for (int s = 0; s < kSideCount; ++s) {
        const Hex n = Neighbour(cell, s);
        if (taken.count(n) || std::find(frontier.begin(), frontier.end(), n) != frontier.end()) {
          continue;
        }
        int touching = 0;
        for (int t = 0; t < kSideCount; ++t) touching += taken.count(Neighbour(n, t)) ? 1 : 0;
        frontier.push_back(n);
        // A candidate touching three tiles weighs 9 against 1 for a single contact. Candidates
        // adjoin the field, so no weight is zero.
        weights.push_back(touching * touching);
      }
    }
    const Hex pick = frontier[rng.PickWeighted(weights)];
    cells.push_back(pick);
    taken.insert(pick);
  }
  return cells;
}

}  // namespace tuvrel::stages
