// The scan of the game's sources for picture names, and the reading of the
// picture list.
#include "picture_names.h"

#include <gtest/gtest.h>

namespace {

using picture_names::Scan;

// The four lines cover a whole name, a literal that is no picture, a known prefix and an unknown
// one. They give 1 + 0 + 2 + 0 = 3 names and one problem.
TEST(PictureNames, FindsPlainAndComposedNamesAndReportsUnknownPrefixes) {
  const picture_names::Endings endings = {{"Pictures/Answer/wall_", {"red", "blue"}}};
  const std::string text =
      "a = \"Pictures/Room/panel\";\n"
      "b = \"Sound/Room/fire_loop\";\n"
      "c = \"Pictures/Answer/wall_\" + name;\n"
      "d = std::string(\"Pictures/Other/\") + name;\n";
  Scan scan;
  picture_names::ScanText(text, "game/x.cpp", endings, scan);
  ASSERT_EQ(scan.names.size(), 3u);
  EXPECT_EQ(scan.names[0].path, "Pictures/Room/panel");
  EXPECT_EQ(scan.names[0].where, "game/x.cpp:1");
  EXPECT_EQ(scan.names[1].path, "Pictures/Answer/wall_red");
  EXPECT_EQ(scan.names[2].path, "Pictures/Answer/wall_blue");
  // A name made from a prefix carries the line of its literal, here the third.
  EXPECT_EQ(scan.names[2].where, "game/x.cpp:3");
  // The unknown prefix is a problem only, with its place and text, and adds no name.
  ASSERT_EQ(scan.problems.size(), 1u);
  EXPECT_NE(scan.problems[0].find("game/x.cpp:4"), std::string::npos);
  EXPECT_NE(scan.problems[0].find("Pictures/Other/"), std::string::npos);
}

// The heading and the dashes hold no path. The prose line has a path and a size but does not begin
// with a bar, so two rows remain, in the order of the text.
TEST(PictureNames, ReadsOnlyTheRowsOfThePictureTable) {
  const std::string text =
      "| Path | Size | Tint |\n"
      "|---|---|---|\n"
      "| `Pictures/Menu/page_dot` | 22x22 | tinted | a dot |\n"
      "Text that names `Pictures/Menu/pebbet` | 1x1 |\n"
      "| `Pictures/Room/goggle` | 900x510 | white | the goggle |\n";
  const auto listed = picture_names::ReadPictureList(text);
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0].path, "Pictures/Menu/page_dot");
  EXPECT_EQ(listed[0].width, 22);
  EXPECT_EQ(listed[1].path, "Pictures/Room/goggle");
  EXPECT_EQ(listed[1].height, 510);
}

}  // namespace
