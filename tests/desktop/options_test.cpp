/*
 * Checks how the command line is parsed, for the window and screenshot options and for the choice
 * of viewer. Good arguments must leave the error empty and arrive in the options; bad ones must
 * give a message containing a telling fragment, so the rest of the wording can change freely.
 */
#include <gtest/gtest.h>

#include "app/options.h"

namespace {

TEST(DesktopOptionsTest, WindowOptions) {
  auto parsed = app::ParseOptions(
      {"--vr", "--size", "800x600", "--screenshot", "shot.png", "--at-frame", "30"});
  ASSERT_EQ(parsed.error, "");
  EXPECT_TRUE(parsed.options.vr);
  EXPECT_EQ(parsed.options.window_size, std::make_pair(800, 600));
  EXPECT_EQ(parsed.options.screenshot_file, "shot.png");
  EXPECT_EQ(parsed.options.screenshot_frame, 30);

  // The cases cover malformed and out of range values and options that clash or lack their
  // partner. With --frames 5, frame 5 is already out of reach, so the two numbers may not be
  // equal.
  struct Case {
    std::vector<std::string> args;
    const char* error_mentions;
  } bad[] = {
      {{"--size", "800"}, "--size"},
      {{"--size", "20x20"}, "--size"},
      {{"--size", "800x600x2"}, "--size"},
      {{"--size", "16384x16384"}, "7680x4320"},
      {{"--size", "7681x600"}, "--size"},
      {{"--screenshot", "a.png", "--at-frame", "50", "--frames", "5"},
       "--at-frame 50 is never reached"},
      {{"--screenshot", "a.png", "--at-frame", "5", "--frames", "5"}, "--frames 5"},
      {{"--at-frame", "-1", "--screenshot", "a.png"}, "--at-frame"},
      {{"--screenshot", "a.png"}, "--at-frame"},
      {{"--at-frame", "3"}, "--screenshot"},
      {{"--headless", "--screenshot", "a.png", "--at-frame", "3"}, "--headless"},
      {{"--headless", "--vr"}, "--headless"},
  };
  for (const Case& c : bad) {
    const std::string error = app::ParseOptions(c.args).error;
    SCOPED_TRACE(error);
    EXPECT_NE(error.find(c.error_mentions), std::string::npos);
  }
}

// --viewer takes a built-in viewer's name or a viewer's link, and refuses
// anything else with the reason.
TEST(DesktopOptionsTest, ViewerByNameOrLink) {
  const std::string link =
      "https://viewer.example/cfg?p="
      "CgRBY21lEgZGb2xkIDIdd74fPSVvEoM9KhAAAEhCAAA0QgAAXEIAAHBCNSlcDz06CHsUrj7NzAw_UABYAWAC";
  // Both forms are kept in the options exactly as typed, not replaced by the profile they stand
  // for.
  for (const std::string& good : {std::string("second-generation"), link}) {
    const auto parsed = app::ParseOptions({"--vr", "--viewer", good});
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.viewer, good);
  }
  // The last link carries just the beginning of the good link's data, so the message has to name
  // the field it lacks.
  struct Case {
    std::vector<std::string> args;
    const char* error_mentions;
  } bad[] = {
      {{"--viewer"}, "--viewer needs a value"},
      {{"--viewer", "cardboard"}, "--viewer: no viewer is called \"cardboard\""},
      {{"--viewer", "https://short.example/x1"}, "network"},
      {{"--viewer", "https://viewer.example/cfg?p=CgRBY21l"}, "field 3"},
  };
  for (const Case& c : bad) {
    const std::string error = app::ParseOptions(c.args).error;
    SCOPED_TRACE(error);
    EXPECT_NE(error.find(c.error_mentions), std::string::npos);
  }
}

}  // namespace
