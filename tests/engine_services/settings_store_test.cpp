/*
 * Runs the settings store against real files: a test prepares store.json, opens the store, changes
 * keys, commits, and then looks at the file, its neighbours and the reports. Changes stay in
 * memory until Commit, which applies them to what the file holds by then and writes through a
 * temporary file. A damaged file is moved aside at Open and the store starts empty. Steps that
 * kill the process or change its limits run in a child, which leaves the test process as it was.
 * The write hook is static and shared by the stores of a process, so it has to be cleared after
 * use.
 */
#include "engine/settings_store.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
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
  // The fixture does not create this directory. A test that puts a file there before opening a
  // store must create it first; the others rely on the store to do so.
  fs::path dir() const { return temp_.path() / "data"; }
  fs::path file() const { return dir() / "store.json"; }

  // The callback holds a pointer to the fixture, so the store must not outlive it. Stores that are
  // local to a test body meet this.
  void Open(SettingsStore& store) {
    store.Open(dir(), [this](const std::string& message) { reports_.push_back(message); });
  }

  // The files beside store.json whose names start with `prefix`.
  std::vector<fs::path> FilesStartingWith(const std::string& prefix) const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir())) {
      // With a start position of 0, rfind looks only at the beginning of the name, which makes
      // this a prefix test without a search through the rest.
      if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
    }
    return found;
  }

  TempDir temp_;
  // Filled by the callback given in Open. A child process adds to its own copy, so its reports
  // have to be checked or printed before it exits.
  std::vector<std::string> reports_;
};

TEST_F(SettingsStoreTest, UnwrittenKeysReadZeroAndWrittenOnesSurviveReopening) {
  SettingsStore store;
  Open(store);
  EXPECT_EQ(store.file_path(), file());
  EXPECT_EQ(store.GetInt("total_play_count"), 0);
  EXPECT_FALSE(store.HasKey("total_play_count"));

  store.SetInt("total_play_count", 3);
  store.SetInt("total_hard", 7);
  // AddInt returns the new total, 3 + 1, although nothing has been committed yet.
  EXPECT_EQ(store.AddInt("total_play_count", 1), 4);
  EXPECT_FALSE(fs::exists(file()));  // nothing is written before the commit
  EXPECT_TRUE(store.Commit());

  // The first store is still open and holds the same values in memory, so only a second one proves
  // that they reached the file.
  SettingsStore reopened;
  Open(reopened);
  EXPECT_EQ(reopened.GetInt("total_play_count"), 4);
  EXPECT_EQ(reopened.GetInt("total_hard"), 7);
  EXPECT_EQ(reopened.GetInt("total_easy"), 0);
  EXPECT_TRUE(reopened.HasKey("total_hard"));
  EXPECT_EQ(nlohmann::json::parse(ReadText(file())),
            nlohmann::json({{"total_play_count", 4}, {"total_hard", 7}}));
  EXPECT_THAT(FilesStartingWith("store.json.tmp"), testing::IsEmpty());
  EXPECT_THAT(reports_, testing::IsEmpty());
}

TEST_F(SettingsStoreTest, AllChangesBeforeACommitGoIntoOneWrite) {
  SettingsStore store;
  Open(store);
  // Static so that the hook can count without capturing anything. It is set to 0 separately
  // because a static keeps its value when the tests are repeated within one process.
  static int writes;
  writes = 0;
  SettingsStore::write_hook_for_tests = [](const fs::path&) { ++writes; };
  for (const char* key : {"total_play_count", "total_easy", "total_time_60", "total_hint"})
    store.AddInt(key, 1);
  // Replaces the 1 that the loop added, so the file must hold 5.
  store.SetInt("total_hint", 5);
  EXPECT_TRUE(store.Commit());
  EXPECT_TRUE(store.Commit());  // nothing new: nothing written
  // Cleared before the checks that follow, since a hook left in place would also run for the
  // stores of later tests.
  SettingsStore::write_hook_for_tests = nullptr;
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(
      nlohmann::json::parse(ReadText(file())),
      nlohmann::json(
          {{"total_play_count", 1}, {"total_easy", 1}, {"total_time_60", 1}, {"total_hint", 5}}));
}

// Counts stop at the top and the bottom, in memory and against what
// another game has stored meanwhile.
TEST_F(SettingsStoreTest, CountsStayWithinZeroAndTheLargestInteger) {
  struct Case {
    int stored;
    int delta;
    int expected;
  };
  // The plain sums would be out of range: INT_MAX - 1 + 5 overflows an int and 3 - 5 is -2. The
  // results stop at INT_MAX and at 0.
  for (const Case& c : {Case{INT_MAX, 1, INT_MAX}, Case{INT_MAX - 1, 5, INT_MAX}, Case{0, -1, 0},
                        Case{3, -5, 0}, Case{INT_MAX, INT_MAX, INT_MAX}}) {
    SCOPED_TRACE(std::to_string(c.stored) + " + " + std::to_string(c.delta));
    fs::create_directories(dir());
    WriteText(file(), "{\"n\": " + std::to_string(c.stored) + "}");
    SettingsStore store;
    Open(store);
    EXPECT_EQ(store.AddInt("n", c.delta), c.expected);
    ASSERT_TRUE(store.Commit());
    EXPECT_EQ(nlohmann::json::parse(ReadText(file())), nlohmann::json({{"n", c.expected}}));

    // The same addition made against a file that another game raised.
    SettingsStore early;
    Open(early);
    WriteText(file(), "{\"n\": " + std::to_string(c.stored) + "}");
    early.AddInt("n", c.delta);
    ASSERT_TRUE(early.Commit());
    EXPECT_EQ(early.GetInt("n"), c.expected);
  }
}

// Counts never go below 0, so a negative one is damage; other keys (the
// viewer's settings) may hold any integer.
TEST_F(SettingsStoreTest, ANegativeCountIsDamageAndANegativeSettingIsNot) {
  struct Case {
    const char* contents;
    bool damaged;
  };
  for (const Case& c : {Case{"{\"viewer_choice\": -1, \"total_hint\": 2}", false},
                        Case{"{\"viewer_choice\": -1, \"total_hint\": -2}", true}}) {
    SCOPED_TRACE(c.contents);
    // Starts each case with an empty directory, so that files from the case before are not
    // counted.
    fs::remove_all(dir());
    fs::create_directories(dir());
    WriteText(file(), c.contents);
    reports_.clear();
    SettingsStore store;
    // Must come before Open, because the file is checked against these keys while it is being
    // opened.
    store.SetCountKeys({"total_play_count", "total_hint"});
    Open(store);
    EXPECT_EQ(store.found_damaged(), c.damaged);
    // One bad count gives up the whole file: even the valid -1 of viewer_choice then reads as 0.
    EXPECT_EQ(store.GetInt("viewer_choice"), c.damaged ? 0 : -1);
    if (c.damaged) {
      ASSERT_EQ(reports_.size(), 1u);
      EXPECT_THAT(reports_[0], HasSubstr("negative count under \"total_hint\""));
      EXPECT_EQ(FilesStartingWith("store.json.corrupt-").size(), 1u);
    }
    store.SetInt("viewer_choice", -1);
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(nlohmann::json::parse(ReadText(file()))["viewer_choice"], -1);
  }
}

// Each child plays its games one commit at a time, as separate runs of the
// game sharing a data folder would; none of their counts may get lost.
TEST_F(SettingsStoreTest, ConcurrentGamesSharingTheStoreAddUp) {
  constexpr int kGames = 6;
  constexpr int kCountsEach = 40;
  fs::create_directories(dir());
  WriteText(file(), "{\"total_play_count\": 100}");
  std::vector<pid_t> children;
  for (int g = 0; g < kGames; ++g) {
    // Real processes are needed here, as each has its own memory and the file is all they share.
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      SettingsStore store;
      // Prints to stderr because the parent would never see anything added to the child's copy of
      // reports_.
      store.Open(dir(), [](const std::string& m) { std::fprintf(stderr, "%s\n", m.c_str()); });
      bool ok = true;
      for (int i = 0; i < kCountsEach; ++i) {
        store.AddInt("total_play_count", 1);
        // A key of its own for each child shows that a commit also keeps keys which others have
        // added since this store was opened.
        store.AddInt("game_" + std::to_string(g), 1);
        // Commit stands first so that it runs in every round; with ok in front, one failure would
        // skip all later commits.
        ok = store.Commit() && ok;
      }
      // Leaves at once, without unwinding into the fixture's cleanup or going on with the test run
      // as a second copy of the parent.
      _exit(ok ? 0 : 1);
    }
    children.push_back(pid);
  }
  // Every child must have finished before the totals are read.
  for (pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  SettingsStore store;
  Open(store);
  // 100 from the prepared file and 6 * 40 from the children make 340.
  EXPECT_EQ(store.GetInt("total_play_count"), 100 + kGames * kCountsEach);
  for (int g = 0; g < kGames; ++g)
    EXPECT_EQ(store.GetInt("game_" + std::to_string(g)), kCountsEach);
  EXPECT_THAT(FilesStartingWith("store.json.tmp"), testing::IsEmpty());
}

TEST_F(SettingsStoreTest, ObserverSeesEveryWriteAlsoInMemory) {
  SettingsStore store;
  store.OpenInMemory();
  std::vector<std::pair<std::string, int>> seen;
  // The observer receives the resulting value, not the amount added: adding 1 to 1 is seen as 2.
  store.SetWriteObserver([&](const std::string& key, int value) { seen.emplace_back(key, value); });
  store.SetInt("total_hint", 1);
  store.AddInt("total_hint", 1);
  // Without a file there is nothing to write, and that counts as success.
  EXPECT_TRUE(store.Commit());
  EXPECT_EQ(store.GetInt("total_hint"), 2);
  EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"total_hint", 1}, {"total_hint", 2}}));
  EXPECT_TRUE(store.file_path().empty());
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
// The fault is a piece of text that the report must contain.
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
  // Some of the files hold a valid "a" beside the broken entry. It must be gone too, since no part
  // of a damaged file is taken over.
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_EQ(store.GetInt("a"), 0);

  std::vector<fs::path> aside = FilesStartingWith("store.json.corrupt-");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadText(aside[0]), GetParam().contents);
  EXPECT_FALSE(fs::exists(file()));
  ASSERT_EQ(reports_.size(), 1u);
  // The space after the name matters: the path of the file kept aside begins with the same
  // characters and would otherwise satisfy this check on its own.
  EXPECT_THAT(reports_[0], HasSubstr(file().string() + " "));
  EXPECT_THAT(reports_[0], HasSubstr(aside[0].string()));
  EXPECT_THAT(reports_[0], HasSubstr(GetParam().fault));

  EXPECT_TRUE(store.found_damaged());
  // Moving the damaged file away has freed its place, so the next commit creates a new file that
  // holds only the new key.
  store.SetInt("b", 5);
  EXPECT_TRUE(store.Commit());
  EXPECT_EQ(nlohmann::json::parse(ReadText(file())), nlohmann::json({{"b", 5}}));
}

// 2147483648 is one above the largest int. 1e3 equals 1000, but JSON numbers with an exponent are
// parsed as floating point. 21474E38647 is too large even for a double, which the JSON library
// raises as a different kind of error than bad syntax.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsStoreCorruptTest,
    testing::Values(CorruptCase{"Empty", "", "not valid JSON"},
                    CorruptCase{"CutShort", "{\"a\": 1, \"b\"",
                                "not valid JSON (parse error at line 1"},
                    CorruptCase{"Array", "[1, 2]", "not a JSON object"},
                    CorruptCase{"Fraction", "{\"a\": 1.5}", "not an integer under \"a\""},
                    CorruptCase{"String", "{\"a\": 1, \"b\": \"2\"}", "not an integer under \"b\""},
                    CorruptCase{"TooLarge", "{\"a\": 2147483648}", "out of the integer range"},
                    CorruptCase{"Exponent", "{\"a\": 1e3}", "not an integer under \"a\""},
                    CorruptCase{"NumberBeyondAnyType", "{\"a\": 21474E38647}",
                                "not valid JSON (number overflow parsing '21474E38647')"}),
    [](const testing::TestParamInfo<CorruptCase>& info) { return info.param.name; });

TEST_F(SettingsStoreTest, UnreadableFileIsKeptAside) {
  fs::create_directories(file());  // a directory where the file should be
  SettingsStore store;
  // A directory can be renamed like a file, so it is moved aside whole, and the commit below can
  // then create a real file.
  Open(store);
  std::vector<fs::path> aside = FilesStartingWith("store.json.corrupt-");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_TRUE(fs::is_directory(aside[0]));
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_THAT(reports_[0], HasSubstr("cannot be read"));
  store.SetInt("a", 1);
  EXPECT_TRUE(store.Commit());
}

// A FIFO blocks whoever opens it for reading until a writer comes: the
// game must not wait for one before its first frame.
TEST_F(SettingsStoreTest, FifoInPlaceOfTheFileIsKeptAsideWithoutWaiting) {
  fs::create_directories(dir());
  ASSERT_EQ(mkfifo(file().c_str(), 0644), 0);
  // The body runs in a child. Should opening the FIFO block, alarm ends the child by a signal
  // after 10 seconds, and the test fails instead of hanging. The reports are checked in there
  // because they vanish with the child.
  EXPECT_EXIT(
      {
        alarm(10);
        SettingsStore store;
        Open(store);
        store.SetInt("a", 1);
        bool ok = store.Commit() && reports_.size() == 1 &&
                  reports_[0].find("not a regular file") != std::string::npos;
        _exit(ok ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
  // Files outlast the child, so the parent can check what it left on disk.
  ASSERT_EQ(FilesStartingWith("store.json.corrupt-").size(), 1u);
  EXPECT_EQ(fs::status(FilesStartingWith("store.json.corrupt-")[0]).type(), fs::file_type::fifo);
  EXPECT_EQ(nlohmann::json::parse(ReadText(file())), nlohmann::json({{"a", 1}}));
}

// A player who keeps the store elsewhere links to it; the link stays and
// the target is the file that changes (its temporary file beside it).
TEST_F(SettingsStoreTest, SymbolicLinkIsWrittenThroughToItsTarget) {
  const fs::path elsewhere = temp_.path() / "elsewhere";
  fs::create_directories(elsewhere);
  fs::create_directories(dir());
  WriteText(elsewhere / "kept.json", "{\"total_play_count\": 7}");
  // A relative link is resolved from the directory that holds the link, so this one leads from
  // data to elsewhere/kept.json.
  fs::create_symlink("../elsewhere/kept.json", file());

  SettingsStore store;
  Open(store);
  EXPECT_EQ(store.GetInt("total_play_count"), 7);
  // Static so that the hook can reach it without a capture.
  static fs::path temp_seen;
  SettingsStore::write_hook_for_tests = [](const fs::path& temp) { temp_seen = temp; };
  store.AddInt("total_play_count", 1);
  EXPECT_TRUE(store.Commit());
  SettingsStore::write_hook_for_tests = nullptr;

  EXPECT_TRUE(fs::is_symlink(file()));
  EXPECT_EQ(fs::read_symlink(file()), "../elsewhere/kept.json");
  EXPECT_EQ(nlohmann::json::parse(ReadText(elsewhere / "kept.json")),
            nlohmann::json({{"total_play_count", 8}}));
  // A rename works only within one file system, and the link may lead to another, so the temporary
  // file belongs beside the target. Both paths are made canonical because the same directory can
  // be spelled in several ways.
  EXPECT_EQ(fs::canonical(temp_seen.parent_path()), fs::canonical(elsewhere));
  EXPECT_THAT(reports_, testing::IsEmpty());
}

TEST_F(SettingsStoreTest, LaterCorruptFileNeverReplacesAnEarlierOne) {
  fs::create_directories(dir());
  // None of the three texts is JSON, so every Open moves the file aside and frees its name for the
  // next round.
  for (const char* contents : {"first", "second", "third"}) {
    WriteText(file(), contents);
    SettingsStore store;
    Open(store);
  }
  std::vector<std::string> kept;
  for (const fs::path& path : FilesStartingWith("store.json.corrupt-"))
    kept.push_back(ReadText(path));
  // A directory listing has no fixed order, so the contents are compared without regard to it.
  EXPECT_THAT(kept, testing::UnorderedElementsAre("first", "second", "third"));
}

TEST_F(SettingsStoreTest, CrashInTheMiddleOfAWriteKeepsTheOldStore) {
  SettingsStore store;
  Open(store);
  store.SetInt("total_play_count", 1);
  store.SetInt("total_easy", 2);
  ASSERT_TRUE(store.Commit());
  const std::string before = ReadText(file());

  // The child dies with half of the new contents in the temporary file.
  EXPECT_EXIT(
      {
        SettingsStore::write_hook_for_tests = [](const fs::path&) { _exit(42); };
        store.SetInt("total_play_count", 1000);
        store.AddInt("total_easy", 1);
        store.Commit();
        _exit(1);
      },
      testing::ExitedWithCode(42), "");

  // The child's hook left with 42 in the middle of the commit, while a code of 1 would mean that
  // the hook never ran. The real file must not have been touched by then.
  EXPECT_EQ(ReadText(file()), before);
  std::vector<fs::path> temps = FilesStartingWith("store.json.tmp");
  ASSERT_EQ(temps.size(), 1u);  // proves that the child got half-way
  EXPECT_FALSE(ReadText(temps[0]).empty());
  // Text that does not parse shows that the write was cut off, and why new contents must not go
  // straight into store.json.
  EXPECT_FALSE(nlohmann::json::accept(ReadText(temps[0])));

  SettingsStore reopened;
  Open(reopened);
  EXPECT_EQ(reopened.GetInt("total_play_count"), 1);
  EXPECT_EQ(reopened.GetInt("total_easy"), 2);
  EXPECT_THAT(reports_, testing::IsEmpty());
  // The killed writer's temporary file is gone once a game opens the store.
  EXPECT_THAT(FilesStartingWith("store.json.tmp"), testing::IsEmpty());
  reopened.SetInt("total_play_count", 5);
  EXPECT_TRUE(reopened.Commit());
  EXPECT_EQ(reopened.GetInt("total_play_count"), 5);
}

// Ways to make a write fail, set up in a child process.
void MakeDirectoryReadOnly(const fs::path& dir) {
  // Comes before the change of user, since only the owner or root may change the mode. Mode 0555
  // still allows listing and reading, so the parent can compare the file afterwards, but no entry
  // can be created, renamed or removed.
  chmod(dir.c_str(), 0555);
  // Root writes anywhere: become nobody, for whom the directory is read-only.
  if (geteuid() == 0 && setuid(65534) != 0) _exit(3);
}

// Ignores the directory; the parameter is there to fit the function pointer in WriteFailureCase.
void LimitFileSize(const fs::path&) {
  // Writing past the limit raises SIGXFSZ, which ends the process by default. With the signal
  // ignored, the write fails with "File too large" instead.
  std::signal(SIGXFSZ, SIG_IGN);
  // Only the soft limit drops to 8 bytes. The hard limit stays open so that LiftFileSizeLimit can
  // raise the soft one again.
  rlimit limit{8, RLIM_INFINITY};
  setrlimit(RLIMIT_FSIZE, &limit);  // as good as a full disk
}

void LiftFileSizeLimit() {
  rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
  setrlimit(RLIMIT_FSIZE, &unlimited);
}

// The function in cut_off runs in the child, after a first good commit, and gets the store's
// directory. The reason becomes part of the regular expression that the child's stderr must match.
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
  store.SetInt("total_success_count", 1);
  ASSERT_TRUE(store.Commit());
  const std::string before = ReadText(file());

  // The child exits with 0 only if the commit failed, the value in memory is still raised to 2,
  // and the failure was reported and counted exactly once. The parent then matches the printed
  // report.
  EXPECT_EXIT(
      {
        GetParam().cut_off(dir());
        store.AddInt("total_success_count", 1);
        bool written = store.Commit();
        LiftFileSizeLimit();  // so that the report itself gets out
        for (const std::string& report : reports_) std::fprintf(stderr, "%s\n", report.c_str());
        _exit(!written && store.GetInt("total_success_count") == 2 && reports_.size() == 1 &&
                      store.failed_writes() == 1
                  ? 0
                  : 1);
      },
      testing::ExitedWithCode(0),
      "Cannot write the settings store .*store\\.json.*" + std::string(GetParam().reason) +
          ".*keeps its old contents");

  EXPECT_EQ(ReadText(file()), before);
  // A failed write must not leave its unfinished temporary file behind.
  EXPECT_THAT(FilesStartingWith("store.json.tmp"), testing::IsEmpty());
}

// The changes of a failed write are not dropped: once the disk takes
// writes again, the next commit carries them with its own.
TEST_F(SettingsStoreTest, ChangesOfAFailedWriteGoOutWithTheNextOne) {
  SettingsStore store;
  Open(store);
  store.SetInt("total_play_count", 1);
  ASSERT_TRUE(store.Commit());
  // The second commit comes after the limit is lifted but without a new change, and it still
  // returns false. The third one has a change of its own and writes both: the count of 2 from the
  // failed commit and total_easy. A new store reads them back from the file, and it is opened
  // without a report callback.
  EXPECT_EXIT(
      {
        LimitFileSize(dir());
        store.AddInt("total_play_count", 1);
        bool first = store.Commit();
        LiftFileSizeLimit();
        bool retried_without_news = store.Commit();
        store.AddInt("total_easy", 1);
        bool second = store.Commit();
        SettingsStore reread;
        reread.Open(dir(), nullptr);
        _exit(!first && !retried_without_news && second && reread.GetInt("total_play_count") == 2 &&
                      reread.GetInt("total_easy") == 1
                  ? 0
                  : 1);
      },
      testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(
    Causes, SettingsStoreWriteFailureTest,
    testing::Values(WriteFailureCase{"ReadOnlyDirectory", MakeDirectoryReadOnly,
                                     "Permission denied"},
                    WriteFailureCase{"DiskFull", LimitFileSize, "File too large"}),
    [](const testing::TestParamInfo<WriteFailureCase>& info) { return info.param.name; });

TEST_F(SettingsStoreTest, DirectoryThatCannotBeMadeIsReportedAndValuesStayInMemory) {
  // A file already has the name of the directory, so the directory cannot be created.
  WriteText(temp_.path() / "data", "a file, not a directory");
  SettingsStore store;
  Open(store);
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_THAT(reports_[0], HasSubstr(dir().string()));
  store.SetInt("total_hint", 4);
  EXPECT_FALSE(store.Commit());
  EXPECT_EQ(store.GetInt("total_hint"), 4);
  // One report came from Open and one from the failed commit; only the commit counts as a failed
  // write.
  EXPECT_EQ(reports_.size(), 2u);
  EXPECT_EQ(store.failed_writes(), 1);
}

// Environment variables belong to the whole process, so both are saved before each test and put
// back afterwards; otherwise later tests would run with a changed home.
class DefaultDirectoryTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
      const char* value = std::getenv(name);
      // Keeps an unset variable (nullopt) apart from one set to an empty string, so that TearDown
      // restores exactly what was there. The value is copied because the pointer from getenv may
      // not survive a later setenv.
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) Set(name.c_str(), value ? value->c_str() : nullptr);
  }
  // A null value removes the variable, which setenv cannot do.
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
  // A relative, empty or unset XDG_DATA_HOME falls back to .local/share under HOME. With neither
  // variable set the result is an empty path.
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
