/*
 * Checks where a creature's genome comes from: a fresh draw, or the store in Condition, depending
 * on the look count and on whether the slot is filled. The draw is compared with a reference that
 * replays the same random calls from the same seed, so a change in their number, order or bounds
 * shows up as a mismatch. The store tests build creatures with BuildDrawn and compare their
 * genomes with the slot.
 */
#include <array>

#include "creature_fixture.h"

namespace {

using engine::Random;

// The odd filter and the genome draw written out from the game's rules, with
// the generator's bounds spelt as inclusive ranges.
int InclusiveInt(int low, int high) {
  // Range leaves out its upper bound for integers, hence the + 1: 2 to 5 becomes Range(2, 6).
  return Random::Range(low, high + 1);
}

// An odd number returns at once without a second draw. An even one needs 51 to 99 on the second,
// else both are drawn again: 4 with 51 is kept, 4 with 50 is not. The number of random calls
// therefore varies.
int ReferenceOddFilter(int max) {
  for (;;) {
    const int a = InclusiveInt(0, max - 1);
    if (a % 2 == 1 || InclusiveInt(0, 99) >= 51) return a;
  }
}

DozoDozo ReferenceDraw() {
  DozoDozo g;
  g.leg = ReferenceOddFilter(10);
  g.leg_num = InclusiveInt(2, 5);
  g.body = InclusiveInt(0, 9);
  g.arm = InclusiveInt(0, 4);
  g.horn = ReferenceOddFilter(10);
  g.horn_num = InclusiveInt(2, 7);
  return g;
}

using GenomeTest = CreatureTest;

TEST_F(GenomeTest, DrawsInTheFixedOrderAndRanges) {
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    Random::Seed(seed);
    const DozoDozo expected = ReferenceDraw();
    Random::Seed(seed);
    const DozoDozo drawn = DozoDozoGenerator::DrawGenome();
    ASSERT_TRUE(SameGenome(drawn, expected)) << "seed " << seed;
    EXPECT_TRUE(drawn.leg_num >= 2 && drawn.leg_num <= 5);
    EXPECT_TRUE(drawn.horn_num >= 2 && drawn.horn_num <= 7);
    EXPECT_TRUE(drawn.arm >= 0 && drawn.arm <= 4);
  }
}

TEST_F(GenomeTest, OddFilterFavoursOddKinds) {
  // 200 times 745, so an odd kind is expected 20000 times and an even one 9800 times. The
  // tolerance of 0.004 is 596 draws.
  constexpr int kDraws = 149000;
  std::array<int, 10> counts{};
  for (int i = 0; i < kDraws; ++i) ++counts.at(DozoDozoGenerator::GetRandomByOddFilter(10));
  // An even kind survives a draw with odds 49/100: over the ten kinds each
  // odd one comes out with odds 100/745 and each even one with 49/745.
  for (int kind = 0; kind < 10; ++kind) {
    const double expected = (kind % 2 == 1 ? 100.0 : 49.0) / 745.0;
    EXPECT_NEAR(counts[kind] / static_cast<double>(kDraws), expected, 0.004) << "kind " << kind;
  }
}

TEST_F(GenomeTest, FirstLookDrawsAndStoresEveryTime) {
  Condition::view_count = 0;
  Condition::dozo_storage[5] = Genome(9, 9, 9, 9, 9, 9);  // out of every range
  Random::Seed(77);
  // Two draws taken ahead from the seed predict the genomes of the two creatures built after
  // reseeding.
  const DozoDozo first = DozoDozoGenerator::DrawGenome();
  const DozoDozo second = DozoDozoGenerator::DrawGenome();
  Random::Seed(77);
  // Only the genome draws touch the generator while assembling.
  DozoDozoGenerator* a = BuildDrawn({0, 0, 0}, {0, 0, 1}, 5, false);
  EXPECT_TRUE(SameGenome(a->genome(), first));
  DozoDozoGenerator* b = BuildDrawn({10, 0, 0}, {10, 0, 1}, 5, false);
  EXPECT_TRUE(SameGenome(b->genome(), second));
  ASSERT_TRUE(Condition::dozo_storage[5].has_value());
  EXPECT_TRUE(SameGenome(*Condition::dozo_storage[5], second));
}

TEST_F(GenomeTest, LaterLooksReuseTheStoredGenome) {
  const DozoDozo stored = Genome(3, 4, 7, 2, 6, 3);
  Condition::view_count = 2;
  Condition::dozo_storage[8] = stored;
  for (int i = 0; i < 2; ++i) {
    DozoDozoGenerator* g = BuildDrawn({5.0f * i, 0, 0}, {5.0f * i, 0, 1}, 8, false);
    EXPECT_TRUE(SameGenome(g->genome(), stored));
    // The part itself is checked too, so the stored genome must be what the body was built from.
    EXPECT_NE(OnlyCopyOf(g->object(), "dizuradu/body/7"), nullptr);
  }
  EXPECT_TRUE(SameGenome(*Condition::dozo_storage[8], stored));
}

TEST_F(GenomeTest, LaterLookWithAnEmptySlotDrawsAndStores) {
  Condition::view_count = 1;
  ASSERT_FALSE(Condition::dozo_storage[7].has_value());
  DozoDozoGenerator* g = BuildDrawn({0, 0, 0}, {0, 0, 1}, 7, false);
  ASSERT_TRUE(Condition::dozo_storage[7].has_value());
  EXPECT_TRUE(SameGenome(*Condition::dozo_storage[7], g->genome()));
  EXPECT_TRUE(log_.empty());
}

TEST_F(GenomeTest, NumberOutsideTheStoreIsLoggedAndNotKept) {
  for (int id : {-1, 1000}) {
    // Cleared so that the message for -1 cannot satisfy the check for 1000.
    log_.clear();
    DozoDozoGenerator* g = BuildDrawn({0, 0, 0}, {0, 0, 1}, id, false);
    EXPECT_TRUE(Logged("outside 0..999")) << id;
    EXPECT_EQ(g->object()->name(), "dizuradu_" + std::to_string(id));
  }
  for (const auto& slot : Condition::dozo_storage) EXPECT_FALSE(slot.has_value());
}

}  // namespace
