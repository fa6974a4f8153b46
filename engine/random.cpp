#include "engine/random.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace engine {
namespace {

std::mt19937_64& Engine() {
  static std::mt19937_64 engine;
  return engine;
}

}  // namespace

void Random::Seed(std::uint64_t seed) { Engine().seed(seed); }

void Random::SeedFromSystem() {
  std::random_device device;
  std::seed_seq seeds{device(), device(), device(), device(), device(), device(), device(),
                      device()};
  Engine().seed(seeds);
}

int Random::Range(int min, int max_exclusive) {
  if (max_exclusive <= min) return min;
  const std::uint64_t span =
      static_cast<std::uint64_t>(static_cast<std::int64_t>(max_exclusive) - min);
  // Draws below 2^64 mod span would make the low results a little likelier.
  const std::uint64_t threshold = (0 - span) % span;
  std::uint64_t draw;
  do {
    draw = Engine()();
  } while (draw < threshold);
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(draw % span));
}

float Random::Range(float min, float max) {
  if (!(max > min) || !std::isfinite(min) || !std::isfinite(max)) return min;
  // A 32-bit draw over 2^32 - 1 reaches both 0 and 1 exactly; double keeps
  // max - min from overflowing, and the clamp catches the last rounding.
  const double unit = static_cast<double>(Engine()() >> 32) / 4294967295.0;
  const double value = min + (static_cast<double>(max) - min) * unit;
  return std::clamp(static_cast<float>(value), min, max);
}

}  // namespace engine
