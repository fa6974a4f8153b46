// Bad command lines and bad outputs get a message that names what is wrong.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "game/core/Condition.h"
#include "kit_cli.h"

namespace tuvrel::kit {
namespace {

using ::testing::HasSubstr;

// Runs the kit tool inside the test process through RunKitTool and reads its exit code and its two
// output streams. One test feeds it wrong options and paths, one a stage with thousands of extra
// water tiles, and one asks for the help text. Refusals must leave their message on the error
// stream, while help goes to the normal one. The huge-stage test works on a changed copy of a
// shipped map in a temporary folder, which it removes at the end.
TEST(KitCli, BadUsageNamesTheOption) {
  struct Case {
    std::vector<std::string> args;
    int code;
    const char* message;
  };
  // Code 2 stands for options the tool cannot read, code 1 for readable options whose folders
  // fail. The last case uses a path whose parent exists but is a plain file.
  const Case cases[] = {
      {{}, 2, "--out FILE is missing"},
      {{"--out"}, 2, "--out needs a value"},
      {{"--out", "k.pdf", "--paper", "a5"}, 2, "--paper needs a4 or letter, not \"a5\""},
      {{"--out", "k.pdf", "--lang", "fr"}, 2, "--lang needs one of ja, en, nl, zh-CN, zh-TW, ko"},
      {{"--out", "k.pdf", "--colour"}, 2, "unknown option \"--colour\""},
      {{"--out", "k.pdf", "--maps", "/nonexistent/maps"},
       1,
       "/nonexistent/maps: no such folder of maps"},
      {{"--out", "/nonexistent/dir/kit.pdf"}, 1, "there is no folder \"/nonexistent/dir\""},
      {{"--out", "no/such/dir/kit.pdf"},
       1,
       "--out no/such/dir/kit.pdf: there is no folder \"no/such/dir\""},
      {{"--out", "/proc/self/status/kit.pdf"}, 1, "\"/proc/self/status\" is not a folder"},
  };
  for (const Case& c : cases) {
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunKitTool(c.args, out, err), c.code) << c.message;
    EXPECT_THAT(err.str(), HasSubstr(c.message));
    EXPECT_EQ(out.str(), "");
  }
  // Condition is global, so it is put back for the tests that run after this one in the same
  // process.
  Condition::Reset();
}

// A stage far larger than any table gets a message about the stage (not
// about the rules sheet it would overflow), and no kit is left behind.
TEST(KitCli, AHugeMapIsRefusedByItsFileNotByTheRulesSheet) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("tuvrel-kit-huge-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "maps");
  nlohmann::json map;
  std::ifstream(std::filesystem::path(TUVREL_MAP_DIR) / "map00001.json") >> map;
  nlohmann::json water = nlohmann::json::object();
  // There is no break, so the last water block of the map becomes the template.
  for (const auto& block : map["blocks"])
    if (block["isWater"] == true) water = block;
  ASSERT_FALSE(water.empty());
  for (int i = 0; i < 4000; ++i) {
    // Lays the copies out in rows of 60 so that no two share a place: i = 61 gives column 1, row
    // 1, at 1001.5155, 1001.75.
    water["x"] = 1000.0 + 1.5155 * (i % 60);
    water["y"] = 1000.0 + 1.75 * (i / 60);
    water["viewNo"] = -1;
    map["blocks"].push_back(water);
  }
  // The unnamed stream closes at the end of this statement, so the whole file is on disk before
  // the tool reads it.
  std::ofstream(dir / "maps" / "map00001.json") << map.dump();
  const std::string pdf = (dir / "kit.pdf").string();
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(RunKitTool({"--out", pdf, "--maps", (dir / "maps").string()}, out, err), 1);
  EXPECT_THAT(err.str(), HasSubstr("map00001.json: blocks"));
  EXPECT_THAT(err.str(), HasSubstr("at most 100"));
  EXPECT_THAT(err.str(), ::testing::Not(HasSubstr("rules sheet")));
  EXPECT_FALSE(std::filesystem::exists(pdf));
  std::filesystem::remove_all(dir);
  Condition::Reset();
}

TEST(KitCli, HelpListsTheOptions) {
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(RunKitTool({"--help"}, out, err), 0);
  EXPECT_THAT(out.str(), HasSubstr("--paper a4|letter"));
  EXPECT_EQ(err.str(), "");
}

}  // namespace
}  // namespace tuvrel::kit
