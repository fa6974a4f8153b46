/*
 * Finds one passage per land tile by depth-first search with backtracking. The solver orders the
 * land tiles, shuffles each tile's options, then places them one by one; Fits compares a candidate
 * with the tiles around it before the search goes deeper. Running out of steps gives the same
 * empty result as having no solution, so a caller can't tell the two apart.
 */
#include "passage_solver.h"

#include <algorithm>

namespace tuvrel::stages {
namespace {

// Enough for the few land tiles of a stage; a harder knot is dropped.
constexpr int kSearchBudget = 4000;

class Solver {
 public:
  Solver(const TileField& field, std::vector<std::vector<Gates>> options)
      : field_(field), options_(std::move(options)), chosen_(options_.size()) {
    for (int t = 0; t < field_.size(); ++t) {
      if (!options_[t].empty()) order_.push_back(t);
    }
    // Tiles with the fewest options go first, so that a clash shows early and cuts off more of the
    // search. Shuffle changes the order within a list but not its length, so this order stays
    // right after it.
    std::stable_sort(order_.begin(), order_.end(),
                     [&](int a, int b) { return options_[a].size() < options_[b].size(); });
  }

  void Shuffle(StageRng& rng) {
    for (auto& list : options_) {
      std::vector<int> index(list.size());
      for (size_t i = 0; i < index.size(); ++i) index[i] = static_cast<int>(i);
      rng.Shuffle(index);
      std::vector<Gates> shuffled;
      for (int i : index) shuffled.push_back(list[i]);
      list = std::move(shuffled);
    }
  }

  std::optional<std::vector<Gates>> Solve() {
    if (!Place(0)) return std::nullopt;
    std::vector<Gates> result(chosen_.size());
    // Water tiles were never placed and come out with every gate closed.
    for (size_t t = 0; t < chosen_.size(); ++t) result[t] = chosen_[t].value_or(Gates{});
    return result;
  }

 private:
  bool Place(size_t depth) {
    if (depth == order_.size()) return true;
    const int t = order_[depth];
    for (const Gates& gates : options_[t]) {
      // The count runs over the whole search, not per tile. Once it is past the budget, each level
      // above fails at its next try, so the search unwinds quickly.
      if (++steps_ > kSearchBudget) return false;
      if (!Fits(t, gates)) continue;
      chosen_[t] = gates;
      if (Place(depth + 1)) return true;
      chosen_[t].reset();
    }
    return false;
  }

  bool Fits(int t, const Gates& gates) const {
    for (int s = 0; s < kSideCount; ++s) {
      const auto n = field_.NeighbourOf(t, s);
      if (!n) {
        // An open side at the edge of the field would lead nowhere.
        if (gates[s]) return false;
        continue;
      }
      if (options_[*n].empty()) continue;  // water takes any side
      const int back = OppositeSide(s);
      if (chosen_[*n]) {
        if ((*chosen_[*n])[back] != gates[s]) return false;
        continue;
      }
      const auto& theirs = options_[*n];
      // Looks one step ahead: a land neighbour not yet placed must still have some option that
      // agrees on the shared side. If it has none, this candidate is refused now and not several
      // levels deeper.
      const bool possible = std::any_of(theirs.begin(), theirs.end(),
                                        [&](const Gates& g) { return g[back] == gates[s]; });
      if (!possible) return false;
    }
    return true;
  }

  const TileField& field_;
  // Must stay declared before chosen_, whose size the constructor takes from this member after
  // moving the argument into it.
  std::vector<std::vector<Gates>> options_;
  std::vector<std::optional<Gates>> chosen_;
  std::vector<int> order_;
  int steps_ = 0;
};

}  // namespace

std::optional<std::vector<Gates>> SolvePassages(const TileField& field,
                                                std::vector<std::vector<Gates>> options,
                                                StageRng& rng) {
  Solver solver(field, std::move(options));
  solver.Shuffle(rng);
  return solver.Solve();
}

}  // namespace tuvrel::stages
