/*
 * Checks the event log through a real file: events are emitted, the file is read back as text, and
 * its lines are parsed as JSON. The fixture opens the log before each of its tests, so a test has
 * to flush or close the log before it reads the file. A test outside the fixture covers an open
 * that fails.
 */
#include "engine/event_log.h"

#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "temp_dir.h"

namespace {

using engine::EventLog;
using engine_services_test::ReadText;
using engine_services_test::TempDir;
using engine_services_test::WriteText;
using nlohmann::json;
using testing::HasSubstr;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class EventLogTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(log_.Open(path_.string(), &error)) << error;
  }

  TempDir temp_;
  // Built from temp_, so temp_ must stay declared above it: members are initialised in the order
  // of their declaration.
  std::filesystem::path path_ = temp_.path() / "events.jsonl";
  EventLog log_;
};

TEST_F(EventLogTest, EachEventIsOneLineWithClockTypeAndFields) {
  log_.SetClock(12, 1.5);
  log_.Emit("dive", {{"depth", 3}, {"view", "window 2"}, {"speed", 0.25}});
  log_.SetClock(13, 1.75);
  log_.Emit("surface");
  log_.Flush();  // readable before the log is closed

  const std::string text = ReadText(path_);
  std::vector<std::string> lines = Lines(text);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(text.back(), '\n');
  // Compares the raw text, since a parsed object no longer shows the order in which the keys were
  // written.
  EXPECT_THAT(lines[0], testing::StartsWith(R"({"frame":12,"time":1.5,"type":"dive",)"));

  json dive = json::parse(lines[0]);
  // The JSON library counts 12 and 12.0 as equal, so the number's type needs its own check.
  EXPECT_TRUE(dive["frame"].is_number_integer());
  EXPECT_EQ(dive["frame"], 12);
  EXPECT_TRUE(dive["time"].is_number());
  EXPECT_EQ(dive["time"], 1.5);
  EXPECT_EQ(dive["type"], "dive");
  EXPECT_TRUE(dive["depth"].is_number_integer());
  EXPECT_EQ(dive["depth"], 3);
  EXPECT_EQ(dive["view"], "window 2");
  EXPECT_EQ(dive["speed"], 0.25);
  EXPECT_EQ(json::parse(lines[1]), json({{"frame", 13}, {"time", 1.75}, {"type", "surface"}}));
}

TEST_F(EventLogTest, AwkwardFieldsStillGiveOneParsableLine) {
  // The bytes ff fe are not valid UTF-8, and the field named "type" collides with the event's own
  // key, which has to win.
  log_.Emit("text", {{"line", "one\ntwo"}, {"bytes", "\xff\xfe"}, {"type", "not the type"}});
  // An array has no keys to place beside the clock, so it goes whole under "value".
  log_.Emit("list", json::array({1, 2}));
  log_.Close();

  std::vector<std::string> lines = Lines(ReadText(path_));
  ASSERT_EQ(lines.size(), 2u);
  json text = json::parse(lines[0]);
  EXPECT_EQ(text["type"], "text");
  EXPECT_EQ(text["line"], "one\ntwo");
  EXPECT_TRUE(text["bytes"].is_string());
  EXPECT_EQ(json::parse(lines[1])["value"], json::array({1, 2}));
}

TEST_F(EventLogTest, NothingIsWrittenWhileClosedAndOpenStartsAfresh) {
  log_.Emit("first");
  log_.Close();
  EXPECT_FALSE(log_.IsOpen());
  log_.Emit("ignored");
  log_.Flush();
  EXPECT_EQ(Lines(ReadText(path_)).size(), 1u);

  std::string error;
  ASSERT_TRUE(log_.Open(path_.string(), &error));
  log_.Emit("second");
  log_.Close();
  std::vector<std::string> lines = Lines(ReadText(path_));
  // One line, not two: the second Open dropped "first".
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(json::parse(lines[0])["type"], "second");
}

TEST(EventLogOpenTest, FailureNamesThePath) {
  TempDir temp;
  // A regular file in the place of a directory makes the open fail for root too, whom permissions
  // would not stop.
  WriteText(temp.path() / "file", "");
  const std::string path = (temp.path() / "file" / "events.jsonl").string();
  EventLog log;
  std::string error;
  EXPECT_FALSE(log.Open(path, &error));
  EXPECT_FALSE(log.IsOpen());
  EXPECT_THAT(error, HasSubstr(path));
  EXPECT_THAT(error, HasSubstr("Not a directory"));
  log.Emit("ignored");
}

}  // namespace
