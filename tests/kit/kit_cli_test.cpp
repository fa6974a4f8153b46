// Bad command lines and bad outputs get a message that names what is wrong.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "game/core/Condition.h"
#include "kit_cli.h"

namespace tuvrel::kit {
namespace {

using ::testing::HasSubstr;

TEST(KitCli, BadUsageNamesTheOption) {
  struct Case {
    std::vector<std::string> args;
    int code;
    const char* message;
  };
  const Case cases[] = {
      {{}, 2, "--out FILE is missing"},
      {{"--out"}, 2, "--out needs a value"},
      {{"--out", "k.pdf", "--paper", "a5"}, 2, "--paper needs a4 or letter, not \"a5\""},
      {{"--out", "k.pdf", "--lang", "fr"}, 2, "--lang needs one of ja, en, nl, zh-CN, zh-TW, ko"},
      {{"--out", "k.pdf", "--colour"}, 2, "unknown option \"--colour\""},
      {{"--out", "k.pdf", "--maps", "/nonexistent/maps"},
       1,
       "/nonexistent/maps: no such folder of maps"},
      {{"--out", "/nonexistent/dir/kit.pdf"}, 1, "/nonexistent/dir/kit.pdf: cannot write"},
  };
  for (const Case& c : cases) {
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunKitTool(c.args, out, err), c.code) << c.message;
    EXPECT_THAT(err.str(), HasSubstr(c.message));
    EXPECT_EQ(out.str(), "");
  }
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
