/*
 * Checks both directions between a stage map and its file: number to name and back, map to text
 * and back, and the errors for damaged text. The tests build on kGoodStage, which is already in
 * the writer's layout, so reading and writing it must return the same text. The damaged inputs are
 * mostly that text with one spot changed.
 */
#include "stage_map.h"

#include <gtest/gtest.h>

#include "stage_fixture.h"

namespace tuvrel::stages {
namespace {

using testing::kGoodStage;

TEST(MapFileTest, FormatsMapNames) {
  const std::pair<int, const char*> cases[] = {
      {0, "00000"}, {7, "00007"}, {299, "00299"}, {999, "00999"}, {123456, "123456"}};
  for (const auto& [num, name] : cases) EXPECT_EQ(FormatMapName(num), name);
  EXPECT_EQ(MapFileName(7), "map00007.json");
}

TEST(MapFileTest, TakesTheNumberFromTheFileName) {
  // The digits must be the ones FormatMapName would give: five, or more when the number needs
  // them. So 123456 is accepted, while 0042 is too short and 000042 has a zero too many.
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"some/dir/map00042.json", 42},  {"map00000.json", 0},
      {"map123456.json", 123456},      {"map0042.json", std::nullopt},
      {"my_map.json", std::nullopt},   {"map00042.txt", std::nullopt},
      {"map000042.json", std::nullopt}};
  for (const auto& [path, number] : cases) EXPECT_EQ(MapNumberFromPath(path), number) << path;
}

TEST(MapFileTest, WritingAndReadingKeepsTheStage) {
  const Map map = MapFormat::ReadMapText(kGoodStage).map.value();
  const std::string text = WriteMap(map);
  EXPECT_EQ(text, kGoodStage);  // the fixture is written in the file layout
  EXPECT_EQ(WriteMap(MapFormat::ReadMapText(text).map.value()), text);
}

TEST(MapFileTest, WritesFourDecimalsWithSign) {
  Map map;
  Block b;
  b.x = -3.031;
  // Rounded to four decimals this is zero, and it must come out as 0.0000 rather than -0.0000.
  b.y = -0.00001;
  map.blocks.push_back(b);
  const std::string text = WriteMap(map);
  EXPECT_NE(text.find("\"x\": -3.0310, \"y\": 0.0000,"), std::string::npos) << text;
}

TEST(MapFileTest, NamesTheKeyOfABadValue) {
  const std::string good = kGoodStage;
  // Changes the first match only, in a new copy each time. The searched text must occur in the
  // fixture, because replace throws when find returns npos.
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  // The first match decides the index in the message: "isWater": false first occurs in the third
  // block, hence blocks[2].
  const std::pair<std::string, const char*> cases[] = {
      {"{ not json", "not valid JSON"},
      {"[1, 2]", "top level: expected an object"},
      {replaced("\"x\": 0.0000, \"y\": 3.5000", "\"x\": \"0\", \"y\": 3.5000"),
       "blocks[1].x: expected a number"},
      {replaced("[2, 1, 3, 4, 0]", "[2, 1.5, 3, 4, 0]"),
       "monsters[0].steps[1]: expected a whole number"},
      {replaced("\"isWater\": false", "\"isWater\": 0"),
       "blocks[2].isWater: expected true or false"},
      {replaced("[0, 1, 2, 3, 4, 5]", "[0, 1, 2, 3, 4]"),
       "blocks[0].colors: expected 6 entries, found 5"},
      {replaced(", \"viewNo\": 0", ""), "blocks[1].viewNo: missing"},
      {replaced("\"monsters\"", "\"creatures\""), "monsters: missing"},
      {replaced("[2, 1, 3, 4, 0]", "[2, 1, 3, 4, 99999999999]"),
       "monsters[0].steps[4]: number out of range"},
  };
  for (const auto& [text, error] : cases) {
    const MapFormat::Reading read = MapFormat::ReadMapText(text);
    EXPECT_FALSE(read.map.has_value()) << error;
    // Stops here on an empty list, since errors[0] is read next.
    ASSERT_FALSE(read.errors.empty()) << error;
    EXPECT_NE(read.errors[0].find(error), std::string::npos) << read.errors[0];
  }
}

}  // namespace
}  // namespace tuvrel::stages
