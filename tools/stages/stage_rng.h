#pragma once

#include <cstdint>
#include <vector>

namespace tuvrel::stages {

// A small fixed generator (splitmix64), so that the stages come out the same
// with every compiler and standard library.
class StageRng {
 public:
  explicit StageRng(std::uint64_t seed) : state_(seed) {}
  // The stream of one map: depends only on the seed and the map number.
  static StageRng ForMap(std::uint64_t seed, int map_number);

  std::uint64_t Next();
  // A whole number from lo to hi, both included; lo when hi < lo.
  int Range(int lo, int hi);
  // An index into weights, each chosen in proportion to its weight; -1 when
  // all weights are zero.
  int PickWeighted(const std::vector<int>& weights);
  void Shuffle(std::vector<int>& values);

 private:
  std::uint64_t state_;
};

}  // namespace tuvrel::stages
