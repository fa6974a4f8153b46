/*
 * Checks the translation of a web page's query into the arguments of the command line. One table
 * holds queries that must translate, and its results go on through ParseOptions, so that the two
 * sets of options cannot drift apart unnoticed. The other holds queries refused during the
 * translation itself.
 */
#include "app/address_options.h"

#include <gtest/gtest.h>

#include "app/options.h"

namespace {

using app::ArgsFromAddress;

// Stands in the arguments where the address says only "console".
const char* const kEvents = "/tmp/events.jsonl";

struct Case {
  const char* query;
  bool phone;
  std::vector<std::string> args;
};

TEST(AddressOptions, BecomeTheCommandLine) {
  // Arguments keep the order of the address. A switch set to 1 becomes a bare flag and 0 adds
  // nothing; a phone gets --vr unless the address says vr=0. Only the first '=' parts key from
  // value, so escaped and plain forms of autoplay agree. The viewer key is accepted but yields no
  // argument.
  const Case cases[] = {
      {"", false, {}},
      {"?", true, {"--vr"}},
      {"?lang=ja&seed=7", false, {"--lang=ja", "--seed=7"}},
      {"?autoplay", false, {"--autoplay"}},
      {"?autoplay=size%3Deasy%2Cextra%3D0", false, {"--autoplay=size=easy,extra=0"}},
      {"?autoplay=size=easy,extra=0&fast=1", false, {"--autoplay=size=easy,extra=0", "--fast"}},
      {"?events=console", false, {"--events=/tmp/events.jsonl"}},
      {"?vr=0", true, {}},
      {"?vr=1", false, {"--vr"}},
      {"?fast=0&&lang=zh-TW", false, {"--lang=zh-TW"}},
      {"?start=GAME&set=selected_level%3D600", false, {"--start=GAME", "--set=selected_level=600"}},
      {"?viewer=first-generation&vr=1", false, {"--vr"}},
      {"?scale=0.7", false, {"--render-scale=0.7"}},
  };
  for (const Case& c : cases) {
    const app::AddressArgs result = ArgsFromAddress(c.query, c.phone, kEvents);
    EXPECT_EQ(result.error, "") << c.query;
    EXPECT_EQ(result.args, c.args) << c.query;
    // What the address gives, the command line takes.
    EXPECT_EQ(app::ParseOptions(result.args).error, "") << c.query;
  }
}

TEST(AddressOptions, FaultsNameTheKeyOrValue) {
  const std::pair<const char*, const char*> cases[] = {
      {"?colour=red", "unknown address option \"colour\""},
      {"?vr=yes", "vr needs 1 or 0"},
      {"?fast=2", "fast needs 1 or 0"},
      {"?events=file", "events needs console"},
      {"?steps=0", "steps needs a whole number from 1 to 60"},
      {"?steps=4x", "steps needs a whole number from 1 to 60"},
      {"?lang=%E3%8", "broken %-escape"},
      {"?seed=%zz", "broken %-escape"},
  };
  for (const auto& [query, message] : cases) {
    const app::AddressArgs result = ArgsFromAddress(query, false, kEvents);
    EXPECT_NE(result.error.find(message), std::string::npos) << query << ": " << result.error;
  }
  // The step count comes back in a member of its own, not among the arguments, and is 1 when not
  // given.
  EXPECT_EQ(ArgsFromAddress("?fast=1&steps=8", false, kEvents).steps_per_frame, 8);
  EXPECT_EQ(ArgsFromAddress("?fast=1", false, kEvents).steps_per_frame, 1);
  // A bad value of a known option is the command line's to refuse.
  EXPECT_NE(app::ParseOptions(ArgsFromAddress("?lang=xx", false, kEvents).args).error, "");
}

}  // namespace
