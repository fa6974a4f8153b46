/*
 * Checks how JSON text becomes plain records and what the errors say when it does not fit.
 * ReadText parses the text and hands the root to ReadMap, which fills a MapRecord field by field
 * and passes ReadMonster and ReadBlock on as readers for array elements. The reader keeps track of
 * the key path while it descends, so an error deep inside an array can name its exact place.
 * Errors travel as JsonError exceptions up to the test.
 */
#include "engine/json_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using engine::JsonError;
using engine::JsonReader;
using nlohmann::json;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Records shaped like the map files.
struct Monster {
  std::vector<int> steps;
};

// The initial values are what a block keeps for keys its JSON leaves out, so the tests can tell a
// missing viewNo (-1) from one that was read as 0.
struct Block {
  bool isWater = false;
  float x = 0;
  float y = 0;
  std::vector<int> colors;
  int viewNo = -1;
  std::vector<bool> gates;
};

struct MapRecord {
  std::string name = "unnamed";
  std::vector<float> extent;
  std::vector<Monster> monsters;
  std::vector<Block> blocks;
};

// Has the shape that Field expects of an element reader: the reader, the element's JSON and the
// record to fill.
void ReadMonster(JsonReader& reader, const json& value, Monster& out) {
  reader.RequireObject(value);
  reader.Field(value, "steps", out.steps);
}

void ReadBlock(JsonReader& reader, const json& value, Block& out) {
  // Comes before any Field call, so that an element such as 3 is reported as "blocks[1]: expected
  // an object" instead of being searched for keys.
  reader.RequireObject(value);
  reader.Field(value, "isWater", out.isWater);
  reader.Field(value, "x", out.x);
  reader.Field(value, "y", out.y);
  reader.Field(value, "colors", out.colors);
  reader.Field(value, "viewNo", out.viewNo);
  reader.Field(value, "gates", out.gates);
}

void ReadMap(JsonReader& reader, const json& root, MapRecord& out) {
  reader.RequireObject(root);
  reader.Field(root, "name", out.name);
  reader.Field(root, "extent", out.extent);
  reader.Field(root, "monsters", out.monsters, ReadMonster);
  reader.Field(root, "blocks", out.blocks, ReadBlock);
}

// Uses a new reader and a new record for each text, so no key path or value carries over between
// cases. The name given to the reader is the prefix of its error messages. A JsonError passes
// through to the caller.
MapRecord ReadText(const std::string& text) {
  JsonReader reader("MapData/map00007");
  MapRecord map;
  ReadMap(reader, reader.Parse(text), map);
  return map;
}

TEST(JsonReaderTest, FillsFieldsIgnoresUnknownKeysAndKeepsMissingOnes) {
  MapRecord map = ReadText(R"({
    "comment": "unknown keys are ignored",
    "extent": [1, -2.5],
    "monsters": [{"steps": [0, 1, 2], "speed": 3}],
    "blocks": [
      {"isWater": true, "x": 1.5155, "y": -0.875, "colors": [0, 1, 2, 3, 4, 5], "viewNo": 2,
       "gates": [false, false, false, false, false, false]},
      {"x": 3, "gates": [true, false, false, true, false, false]}
    ]})");
  EXPECT_EQ(map.name, "unnamed");
  // The first number is written as the integer 1: a float field takes integers as well.
  EXPECT_EQ(map.extent, (std::vector<float>{1.0f, -2.5f}));
  ASSERT_EQ(map.monsters.size(), 1u);
  EXPECT_EQ(map.monsters[0].steps, (std::vector<int>{0, 1, 2}));
  ASSERT_EQ(map.blocks.size(), 2u);
  EXPECT_TRUE(map.blocks[0].isWater);
  EXPECT_FLOAT_EQ(map.blocks[0].x, 1.5155f);
  EXPECT_FLOAT_EQ(map.blocks[0].y, -0.875f);
  EXPECT_EQ(map.blocks[0].colors, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(map.blocks[0].viewNo, 2);
  // The second block leaves out isWater, y, colors and viewNo, which therefore keep their initial
  // values.
  EXPECT_FALSE(map.blocks[1].isWater);
  EXPECT_EQ(map.blocks[1].x, 3.0f);
  EXPECT_EQ(map.blocks[1].y, 0.0f);
  EXPECT_TRUE(map.blocks[1].colors.empty());
  EXPECT_EQ(map.blocks[1].viewNo, -1);
  EXPECT_EQ(map.blocks[1].gates, (std::vector<bool>{true, false, false, true, false, false}));
}

TEST(JsonReaderTest, WrongTypesNameFileKeyPathAndExpectedType) {
  struct Case {
    const char* text;
    const char* message;
  };
  const std::string file = "MapData/map00007: ";
  // Each message is the file name, the key path with indexes counted from 0, and the fault. For
  // example, "a" in the second monster's steps [1, "a"] is at monsters[1].steps[1]. An integer
  // field refuses 2.0 although it is a whole number, 2147483648 is one above the largest int, and
  // 1e39 is more than a float can hold (about 3.4e38).
  for (const Case& c : {
           Case{R"([1, 2])", "expected an object, found an array"},
           Case{R"({"name": 5})", "name: expected a string, found an integer"},
           Case{R"({"extent": [1, "2"]})", "extent[1]: expected a number, found a string"},
           Case{R"({"monsters": {"steps": [1]}})", "monsters: expected an array, found an object"},
           Case{R"({"monsters": [{"steps": [1, 2]}, {"steps": [1, "a"]}]})",
                "monsters[1].steps[1]: expected an integer, found a string"},
           Case{R"({"blocks": [{}, 3]})", "blocks[1]: expected an object, found an integer"},
           Case{R"({"blocks": [{"x": "1"}]})", "blocks[0].x: expected a number, found a string"},
           Case{R"({"blocks": [{"x": 1e39}]})",
                "blocks[0].x: expected a number within the range of float, found 1e+39"},
           Case{R"({"blocks": [{"viewNo": 1.5}]})",
                "blocks[0].viewNo: expected an integer, found a floating-point number"},
           Case{R"({"blocks": [{"viewNo": 2.0}]})",
                "blocks[0].viewNo: expected an integer, found a floating-point number"},
           Case{R"({"blocks": [{"viewNo": 2147483648}]})",
                "blocks[0].viewNo: expected an integer from -2147483648 to 2147483647, found "
                "2147483648"},
           Case{R"({"blocks": [{"viewNo": -2147483649}]})",
                "blocks[0].viewNo: expected an integer from -2147483648 to 2147483647, found "
                "-2147483649"},
           Case{R"({"blocks": [{"isWater": 1}]})",
                "blocks[0].isWater: expected a boolean, found an integer"},
           Case{R"({"blocks": [{"gates": [true, null]}]})",
                "blocks[0].gates[1]: expected a boolean, found null"},
           Case{R"({"blocks": [{"colors": "red"}]})",
                "blocks[0].colors: expected an array, found a string"},
       }) {
    try {
      ReadText(c.text);
      // Reached only if nothing was thrown; without it, wrongly accepted text would pass
      // unnoticed.
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const JsonError& e) {
      // Compares the whole message, so a missing or additional path element fails the test too.
      EXPECT_EQ(e.what(), file + c.message) << c.text;
    }
  }
}

TEST(JsonReaderTest, ExtremeIntegersAreRead) {
  MapRecord map = ReadText(R"({"blocks": [{"viewNo": -2147483648}, {"viewNo": 2147483647}]})");
  // Written as a subtraction because 2147483648 does not fit an int, even with a minus sign in
  // front of it.
  EXPECT_EQ(map.blocks[0].viewNo, -2147483647 - 1);
  EXPECT_EQ(map.blocks[1].viewNo, 2147483647);
}

TEST(JsonReaderTest, FailedArrayLeavesFieldAndKeyPathAsTheyWere) {
  JsonReader reader("MapData/map00007");
  Block block;
  block.colors = {4, 4};
  // The 1 is read before true fails, so the elements have to be gathered apart from the field.
  // Otherwise the old {4, 4} would be lost.
  EXPECT_THROW(reader.Field(json::parse(R"({"colors": [1, true]})"), "colors", block.colors),
               JsonError);
  EXPECT_EQ(block.colors, (std::vector<int>{4, 4}));

  MapRecord map;
  // The exception leaves while the reader is inside blocks[0], so the path must be cut back during
  // unwinding.
  EXPECT_THROW(ReadMap(reader, json::parse(R"({"blocks": [{"x": false}]})"), map), JsonError);
  // The element that failed is no longer part of the path of later errors.
  EXPECT_EQ(reader.PathOf("x"), "x");
}

TEST(JsonReaderTest, TextThatIsNotJsonNamesFileAndPlace) {
  struct Case {
    const char* text;
    const char* place;
  };
  JsonReader reader("MapData/map00042");
  for (const Case& c : {
           Case{"", "line 1, column 1"},
           Case{"{\"blocks\": [\n  {\"x\": }\n]}", "line 2, column 9"},
           Case{"{\"a\": 1} trailing", "line 1, column 12"},
           Case{"\xff", "line 1, column 1"},
       }) {
    try {
      reader.Parse(c.text);
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const JsonError& e) {
      EXPECT_THAT(e.what(), StartsWith("MapData/map00042: not valid JSON: ")) << c.text;
      EXPECT_THAT(e.what(), HasSubstr(c.place)) << c.text;
      // The JSON library starts its messages with a tag in square brackets, which must not reach
      // the reader's own message.
      EXPECT_THAT(e.what(), Not(HasSubstr("[json.exception"))) << c.text;
    }
  }
}

}  // namespace
