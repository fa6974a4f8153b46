#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace engine {

// The persistent store of integers by key. A key never written reads as 0.
// Every write goes to disk at once and atomically: the new contents are
// written to a temporary file, flushed to the disk and renamed over the old
// file, so a crash or a power cut leaves either the old or the new store.
class SettingsStore {
 public:
  using Reporter = std::function<void(const std::string& message)>;

  // Opens the store kept in `directory` (the file is `directory`/store.json;
  // the directory is created when missing). A file that cannot be read or is
  // not a valid store is moved aside to a name beside it (reported through
  // `report`, which names both files) and the store starts empty. Without a
  // reporter, reports go to stderr.
  void Open(const std::filesystem::path& directory, Reporter report);
  // A store that keeps its values in memory only (tests, or no data directory).
  void OpenInMemory();

  int GetInt(const std::string& key) const;
  // Keeps the value and writes the store. A failed write is reported, keeps
  // the file as it was, and returns false; the value stays in memory.
  bool SetInt(const std::string& key, int value);
  bool HasKey(const std::string& key) const;

  // Called after every SetInt (for the event log).
  void SetWriteObserver(std::function<void(const std::string& key, int value)> observer);

  const std::filesystem::path& file_path() const { return file_path_; }

  // $XDG_DATA_HOME/tuvrel when XDG_DATA_HOME is an absolute path, else
  // $HOME/.local/share/tuvrel; empty when HOME is not set either.
  static std::filesystem::path DefaultDirectory();

  // For tests only: when set, called while a write has put only the first
  // part of the new contents into the temporary file (already flushed to
  // it), so a test can end the process there like a crash would.
  using WriteHook = void (*)(const std::filesystem::path& temp_file);
  static inline WriteHook write_hook_for_tests = nullptr;

 private:
  void Load();
  void MoveAside(const std::string& fault);
  bool WriteFile();
  void Report(const std::string& message) const;

  std::map<std::string, int> values_;
  std::filesystem::path file_path_;
  bool in_memory_ = true;
  Reporter report_;
  std::function<void(const std::string&, int)> observer_;
};

}  // namespace engine
