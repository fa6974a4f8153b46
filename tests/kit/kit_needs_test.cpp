// The kit holds what the most demanding shipped stage needs of each piece, no
// less and no more, on every paper.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "kit_needs.h"
#include "kit_texts.h"
#include "layout.h"

namespace tuvrel::kit {
namespace {

namespace fs = std::filesystem;

// Compares the piece counts of the kit with what each of the 1000 shipped stages needs, then
// checks the layout that places those pieces on paper and the errors for bad map folders. Fields
// turns the counts into a list in a fixed order, so that the tests can compare kit and stage index
// by index. The layout tests pass in their own counts and read no maps. The folder tests write
// small map files into a temporary folder and compare the error texts.
std::vector<int> Fields(const PieceCounts& c) {
  return {c.water_tiles,    c.straight_tiles, c.curve_tiles,
          c.dead_end_tiles, c.creatures,      c.view_points};
}

// Reads one stage by its number. If the map cannot be read, the test is marked as failed and an
// empty map comes back, so the caller can go on without checking.
stages::Map ReadShippedMap(int number) {
  const fs::path path = fs::path(TUVREL_MAP_DIR) / stages::MapFileName(number);
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  MapFormat::Reading read = MapFormat::ReadMapText(text.str());
  EXPECT_TRUE(read.map.has_value()) << path;
  return read.map.value_or(stages::Map{});
}

TEST(KitNeeds, ServesEveryShippedStageWithNothingToSpare) {
  const NeedsResult result = ReadKitNeeds(TUVREL_MAP_DIR);
  ASSERT_TRUE(result.needs.has_value()) << (result.errors.empty() ? "" : result.errors[0]);
  EXPECT_EQ(result.needs->maps_read, 1000);
  const std::vector<int> kit = Fields(result.needs->counts);
  // One flag for each field, set once some stage needs exactly as many pieces as the kit holds.
  // The upper limit alone would also pass for a kit that is far too large.
  std::vector<bool> reached(kit.size(), false);
  for (int number = 0; number < 1000; ++number) {
    const StageNeeds stage = CountStagePieces(ReadShippedMap(number));
    ASSERT_TRUE(stage.counts.has_value()) << number << ": " << stage.error;
    const std::vector<int> need = Fields(*stage.counts);
    for (size_t k = 0; k < kit.size(); ++k) {
      EXPECT_LE(need[k], kit[k]) << "map " << number << ", field " << k;
      if (need[k] == kit[k]) reached[k] = true;
    }
  }
  // A field still false here means that the kit has more of that piece than any stage uses.
  for (size_t k = 0; k < kit.size(); ++k) EXPECT_TRUE(reached[k]) << "field " << k;
  // The practice stage has one of each passage and four view points.
  const StageNeeds practice = CountStagePieces(ReadShippedMap(0));
  // Stage 0 has passed the ASSERT in the loop above, so its counts are known to be there.
  EXPECT_EQ(*practice.counts, (PieceCounts{6, 1, 1, 1, 3, 4}));
}

TEST(KitLayout, PlacesEachPieceAsOftenAsTheStagesNeed) {
  // In the order of Fields: 12 water tiles, 5 straight, 8 curves, 3 dead ends, 3 creatures and 6
  // view points.
  const PieceCounts needs{12, 5, 8, 3, 3, 6};
  const int challenges = static_cast<int>(ChallengeOrders().size());
  for (const char* name : {"a4", "letter"}) {
    const LayoutResult result = LayOutKit(needs, challenges, *PaperByName(name));
    ASSERT_TRUE(result.layout.has_value()) << name << ": " << result.error;
    const std::vector<int> count = CountPieces(*result.layout);
    // The hints follow the passage tiles, 5, 8 and 3, and there is one goal marker although the
    // needs have no field for it.
    const std::pair<Piece, int> expected[] = {
        {Piece::kWaterTile, 12},
        {Piece::kStraightTile, 5},
        {Piece::kCurveTile, 8},
        {Piece::kDeadEndTile, 3},
        {Piece::kCreature, 3},
        {Piece::kGoalMarker, 1},
        {Piece::kViewMarker, 6},
        {Piece::kHintStraight, 5},
        {Piece::kHintCurve, 8},
        {Piece::kHintDeadEnd, 3},
        {Piece::kChallengeCard, challenges},
    };
    for (auto [piece, n] : expected) {
      EXPECT_EQ(count[static_cast<int>(piece)], n) << name << " piece " << static_cast<int>(piece);
    }

    const KitLayout& layout = *result.layout;
    EXPECT_EQ(layout.pages.front().kind, PageKind::kRules) << name;
    for (size_t p = 0; p < layout.pages.size(); ++p) {
      const Page& page = layout.pages[p];
      for (const Cell& cell : page.cells) {
        // Inside the margins, and a card back exactly behind its front.
        EXPECT_GE(cell.x, layout.paper.margin - 1e-9) << name << " page " << p + 1;
        // The 1e-9 keeps a cell that lies exactly on the margin from failing through rounding.
        EXPECT_GE(cell.y, layout.paper.margin - 1e-9) << name << " page " << p + 1;
        EXPECT_LE(cell.x + cell.w, layout.paper.width - layout.paper.margin + 1e-9) << name;
        EXPECT_LE(cell.y + cell.h, layout.paper.height - layout.paper.margin + 1e-9) << name;
      }
      if (page.kind != PageKind::kCardBacks) continue;
      // A page of backs must come directly after its fronts, so the page before it is the one to
      // compare with.
      const Page& front = layout.pages[p - 1];
      ASSERT_EQ(front.kind, PageKind::kCardFronts) << name << " page " << p + 1;
      // The loop below uses one index for both pages, so a difference in size has to stop the test
      // here.
      ASSERT_EQ(front.cells.size(), page.cells.size());
      for (size_t c = 0; c < page.cells.size(); ++c) {
        EXPECT_EQ(page.cells[c].piece, front.cells[c].piece);
        // Turning the sheet over sideways mirrors x and keeps y. On paper 210 wide, a front at x =
        // 10 with width 60 needs its back at 210 - 10 - 60 = 140.
        EXPECT_DOUBLE_EQ(page.cells[c].x, layout.paper.width - front.cells[c].x - front.cells[c].w);
        EXPECT_DOUBLE_EQ(page.cells[c].y, front.cells[c].y);
      }
    }
  }
}

TEST(KitLayout, NamesThePaperThatIsTooSmall) {
  // Asks for a single water tile and no challenge cards, so the tile is what fails to fit on the
  // 60 by 60 sheet.
  const LayoutResult result = LayOutKit({1, 0, 0, 0, 0, 0}, 0, Paper{"tiny", 60.0, 60.0});
  EXPECT_FALSE(result.layout.has_value());
  EXPECT_EQ(result.error, "paper tiny is too small for the tiles");
}

// Gives each test an empty folder of its own, with Write to put map files into it.
class KitNeedsFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ =
        fs::temp_directory_path() /
        ("tuvrel_kit_needs_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The name is made of the random seed and the test's name and can come back in a later run, so
    // anything left from an earlier one is removed first.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name) << text;
  }
  fs::path dir_;
};

TEST_F(KitNeedsFiles, BadMapsAreNamedByFileAndKey) {
  const std::string water =
      R"({"isWater": true, "x": 0.0, "y": 0.0, "colors": [0,1,2,3,4,5], "viewNo": 0,
          "gates": [false,false,false,false,false,false]})";
  // Everything but the gates is well formed. The two open gates are neighbours, which the error
  // shows as 110000.
  const std::string land =
      R"({"isWater": false, "x": 0.0, "y": 1.75, "colors": [-1,-1,-1,-1,-1,-1], "viewNo": -1,
          "gates": [true,true,false,false,false,false]})";
  // The good water block comes first, so the error has to name index 1 and not just the file.
  Write("map00001.json", R"({"monsters": [], "blocks": [)" + water + "," + land + "]}");
  // A number where a boolean belongs. This second bad file shows that reading goes on after the
  // first error.
  Write("map00002.json", R"({"monsters": [], "blocks": [{"isWater": 1}]})");
  Write("notes.txt", "not a map");
  const NeedsResult result = ReadKitNeeds(dir_.string());
  EXPECT_FALSE(result.needs.has_value());
  // Both entries are indexed below, so a shorter list must end the test here.
  ASSERT_GE(result.errors.size(), 2u);
  EXPECT_EQ(result.errors[0],
            (dir_ / "map00001.json").string() + ": blocks[1]: gates 110000 are no passage");
  // rfind with position 0 can match only at the very start, so this checks the beginning of the
  // message and leaves its ending open.
  EXPECT_EQ(result.errors[1].rfind((dir_ / "map00002.json").string() + ": blocks[0].isWater", 0),
            0u)
      << result.errors[1];
}

TEST_F(KitNeedsFiles, FolderWithoutMapsIsAnError) {
  // The name has one digit where mapNNNNN.json asks for five, so the folder counts as having no
  // maps although a json file is in it.
  Write("map7.json", "{}");
  EXPECT_EQ(ReadKitNeeds(dir_.string()).errors,
            std::vector<std::string>{dir_.string() + ": no map files (mapNNNNN.json)"});
  const std::string missing = (dir_ / "nowhere").string();
  EXPECT_EQ(ReadKitNeeds(missing).errors,
            std::vector<std::string>{missing + ": no such folder of maps"});
}

}  // namespace
}  // namespace tuvrel::kit
