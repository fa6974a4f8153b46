/*
 * Tests the stage rules by making one change to a good stage of nine tiles and looking for the
 * expected rule number and text among the findings of CheckMap. The changes are rows of
 * kBrokenCases, and BrokenStageTest runs once for each row on a new copy of the stage. A finding
 * from a rule that the row does not list fails the test too, so each change has to be otherwise
 * harmless. The other tests cover the good stage, the length of the report and what StageKey
 * compares.
 */
#include "validator.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "lattice.h"
#include "stage_fixture.h"

namespace tuvrel::stages {
namespace {

using testing::GoodStage;

// Sets reliefs and gates along with the flag, because water without reliefs would break rule 7 and
// water with open gates rule 8.
void MakeWater(Block& b) {
  b.isWater = true;
  b.colors = {0, 1, 2, 3, 4, 5};
  b.gates = GateList(Gates{});
}

// No findings give an empty string, so comparing with "" proves there are none and prints them if
// there are.
std::string Describe(const std::vector<Finding>& findings) {
  std::string text;
  for (const Finding& f : findings) text += DescribeFinding("m", f) + "\n";
  return text;
}

TEST(StageRulesTest, GoodStagePassesWithAndWithoutNumber) {
  for (std::optional<int> number :
       {std::optional<int>(0), std::optional<int>(1), std::optional<int>()}) {
    EXPECT_EQ(Describe(CheckMap(GoodStage(), number)), "");
  }
}

TEST(StageRulesTest, SizeRulesNeedTheMapNumber) {
  // Number 300 makes this a NORMAL map, which needs 11 to 14 tiles, and the fixture has 9. Without
  // a number the same stage passes.
  EXPECT_NE(Describe(CheckMap(GoodStage(), 300)), "");
  EXPECT_EQ(Describe(CheckMap(GoodStage(), std::nullopt)), "");
}

struct BrokenCase {
  const char* name;
  std::function<void(Map&)> breaks;
  int rule;
  const char* text;               // part of "where: text"
  // Nine tiles are accepted for map 1, so most rows can leave the number out. A row sets it when
  // its rule depends on the kind of map.
  std::optional<int> number = 1;  // EASY
  // The practice row turns tile 8, the one dead end, into water. That leaves 2 of 9 tiles as land,
  // so rule 3 has to be listed beside rule 14.
  std::set<int> also = {};        // rules that the change cannot help breaking too
};

// GoogleTest finds this function by its name and argument type. Without it, the parameter would be
// printed as raw bytes.
void PrintTo(const BrokenCase& c, std::ostream* os) {
  *os << c.name;
}

class BrokenStageTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenStageTest, NamesTheBrokenRule) {
  const BrokenCase& c = GetParam();
  Map map = GoodStage();
  c.breaks(map);
  const std::vector<Finding> findings = CheckMap(map, c.number);
  bool found = false;
  for (const Finding& f : findings) {
    // One matching finding is enough, and the text may be just a part of "where: text".
    found =
        found || (f.rule == c.rule && (f.where + ": " + f.text).find(c.text) != std::string::npos);
    // This holds for every finding, so a row also shows that its change sets off no unlisted rule.
    EXPECT_TRUE(f.rule == c.rule || c.also.count(f.rule)) << DescribeFinding("m", f);
  }
  EXPECT_TRUE(found) << "expected rule " << c.rule << " \"" << c.text << "\", got:\n"
                     << Describe(findings);
}

const BrokenCase kBrokenCases[] = {
    {"OffLattice", [](Map& m) { m.blocks[3].x = 1.52; }, 1,
     "tile 3: (1.520000, 2.625000) is not a lattice point"},
    {"SharedPoint", [](Map& m) { m.blocks[8].x = 0.0, m.blocks[8].y = 0.0; }, 1,
     "tile 8: shares its lattice point with tile 0"},
    {"Disconnected",
     [](Map& m) {
       Block far;
       MakeWater(far);
       // Four columns of 1.5155 make 6.062, so the point is on the lattice. The fixture ends at
       // column 1, so the new tile touches nothing.
       far.x = 6.062;
       m.blocks.push_back(far);
     },
     1, "tile 9: is not connected to tile 0"},
    {"TilesForNumber", [](Map&) {}, 2, "map: 9 tiles; a NORMAL map has 11 to 14", 300},
    {"ViewMissing", [](Map& m) { m.blocks[4].viewNo = -1; }, 2,
     "map: view index 3 is on no water tile"},
    {"ViewTwice", [](Map& m) { m.blocks[4].viewNo = 0; }, 2, "tile 4: viewNo 0 is also on tile 1"},
    {"ViewOnLand", [](Map& m) { m.blocks[8].viewNo = 2; }, 2, "tile 8: land tile has viewNo 2"},
    {"ViewOutOfRange", [](Map& m) { m.blocks[3].viewNo = 4; }, 2, "tile 3: viewNo 4 is outside"},
    {"LandShare", [](Map& m) { MakeWater(m.blocks[8]); }, 3, "map: 2 of 9 tiles are land"},
    {"NoPassage",
     [](Map& m) {
       // The fifteen are six dead ends, three straights with opposite sides and six curves with
       // sides two apart. Sides 3 and 4 are adjacent and fit none. Side 4 faces water tile 7, so
       // rule 5 stays quiet.
       m.blocks[8].gates = GateList(GatesOf({3, 4}));
     },
     4, "tile 8: gates 000110 are none of the fifteen passages"},
    {"OpenToNothing", [](Map& m) { m.blocks[8].gates = GateList(GatesOf({1})); }, 5,
     "tile 8: open side 1 faces no tile"},
    {"LandSidesDisagree", [](Map& m) { m.blocks[8].gates = GateList(GatesOf({2})); }, 5,
     "tile 8: open side 2 faces land tile 2, whose side 5 is closed"},
    {"LandColors", [](Map& m) { m.blocks[6].colors[0] = 0; }, 6, "tile 6: land tile has colors"},
    {"ReliefsSwapped", [](Map& m) { std::swap(m.blocks[0].colors[0], m.blocks[0].colors[1]); }, 7,
     "tile 0: reliefs [1, 0, 2, 3, 4, 5]"},
    {"ReliefMissing", [](Map& m) { m.blocks[3].colors[5] = -1; }, 7, "tile 3: reliefs"},
    {"WaterGates", [](Map& m) { m.blocks[0].gates[1] = true; }, 8,
     "tile 0: water tile has gates 010000"},
    {"TwoCreatures", [](Map& m) { m.monsters.pop_back(); }, 9, "map: 2 creatures"},
    {"ShortPath",
     [](Map& m) {
       // Tiles 7 and 0 are neighbours, so the length is all that is wrong.
       m.monsters[1].steps = {7, 0};
     },
     9, "creature 1: path of 2 tiles"},
    {"NoSuchTile", [](Map& m) { m.monsters[1].steps[1] = 12; }, 9,
     "creature 1: step 1 is tile 12, which does not exist"},
    {"Jump",
     [](Map& m) {
       m.monsters[1].steps = {7, 6, 4, 0};
     },
     9, "creature 1: step 1 to step 2 goes from tile 6 to tile 4, which are not neighbours"},
    {"Revisit",
     [](Map& m) {
       // The straight is open towards both tile 1 and tile 0, so turning back breaks no passage
       // rule, just the ban on revisiting.
       m.monsters[0].steps = {2, 1, 2, 0};
     },
     9, "creature 0: visits tile 2 twice, at step 0 and step 2"},
    {"OtherEnd",
     [](Map& m) {
       m.monsters[2].steps = {5, 6, 7};
     },
     10, "creature 2: ends on tile 7, but creature 0 ends on tile 0"},
    {"PassesMeeting",
     [](Map& m) {
       // This path also ends on tile 7, but that belongs to rule 10 as well, so no other rule
       // needs listing.
       m.monsters[2].steps = {5, 0, 7};
     },
     10, "creature 2: passes the meeting tile 0 at step 1"},
    {"StartsOnMeeting",
     [](Map& m) {
       m.monsters[2].steps = {0, 5, 6, 7};
     },
     10, "creature 2: starts on the meeting tile 0"},
    {"SameStart",
     [](Map& m) {
       m.monsters[2].steps = {7, 6, 5, 0};
     },
     10, "creature 2: starts on tile 7, as creature 1 does"},
    {"EntersClosedSide",
     [](Map& m) {
       // Tile 2 is open at sides 1 and 4, while tile 3 lies at its side 2.
       m.monsters[2].steps = {3, 2, 0};
     },
     11, "creature 2: step 1 enters land tile 2 through closed side 2"},
    {"StartLeavesClosedSide",
     [](Map& m) {
       m.monsters[0].steps = {2, 3, 4, 0};
     },
     11, "creature 0: starts on land tile 2 and leaves through closed side 2"},
    {"ThroughDeadEnd",
     [](Map& m) {
       // A dead end has a single open side, so a path cannot go in and out by different sides.
       m.monsters[1].steps = {7, 8, 0};
     },
     11, "creature 1: step 1 is on dead end tile 8"},
    {"StartOutOfView",
     [](Map& m) {
       // The view index moves to tile 3 instead of vanishing, which would break rule 2. Tile 7 and
       // its neighbours 0, 6 and 8 then carry no view.
       m.blocks[7].viewNo = -1;
       m.blocks[3].viewNo = 1;
     },
     12, "creature 1: starts on tile 7, which is neither"},
    {"PracticeWithoutDeadEnd",
     [](Map& m) { MakeWater(m.blocks[8]); },
     14,
     "map: no dead end passage",
     0,
     {3}},
};

// The names become part of the test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Rules, BrokenStageTest, ::testing::ValuesIn(kBrokenCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A long path that keeps going back and forth breaks each rule many times;
// the report names each fault once per creature and stays short.
TEST(StageRulesTest, LongPathReportsEachFaultOncePerCreature) {
  Map map = GoodStage();
  std::vector<int>& steps = map.monsters[0].steps;
  // The end is kept so that creature 0 still finishes on the meeting tile.
  const int end = steps.back();
  steps.clear();
  // Tiles 1 and 4 are not neighbours, so these 600 entries contain 599 jumps and 598 returns to a
  // tile already visited.
  for (int i = 0; i < 600; ++i) steps.push_back(i % 2 == 0 ? 1 : 4);
  steps.push_back(end);
  const std::vector<Finding> findings = CheckMap(map, 1);
  int revisits = 0;
  for (const Finding& f : findings) {
    if (f.where == "creature 0" && f.text.find("visits tile") != std::string::npos) {
      ++revisits;
      EXPECT_NE(f.text.find("more steps"), std::string::npos) << f.text;
    }
  }
  EXPECT_EQ(revisits, 1) << Describe(findings);
  EXPECT_LE(findings.size(), 50u) << Describe(findings);
}

TEST(StageKeyTest, SameStageWhereverTheFieldLies) {
  const Map good = GoodStage();
  Map moved = good;
  // Every tile moves by the same amount, so the positions relative to each other stay as they
  // were.
  for (Block& b : moved.blocks) {  // one lattice step up-right
    b.x += 1.5155;
    b.y += 0.875;
  }
  EXPECT_EQ(StageKey(moved), StageKey(good));
  Map turned = good;
  turned.blocks[0].colors = {5, 0, 1, 2, 3, 4};
  EXPECT_NE(StageKey(turned), StageKey(good));
  Map other_path = good;
  // The path keeps its start 7 and its end 0. The key must therefore depend on the tiles between
  // them as well.
  other_path.monsters[1].steps = {7, 6, 5, 4, 0};
  EXPECT_NE(StageKey(other_path), StageKey(good));
}

}  // namespace
}  // namespace tuvrel::stages
