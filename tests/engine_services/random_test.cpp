/*
 * Checks the random numbers for repeatability, bounds, spread and odd ranges. The generator is
 * used through static functions and keeps its state between calls, so tests that depend on the
 * draws seed it first and then give the same result on every run.
 */
#include "engine/random.h"

#include <climits>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include <gtest/gtest.h>

namespace {

using engine::Random;

// Alternates between integer and float draws, so that comparing two lists covers both overloads: a
// count of 50 gives 100 values.
std::vector<double> Draws(int count) {
  std::vector<double> draws;
  for (int i = 0; i < count; ++i) {
    draws.push_back(Random::Range(0, 1000000));
    draws.push_back(Random::Range(-1.0f, 1.0f));
  }
  return draws;
}

TEST(RandomTest, SameSeedGivesSameDraws) {
  Random::Seed(42);
  std::vector<double> first = Draws(50);
  Random::Seed(42);
  EXPECT_EQ(Draws(50), first);
  Random::Seed(43);
  EXPECT_NE(Draws(50), first);
}

TEST(RandomTest, SystemSeedsDiffer) {
  Random::SeedFromSystem();
  std::vector<double> first = Draws(4);
  Random::SeedFromSystem();
  EXPECT_NE(Draws(4), first);
}

TEST(RandomTest, IntegersStayBelowTheExclusiveBoundAndReachEveryValue) {
  Random::Seed(1);
  struct Case {
    int min;
    int max_exclusive;
  };
  // From -3 to 4 there are 7 possible values, -3 to 3. The ranges are kept this small so that 2000
  // draws reach every value.
  for (const Case& c : {Case{-3, 4}, Case{0, 1}, Case{INT_MIN, INT_MIN + 3},
                        Case{INT_MAX - 3, INT_MAX}}) {
    std::map<int, int> seen;
    for (int i = 0; i < 2000; ++i) ++seen[Random::Range(c.min, c.max_exclusive)];
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.max_exclusive - c.min)) << c.min;
    EXPECT_EQ(seen.begin()->first, c.min);
    EXPECT_EQ(seen.rbegin()->first, c.max_exclusive - 1);
  }
  // The width of this range does not fit an int, so computing it as one would overflow.
  for (int i = 0; i < 2000; ++i) EXPECT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(RandomTest, IntegersAreEvenlySpread) {
  Random::Seed(2);
  std::vector<int> counts(10);
  for (int i = 0; i < 100000; ++i) ++counts[Random::Range(0, 10)];
  // The standard deviation of each count is about 95, so 500 leaves ample room.
  for (int count : counts) EXPECT_NEAR(count, 10000, 500);
}

TEST(RandomTest, FloatsStayWithinBothBoundsAndReachBoth) {
  Random::Seed(3);
  double sum = 0;
  for (int i = 0; i < 100000; ++i) {
    float value = Random::Range(-1.5f, 2.5f);
    ASSERT_GE(value, -1.5f);
    ASSERT_LE(value, 2.5f);
    sum += value;
  }
  // The middle of -1.5 and 2.5 is 0.5.
  EXPECT_NEAR(sum / 100000, 0.5, 0.02);

  // Between two neighbouring floats, both must come up.
  const float low = 1.0f;
  const float high = std::nextafter(low, 2.0f);
  std::map<float, int> seen;
  for (int i = 0; i < 1000; ++i) ++seen[Random::Range(low, high)];
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_GT(seen[low], 0);
  EXPECT_GT(seen[high], 0);

  const float huge = std::numeric_limits<float>::max();
  for (int i = 0; i < 1000; ++i) {
    // Here the upper bound minus the lower one is too large for a float and would become infinite.
    float value = Random::Range(-huge, huge);
    ASSERT_TRUE(std::isfinite(value));
  }
}

TEST(RandomTest, EmptyOrInvalidRangesGiveTheMinimum) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(Random::Range(5, 5), 5);
  // The minimum is the first argument, even where it is the larger one.
  EXPECT_EQ(Random::Range(5, 2), 5);
  EXPECT_EQ(Random::Range(INT_MAX, INT_MIN), INT_MAX);
  EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
  EXPECT_EQ(Random::Range(3.0f, 1.0f), 3.0f);
  EXPECT_EQ(Random::Range(0.0f, inf), 0.0f);
  EXPECT_EQ(Random::Range(1.0f, nan), 1.0f);
}

}  // namespace
