/*
 * Runs the command line tool inside the test process, with string streams in place of the console,
 * and checks its exit code along with both outputs. Code 0 means success, 1 that a check found
 * something broken or had nothing to check, and 2 that the command line was wrong. The input files
 * are written into a temporary folder for each test, mostly from kGoodStage.
 */
#include "stages_cli.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "stage_fixture.h"

namespace tuvrel::stages {
namespace {

using testing::kGoodStage;
using testing::TempDir;
using testing::WriteFile;

struct ToolRun {
  int code;
  std::string out;
  std::string err;
};

// The arguments start at the first option, without a program name. Each call has its own streams,
// so text from an earlier run cannot satisfy a later expectation.
ToolRun Tool(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int code = RunStagesTool(args, out, err);
  return {code, out.str(), err.str()};
}

TEST(StagesToolTest, BadUsageGivesOneLineAndCode2) {
  // The numbers 0 and 1000 lie just outside the 1 to 999 of a default run. The range 9 to 3 runs
  // backwards, and --from 5 alone lacks an output folder.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"--check"},
      {"--out"},
      {"--from", "5"},
      {"--out", "x", "--from", "0"},
      {"--out", "x", "--to", "1000"},
      {"--out", "x", "--from", "9", "--to", "3"},
      {"--out", "x", "--seed", "-4"},
      {"--bogus"},
  };
  for (const auto& args : cases) {
    const ToolRun run = Tool(args);
    EXPECT_EQ(run.code, 2) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
}

TEST(StagesToolTest, CheckReportsEachBrokenRuleByFile) {
  TempDir dir;
  const std::string good = (dir.path() / "map00001.json").string();
  const std::string twin = (dir.path() / "map00002.json").string();
  const std::string broken = (dir.path() / "map00003.json").string();
  const std::string garbled = (dir.path() / "map00004.json").string();
  const std::string mine = (dir.path() / "mine.json").string();
  // Each of these two files passes alone; only comparing the files of one run shows that they hold
  // the same stage.
  WriteFile(good, kGoodStage);
  WriteFile(twin, kGoodStage);
  std::string text = kGoodStage;
  // The replaced text is 41 characters long. The change opens side 4 of tile 8 beside side 3,
  // which the report shows as gates 000110.
  text.replace(text.find("[false, false, false, true, false, false]"), 41,
               "[false, false, false, true, true, false]");
  WriteFile(broken, text);
  // This is valid JSON, so it gets past the parser and fails on the type of "monsters".
  WriteFile(garbled, "{\"monsters\": 3, \"blocks\": []}");

  ToolRun run = Tool({"--check", good});
  EXPECT_EQ(run.code, 0) << run.out;

  // One run takes all five files, so a bad or absent file must not keep the others from being
  // reported.
  run = Tool({"--check", good, twin, broken, garbled, (dir.path() / "absent.json").string()});
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.out.find(twin + ": rule 13 (the set): map: the same stage as " + good),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find(broken + ": rule 4 (passages): tile 8: gates 000110"), std::string::npos);
  EXPECT_NE(run.out.find(garbled + ": format: monsters: expected an array"), std::string::npos);
  EXPECT_NE(run.out.find("absent.json: cannot be read"), std::string::npos);
  // The path of the good file does appear in the twin's finding. With ": " after it, the search
  // matches only a line about the good file itself.
  EXPECT_EQ(run.out.find(good + ": "), std::string::npos);

  WriteFile(mine, kGoodStage);
  // A name without a map number gives a note but leaves the exit code at 0.
  run = Tool({"--check", mine});
  EXPECT_EQ(run.code, 0);
  EXPECT_NE(run.out.find(mine + ": note: the name is not mapNNNNN.json"), std::string::npos);
}

TEST(StagesToolTest, HelpSaysWhatEveryOptionDoes) {
  const ToolRun run = Tool({"--help"});
  EXPECT_EQ(run.code, 0) << run.err;
  for (const char* option : {"--out", "--seed", "--from", "--to", "--check", "--stats"})
    EXPECT_NE(run.out.find(option), std::string::npos) << option;
}

TEST(StagesToolTest, CheckTakesTheMapFilesOfAFolder) {
  TempDir dir;
  WriteFile((dir.path() / "map00001.json").string(), kGoodStage);
  WriteFile((dir.path() / "map00002.json").string(), "{");
  WriteFile((dir.path() / "notes.txt").string(), "not a map");
  // The folder holds three files, but notes.txt is not counted, so the summary says 2.
  const ToolRun run = Tool({"--check", dir.path().string()});
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.out.find("map00002.json: format: not valid JSON"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("checked 2 files: 1 broken"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("notes.txt"), std::string::npos) << run.out;

  // A folder without maps fails, so a mistyped path cannot pass as a successful check.
  TempDir empty;
  const ToolRun none = Tool({"--check", empty.path().string()});
  EXPECT_EQ(none.code, 1);
  EXPECT_NE(none.err.find("no map files"), std::string::npos) << none.err;
}

// An option after --check is a mistake on the command line, not a file.
TEST(StagesToolTest, OptionsAfterCheckAreRefused) {
  TempDir dir;
  const std::string good = (dir.path() / "map00001.json").string();
  WriteFile(good, kGoodStage);
  // The option is refused before --check as well as after it, and even --help is not honoured
  // there.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--check", good, "--stats"},
                                               std::vector<std::string>{"--stats", "--check", good},
                                               std::vector<std::string>{"--check", "--help"}}) {
    const ToolRun run = Tool(args);
    // The remainder keeps the index in range: three arguments give index 2, two give index 0.
    EXPECT_EQ(run.code, 2) << args[2 % args.size()];
    EXPECT_NE(run.err.find("not the option"), std::string::npos) << run.err;
    // This text would mean that the option had been taken for a file name.
    EXPECT_EQ(run.out.find("cannot be read"), std::string::npos) << run.out;
  }
}

}  // namespace
}  // namespace tuvrel::stages
