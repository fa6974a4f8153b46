#pragma once

#include <cstdint>

namespace engine {

// The one global random generator. The game never seeds it; the platform
// seeds it from `--seed N` or from the system. The same seed gives the same
// draws on every platform (the ranges are computed here, not by the
// standard library's distributions).
class Random {
 public:
  static void Seed(std::uint64_t seed);
  static void SeedFromSystem();

  // Uniform integer in [min, max_exclusive); gives min when max_exclusive <= min.
  static int Range(int min, int max_exclusive);
  // Uniform float in [min, max], both bounds included; gives min when max <= min
  // or when a bound is not finite.
  static float Range(float min, float max);
};

}  // namespace engine
