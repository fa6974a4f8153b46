#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace engine {

// The persistent store of integers by key (counts and settings). A key
// never written reads as 0.
//
// Changes are kept in memory until Commit (the frame loop commits once a
// frame), and every commit is one atomic read-modify-write under an
// exclusive lock on a lock file beside the store: the file as it is now is
// read, the changes are applied to it (an addition adds to what is stored,
// so two games sharing the data folder both count), and the result is
// written to a temporary file, flushed, renamed over the store and the
// folder flushed. A crash or a power cut leaves either the old or the new
// store, never a mix.
class SettingsStore {
 public:
  using Reporter = std::function<void(const std::string& message)>;

  SettingsStore() = default;
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;
  // Commits what is still pending.
  ~SettingsStore();

  // Opens the store kept in `directory` (the file is `directory`/store.json;
  // the directory is created when missing). A store.json that is a symbolic
  // link is read and written through: its target is updated in its own
  // folder. A file that cannot be read, is not a regular file, or is not a
  // valid store (not an object of 32-bit integers, or a negative count) is
  // moved aside to a name beside it (reported through `report`, which names
  // both files) and the store starts empty. Temporary files left by a
  // writer that was killed are removed. Without a reporter, reports go to
  // stderr.
  void Open(const std::filesystem::path& directory, Reporter report);
  // A store that keeps its values in memory only (tests, or no data directory).
  void OpenInMemory();
  // The keys that hold counts (before Open): a negative value under one of
  // them makes the file damaged.
  void SetCountKeys(std::set<std::string> keys) { count_keys_ = std::move(keys); }

  int GetInt(const std::string& key) const;
  bool HasKey(const std::string& key) const;
  // Sets a value; written at the next Commit.
  void SetInt(const std::string& key, int value);
  // Adds `delta` to a count, staying within 0 and 2147483647, and returns
  // the new value in memory; written at the next Commit, where it adds to
  // what the file holds by then.
  int AddInt(const std::string& key, int delta);

  // Writes the changes made since the last commit; true when there were
  // none or they are on the disk. A failed write is reported, leaves the
  // file as it was and keeps the changes for the next commit that has new
  // changes (so a disk that frees up again still gets them).
  bool Commit();

  // A write that failed after its commit, where the platform keeps the
  // store's folder beyond the file (the browser's copy of it): counted and
  // reported as a failed commit.
  void ReportFailedWrite(const std::string& message) { Fail(message); }
  // How many commits have failed since the store was opened.
  int failed_writes() const { return failed_writes_; }
  // Whether Open found a damaged file and moved it aside.
  bool found_damaged() const { return found_damaged_; }

  // Called after every SetInt and AddInt with the new value (for the event log).
  void SetWriteObserver(std::function<void(const std::string& key, int value)> observer);

  // The store's file (a symbolic link when the player made it one).
  const std::filesystem::path& file_path() const { return file_path_; }

  // $XDG_DATA_HOME/tuvrel when XDG_DATA_HOME is an absolute path, else
  // $HOME/.local/share/tuvrel; empty when HOME is not set either.
  static std::filesystem::path DefaultDirectory();

  // Reads the text of a store file into `values`; false with the reason in
  // `fault` ("is not valid JSON (...)") when it is not a valid store.
  static bool Parse(const std::string& text, std::map<std::string, int>& values, std::string& fault,
                    const std::set<std::string>& count_keys = {});

  // For tests only: when set, called while a write has put only the first
  // part of the new contents into the temporary file (already flushed to
  // it), so a test can end the process there like a crash would.
  using WriteHook = void (*)(const std::filesystem::path& temp_file);
  static inline WriteHook write_hook_for_tests = nullptr;

 private:
  // One key's change since the last commit: a value set, then an addition.
  struct Change {
    std::optional<int> set_to;
    long long add = 0;
  };
  class Lock;

  void Load(const std::filesystem::path& target);
  void MoveAside(const std::filesystem::path& target, const std::string& fault);
  void RemoveStaleTemporaries(const std::filesystem::path& target);
  bool WriteFile(const std::filesystem::path& target, const std::map<std::string, int>& values);
  bool Fail(const std::string& message);
  void Report(const std::string& message) const;

  std::map<std::string, int> values_;
  std::set<std::string> count_keys_;
  std::map<std::string, Change> pending_;
  bool has_new_changes_ = false;
  std::filesystem::path file_path_;
  bool in_memory_ = true;
  int failed_writes_ = 0;
  bool found_damaged_ = false;
  Reporter report_;
  std::function<void(const std::string&, int)> observer_;
};

}  // namespace engine
