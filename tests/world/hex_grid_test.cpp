/*
 * Checks the geometry and gate arithmetic of the hexagonal tiles. Six gates are read as a binary
 * number, which decides the kind of passage and its turn; sides are numbered 0 to 5 clockwise from
 * the upper left, with side 1 toward +z. Other tests cover the way from block coordinates to world
 * positions and back to the nearest tile, where TileLookup must agree with the plain search.
 */
#include "game/world/HexGrid.h"

#include <gtest/gtest.h>

#include "engine/world.h"
#include "game/world/format/TileLookup.h"

namespace {

using GameDefine::LANDTYPE;

// The first character is gate 0; whatever is not '1' counts as closed.
std::vector<bool> Gates(std::string_view bits) {
  std::vector<bool> gates;
  for (char c : bits) gates.push_back(c == '1');
  return gates;
}

TEST(HexGrid, LandNumberPassageAndTurnOfEveryBitString) {
  // Gate 0 weighs 32 and gate 5 weighs 1, so "101000" is 32 + 8 = 40. One open gate is a dead end,
  // two gates three apart a straight and two gates two apart a curve. Neighbouring gates, no gates
  // and the larger sets listed here form no passage; for these `kind` is the fallback that
  // GetLandTypeByGates returns.
  const struct {
    const char* bits;
    int number;
    LANDTYPE kind;
    int turn;  // -1: forms no passage
  } cases[] = {
      {"100000", 32, LANDTYPE::DEAD_END, 2},  {"010000", 16, LANDTYPE::DEAD_END, 3},
      {"001000", 8, LANDTYPE::DEAD_END, 4},   {"000100", 4, LANDTYPE::DEAD_END, 5},
      {"000010", 2, LANDTYPE::DEAD_END, 6},   {"000001", 1, LANDTYPE::DEAD_END, 7},
      {"100100", 36, LANDTYPE::STRAIGHT, 2},  {"010010", 18, LANDTYPE::STRAIGHT, 3},
      {"001001", 9, LANDTYPE::STRAIGHT, 4},   {"101000", 40, LANDTYPE::CURVE, 1},
      {"010100", 20, LANDTYPE::CURVE, 2},     {"001010", 10, LANDTYPE::CURVE, 3},
      {"000101", 5, LANDTYPE::CURVE, 4},      {"100010", 34, LANDTYPE::CURVE, 5},
      {"010001", 17, LANDTYPE::CURVE, 6},     {"000000", 0, LANDTYPE::DEAD_END, -1},
      {"110000", 48, LANDTYPE::DEAD_END, -1}, {"111000", 56, LANDTYPE::DEAD_END, -1},
      {"100001", 33, LANDTYPE::DEAD_END, -1}, {"111111", 63, LANDTYPE::DEAD_END, -1},
  };
  engine::World world;
  std::vector<std::string> lines;
  world.set_log_observer([&](const std::string& line) { lines.push_back(line); });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bits);
    const std::vector<bool> gates = Gates(c.bits);
    EXPECT_EQ(HexGrid::GetLandNumber(gates), c.number);
    EXPECT_EQ(HexGrid::BitString(c.number), c.bits);
    auto passage = HexGrid::FindPassage(c.number);
    EXPECT_EQ(passage.has_value(), c.turn >= 0);
    if (passage) {
      EXPECT_EQ(passage->kind, c.kind);
      EXPECT_EQ(passage->turn_number, c.turn);
    }
    // Cleared here so that the comparison below sees just the lines of the next call: none for a
    // passage, exactly one otherwise.
    lines.clear();
    EXPECT_EQ(HexGrid::GetLandTypeByGates(gates, world), c.kind);
    EXPECT_EQ(lines, c.turn >= 0 ? std::vector<std::string>{}
                                 : std::vector<std::string>{"ERROR!! no_land"});
  }
}

TEST(HexGrid, LandNumberOfOtherLengthsWeighsFromTheEnd) {
  EXPECT_EQ(HexGrid::GetLandNumber({}), 0);
  EXPECT_EQ(HexGrid::GetLandNumber(Gates("101")), 5);
  EXPECT_EQ(HexGrid::GetLandNumber(Gates("1000000")), 64);
  // Six digits are the least width, not a limit: 1 gives "000001", but 64 needs a seventh digit.
  EXPECT_EQ(HexGrid::BitString(64), "1000000");
}

TEST(HexGrid, LandBitIndexOfDirections) {
  // The sign of dx picks left or right and dz picks the upper or lower half, with dz = 0 counted
  // as lower. Going up, only dx = 0 is side 1. Going down, side 4 also takes dx from -0.1 to 0, so
  // -0.1 gives 4, -0.2 gives 5 and 0.05 gives 3.
  const struct {
    float dx, dz;
    int side;
  } cases[] = {
      {0.0f, 19.25f, 1},    {-0.05f, 19.25f, 0},  {0.05f, 19.25f, 2},    {-16.67f, 9.625f, 0},
      {16.67f, 9.625f, 2},  {16.67f, -9.625f, 3}, {-16.67f, -9.625f, 5}, {0.0f, -19.25f, 4},
      {-0.05f, -19.25f, 4}, {-0.1f, -19.25f, 4},  {-0.2f, -19.25f, 5},   {0.05f, -19.25f, 3},
      {-0.05f, 0.0f, 4},    {0.0f, 0.0f, 4},
  };
  for (const auto& c : cases)
    EXPECT_EQ(HexGrid::GetLandBitIndex(c.dx, c.dz), c.side) << c.dx << ", " << c.dz;
}

TEST(HexGrid, SideOffsetsInSinglePrecisionPointBackToTheirSide) {
  for (int side = 0; side < 6; ++side) {
    const glm::vec3 d = HexGrid::SideOffset(side, 19.25f);
    EXPECT_NEAR(glm::length(d), 19.25f, 1e-4f);
    EXPECT_EQ(HexGrid::GetLandBitIndex(d.x, d.z), side) << side;
  }
  // Straight down the sine of 180 degrees in float is not zero but slightly
  // negative, well inside the -0.1 margin.
  const glm::vec3 down = HexGrid::SideOffset(4, 19.25f);
  // Without that margin this offset would be read as side 5. The size follows from the sine, about
  // -0.000000087, times 19.25.
  EXPECT_LT(down.x, 0.0f);
  EXPECT_NEAR(down.x, -0.0000017f, 0.0000005f);
}

TEST(HexGrid, OppositeSides) {
  // The opposite side is three steps round, (i + 3) % 6, so converting twice leads back to the
  // start.
  const int opposite[] = {3, 4, 5, 0, 1, 2};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(HexGrid::ConvertOppositeIndex(i), opposite[i]);
}

TEST(HexGrid, BlockPositions) {
  Block block;
  block.x = 1.5155f;
  block.y = -0.875f;
  const glm::vec3 p = HexGrid::GetBlockPosition(block);
  // Block units are 11 world units: 1.5155 * 11 = 16.6705. The block's y becomes the world's z,
  // -0.875 * 11 = -9.625, and the height is -10 for every block.
  EXPECT_FLOAT_EQ(p.x, 16.6705f);
  EXPECT_FLOAT_EQ(p.y, -10.0f);
  EXPECT_FLOAT_EQ(p.z, -9.625f);
  const std::vector<Block> blocks{Block{}, block};
  EXPECT_EQ(HexGrid::GetBlockPosition(blocks, 1), p);
  // An index past the end gives the place of a block at the origin instead of reading outside the
  // list.
  EXPECT_EQ(HexGrid::GetBlockPosition(blocks, 2), glm::vec3(0.0f, -10.0f, 0.0f));
}

TEST(HexGrid, NearestBlockWithinTwoTenths) {
  std::vector<Block> blocks(3);
  blocks[1].y = 1.75f;  // world z 19.25
  blocks[2].y = 1.75f;  // same centre: the earlier one wins
  // The distance must be below 0.2, so 0.2 itself finds nothing. Height does not count, as the
  // first case with y = 5 shows.
  const struct {
    glm::vec3 pos;
    int expected;  // index, -1 for none
  } cases[] = {
      {{0.19f, 5.0f, 0.0f}, 0},   {{0.0f, 0.0f, -0.19f}, 0}, {{0.2f, 0.0f, 0.0f}, -1},
      {{0.0f, 0.0f, 0.2f}, -1},   {{0.0f, 0.0f, 19.25f}, 1}, {{0.1f, 0.0f, 19.1f}, 1},
      {{0.0f, 0.0f, 9.625f}, -1},
  };
  for (const auto& c : cases) {
    const Block* found = HexGrid::GetNearestBlock(blocks, c.pos);
    // Addresses are compared, since the search returns a pointer into the caller's list; a copy of
    // the block would not do.
    const Block* expected = c.expected < 0 ? nullptr : &blocks[c.expected];
    EXPECT_EQ(found, expected) << c.pos.x << ", " << c.pos.z;
  }
  EXPECT_EQ(HexGrid::GetNearestBlock({}, glm::vec3(0.0f)), nullptr);
}

// The lookup by place gives the tile the search of every tile gives, also
// for points across a cell's border, below zero, between two near tiles and
// far away.
TEST(TileLookup, FindsWhatTheFullSearchFinds) {
  auto at = [](float world_x, float world_z) {
    Block b;
    b.x = world_x / 11.0f;
    b.y = world_z / 11.0f;
    return b;
  };
  const std::vector<Block> blocks = {at(0.0f, 0.0f),    at(0.0f, 19.25f), at(0.0f, 19.25f),
                                     at(0.95f, -0.95f), at(1.1f, -0.95f), at(-16.67f, -9.625f),
                                     at(0.99f, 5.0f),   at(1.0e9f, 0.0f)};
  // The lookup hands out pointers into `blocks` too, so the vector must not be resized or
  // destroyed while they are in use.
  const TileLookup lookup(blocks);
  // The point at x = 1.02 lies 0.07 from the tile at 0.95 and 0.08 from the one at 1.1, both
  // within reach; at 1.03 the distances are the other way round.
  const glm::vec3 points[] = {
      {0.19f, 0.0f, 0.0f},   {0.2f, 0.0f, 0.0f},    {0.0f, 0.0f, 19.25f},    {1.02f, 0.0f, -0.95f},
      {1.03f, 0.0f, -0.95f}, {-16.6f, 7.0f, -9.6f}, {-16.5f, 0.0f, -9.625f}, {1.01f, 0.0f, 5.0f},
      {1.15f, 0.0f, 4.9f},   {1.0e9f, 0.0f, 0.0f},  {-1.0e9f, 0.0f, 0.0f},   {0.0f, 0.0f, 9.625f},
  };
  for (const glm::vec3& p : points)
    EXPECT_EQ(lookup.Nearest(p), HexGrid::GetNearestBlock(blocks, p)) << p.x << ", " << p.z;
  EXPECT_EQ(lookup.Nearest({0.0f, 0.0f, 19.25f}), &blocks[1]);
  EXPECT_EQ(TileLookup(std::vector<Block>{}).Nearest(glm::vec3(0.0f)), nullptr);
}

TEST(HexGrid, CurveOffsetTowardTheMiddleSide) {
  // The offset is turned toward the side between the two gates of a curve. "010100" opens sides 1
  // and 3, so 3.5 points to side 2: x = 3.5 * sin 60° = 3.0311 and z = 3.5 * cos 60° = 1.75.
  // Straights, dead ends and numbers without a passage give zero.
  const struct {
    const char* bits;
    float x, z;
  } cases[] = {
      {"101000", 0.0f, 3.5f},  {"010100", 3.0311f, 1.75f},   {"001010", 3.0311f, -1.75f},
      {"000101", 0.0f, -3.5f}, {"100010", -3.0311f, -1.75f}, {"010001", -3.0311f, 1.75f},
      {"010010", 0.0f, 0.0f},  {"000010", 0.0f, 0.0f},       {"110000", 0.0f, 0.0f},
  };
  for (const auto& c : cases) {
    const int number = HexGrid::GetLandNumber(Gates(c.bits));
    const glm::vec3 v = HexGrid::GetAdjustDirctionIfCurve(number, glm::vec3(0, 0, 3.5f));
    EXPECT_NEAR(v.x, c.x, 1e-4f) << c.bits;
    EXPECT_NEAR(v.y, 0.0f, 1e-6f) << c.bits;
    EXPECT_NEAR(v.z, c.z, 1e-4f) << c.bits;
  }
}

}  // namespace
