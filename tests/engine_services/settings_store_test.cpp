#include "engine/settings_store.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::SettingsStore;
using engine_services_test::ReadText;
using engine_services_test::TempDir;
using engine_services_test::WriteText;
using testing::HasSubstr;

class SettingsStoreTest : public testing::Test {
 protected:
  fs::path dir() const { return temp_.path() / "data"; }
  fs::path file() const { return dir() / "store.json"; }

  void Open(SettingsStore& store) {
    store.Open(dir(), [this](const std::string& message) { reports_.push_back(message); });
  }

  // The files beside store.json whose names start with `prefix`.
  std::vector<fs::path> FilesStartingWith(const std::string& prefix) const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir())) {
      if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
    }
    return found;
  }

  TempDir temp_;
  std::vector<std::string> reports_;
};

TEST_F(SettingsStoreTest, UnwrittenKeysReadZeroAndWrittenOnesSurviveReopening) {
  SettingsStore store;
  Open(store);
  EXPECT_EQ(store.file_path(), file());
  EXPECT_EQ(store.GetInt("total_play_count"), 0);
  EXPECT_FALSE(store.HasKey("total_play_count"));

  EXPECT_TRUE(store.SetInt("total_play_count", 3));
  EXPECT_TRUE(store.SetInt("total_hard", -7));
  EXPECT_TRUE(store.SetInt("total_play_count", 4));

  SettingsStore reopened;
  Open(reopened);
  EXPECT_EQ(reopened.GetInt("total_play_count"), 4);
  EXPECT_EQ(reopened.GetInt("total_hard"), -7);
  EXPECT_EQ(reopened.GetInt("total_easy"), 0);
  EXPECT_TRUE(reopened.HasKey("total_hard"));
  EXPECT_EQ(nlohmann::json::parse(ReadText(file())),
            nlohmann::json({{"total_play_count", 4}, {"total_hard", -7}}));
  EXPECT_THAT(FilesStartingWith("store.json.tmp"), testing::IsEmpty());
  EXPECT_THAT(reports_, testing::IsEmpty());
}

TEST_F(SettingsStoreTest, ObserverSeesEveryWriteAlsoInMemory) {
  SettingsStore store;
  store.OpenInMemory();
  std::vector<std::pair<std::string, int>> seen;
  store.SetWriteObserver([&](const std::string& key, int value) { seen.emplace_back(key, value); });
  EXPECT_TRUE(store.SetInt("total_hint", 1));
  EXPECT_TRUE(store.SetInt("total_hint", 2));
  EXPECT_EQ(store.GetInt("total_hint"), 2);
  EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"total_hint", 1}, {"total_hint", 2}}));
  EXPECT_TRUE(store.file_path().empty());
}

struct CorruptCase {
  const char* name;
  const char* contents;
  const char* fault;
};

class SettingsStoreCorruptTest : public SettingsStoreTest,
                                 public testing::WithParamInterface<CorruptCase> {};

TEST_P(SettingsStoreCorruptTest, FileIsKeptAsideAndStoreStartsEmpty) {
  fs::create_directories(dir());
  WriteText(file(), GetParam().contents);

  SettingsStore store;
  Open(store);
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_EQ(store.GetInt("a"), 0);

  std::vector<fs::path> aside = FilesStartingWith("store.json.corrupt-");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadText(aside[0]), GetParam().contents);
  EXPECT_FALSE(fs::exists(file()));
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_THAT(reports_[0], HasSubstr(file().string() + " "));
  EXPECT_THAT(reports_[0], HasSubstr(aside[0].string()));
  EXPECT_THAT(reports_[0], HasSubstr(GetParam().fault));

  EXPECT_TRUE(store.SetInt("b", 5));
  EXPECT_EQ(nlohmann::json::parse(ReadText(file())), nlohmann::json({{"b", 5}}));
}

INSTANTIATE_TEST_SUITE_P(
    Files, SettingsStoreCorruptTest,
    testing::Values(CorruptCase{"Empty", "", "not valid JSON"},
                    CorruptCase{"CutShort", "{\"a\": 1, \"b\"", "not valid JSON (parse error at line 1"},
                    CorruptCase{"Array", "[1, 2]", "not a JSON object"},
                    CorruptCase{"Fraction", "{\"a\": 1.5}", "not an integer under \"a\""},
                    CorruptCase{"String", "{\"a\": 1, \"b\": \"2\"}", "not an integer under \"b\""},
                    CorruptCase{"TooLarge", "{\"a\": 2147483648}", "out of the integer range"}),
    [](const testing::TestParamInfo<CorruptCase>& info) { return info.param.name; });

TEST_F(SettingsStoreTest, UnreadableFileIsKeptAside) {
  fs::create_directories(file());  // a directory where the file should be
  SettingsStore store;
  Open(store);
  std::vector<fs::path> aside = FilesStartingWith("store.json.corrupt-");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_TRUE(fs::is_directory(aside[0]));
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_THAT(reports_[0], HasSubstr("cannot be read"));
  EXPECT_TRUE(store.SetInt("a", 1));
}

TEST_F(SettingsStoreTest, LaterCorruptFileNeverReplacesAnEarlierOne) {
  fs::create_directories(dir());
  for (const char* contents : {"first", "second", "third"}) {
    WriteText(file(), contents);
    SettingsStore store;
    Open(store);
  }
  std::vector<std::string> kept;
  for (const fs::path& path : FilesStartingWith("store.json.corrupt-")) kept.push_back(ReadText(path));
  EXPECT_THAT(kept, testing::UnorderedElementsAre("first", "second", "third"));
}

TEST_F(SettingsStoreTest, CrashInTheMiddleOfAWriteKeepsTheOldStore) {
  SettingsStore store;
  Open(store);
  ASSERT_TRUE(store.SetInt("total_play_count", 1));
  ASSERT_TRUE(store.SetInt("total_easy", 2));
  const std::string before = ReadText(file());

  // The child dies with half of the new contents in the temporary file.
  EXPECT_EXIT(
      {
        SettingsStore::write_hook_for_tests = [](const fs::path&) { _exit(42); };
        store.SetInt("total_play_count", 1000);
        _exit(1);
      },
      testing::ExitedWithCode(42), "");

  EXPECT_EQ(ReadText(file()), before);
  std::vector<fs::path> temps = FilesStartingWith("store.json.tmp");
  ASSERT_EQ(temps.size(), 1u);  // proves that the child got half-way
  EXPECT_FALSE(ReadText(temps[0]).empty());
  EXPECT_FALSE(nlohmann::json::accept(ReadText(temps[0])));

  SettingsStore reopened;
  Open(reopened);
  EXPECT_EQ(reopened.GetInt("total_play_count"), 1);
  EXPECT_EQ(reopened.GetInt("total_easy"), 2);
  EXPECT_THAT(reports_, testing::IsEmpty());
  EXPECT_TRUE(reopened.SetInt("total_play_count", 5));
  EXPECT_EQ(reopened.GetInt("total_play_count"), 5);
}

// Ways to make a write fail, set up in a child process.
void MakeDirectoryReadOnly(const fs::path& dir) {
  chmod(dir.c_str(), 0555);
  // Root writes anywhere: become nobody, for whom the directory is read-only.
  if (geteuid() == 0 && setuid(65534) != 0) _exit(3);
}

void LimitFileSize(const fs::path&) {
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{8, RLIM_INFINITY};
  setrlimit(RLIMIT_FSIZE, &limit);  // as good as a full disk
}

void LiftFileSizeLimit() {
  rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
  setrlimit(RLIMIT_FSIZE, &unlimited);
}

struct WriteFailureCase {
  const char* name;
  void (*cut_off)(const fs::path& dir);
  const char* reason;
};

class SettingsStoreWriteFailureTest : public SettingsStoreTest,
                                      public testing::WithParamInterface<WriteFailureCase> {};

TEST_P(SettingsStoreWriteFailureTest, IsReportedAndKeepsFileAndValue) {
  SettingsStore store;
  Open(store);
  ASSERT_TRUE(store.SetInt("total_success_count", 1));
  const std::string before = ReadText(file());

  EXPECT_EXIT(
      {
        GetParam().cut_off(dir());
        bool written = store.SetInt("total_success_count", 2);
        LiftFileSizeLimit();  // so that the report itself gets out
        for (const std::string& report : reports_) std::fprintf(stderr, "%s\n", report.c_str());
        _exit(!written && store.GetInt("total_success_count") == 2 && reports_.size() == 1 ? 0 : 1);
      },
      testing::ExitedWithCode(0),
      "Cannot write the settings store .*store\\.json.*" + std::string(GetParam().reason) +
          ".*keeps its old contents");

  EXPECT_EQ(ReadText(file()), before);
  EXPECT_THAT(FilesStartingWith("store.json.tmp"), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Causes, SettingsStoreWriteFailureTest,
    testing::Values(WriteFailureCase{"ReadOnlyDirectory", MakeDirectoryReadOnly, "Permission denied"},
                    WriteFailureCase{"DiskFull", LimitFileSize, "File too large"}),
    [](const testing::TestParamInfo<WriteFailureCase>& info) { return info.param.name; });

TEST_F(SettingsStoreTest, DirectoryThatCannotBeMadeIsReportedAndValuesStayInMemory) {
  WriteText(temp_.path() / "data", "a file, not a directory");
  SettingsStore store;
  Open(store);
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_THAT(reports_[0], HasSubstr(dir().string()));
  EXPECT_FALSE(store.SetInt("total_hint", 4));
  EXPECT_EQ(store.GetInt("total_hint"), 4);
  EXPECT_EQ(reports_.size(), 2u);
}

class DefaultDirectoryTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
      const char* value = std::getenv(name);
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) Set(name.c_str(), value ? value->c_str() : nullptr);
  }
  static void Set(const char* name, const char* value) {
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }

  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(DefaultDirectoryTest, FollowsXdgDataHomeOnlyWhenAbsolute) {
  struct Case {
    const char* xdg_data_home;
    const char* home;
    const char* expected;
  };
  for (const Case& c : {
           Case{"/srv/data", "/home/ana", "/srv/data/tuvrel"},
           Case{"relative/data", "/home/ana", "/home/ana/.local/share/tuvrel"},
           Case{"", "/home/ana", "/home/ana/.local/share/tuvrel"},
           Case{nullptr, "/home/ana", "/home/ana/.local/share/tuvrel"},
           Case{nullptr, nullptr, ""},
       }) {
    Set("XDG_DATA_HOME", c.xdg_data_home);
    Set("HOME", c.home);
    EXPECT_EQ(SettingsStore::DefaultDirectory(), fs::path(c.expected))
        << "XDG_DATA_HOME=" << (c.xdg_data_home ? c.xdg_data_home : "(unset)");
  }
}

}  // namespace
