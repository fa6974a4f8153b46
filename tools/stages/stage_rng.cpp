/*
 * Produces the random numbers behind the stages with integer arithmetic alone. Every draw goes
 * through Next, which moves the state on, so one added or dropped call shifts all later results of
 * that stream.
 */
#include "stage_rng.h"

#include <utility>

namespace tuvrel::stages {

StageRng StageRng::ForMap(std::uint64_t seed, int map_number) {
  // The + 1 keeps map 0 from multiplying to zero, which would leave the seed unmixed.
  StageRng mixer(seed ^ (0xA0761D6478BD642FULL * static_cast<std::uint64_t>(map_number + 1)));
  mixer.Next();
  return StageRng(mixer.Next());
}

std::uint64_t StageRng::Next() {
  state_ += 0x9E3779B97F4A7C15ULL;
  std::uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

int StageRng::Range(int lo, int hi) {
  // No number is used up here, so a range of one value does not move the stream.
  if (hi <= lo) return lo;
  const auto span = static_cast<std::uint64_t>(hi - lo) + 1;
  const auto high =
      static_cast<std::uint64_t>((static_cast<unsigned __int128>(Next()) * span) >> 64);
  return lo + static_cast<int>(high);
}

int StageRng::PickWeighted(const std::vector<int>& weights) {
  int total = 0;
  for (int w : weights) total += w;
  if (total <= 0) return -1;
  // With weights {1, 4} a roll of 0 gives index 0 and rolls 1 to 4 give index 1. Weights must not
  // be negative.
  int roll = Range(0, total - 1);
  for (int i = 0; i < static_cast<int>(weights.size()); ++i) {
    if (roll < weights[i]) return i;
    roll -= weights[i];
  }
  return -1;
}

void StageRng::Shuffle(std::vector<int>& values) {
  for (int i = static_cast<int>(values.size()) - 1; i > 0; --i) {
    std::swap(values[i], values[Range(0, i)]);
  }
}

}  // namespace tuvrel::stages
