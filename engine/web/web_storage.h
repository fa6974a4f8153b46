#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace engine::web {

// The statistics' folder kept in the browser's IndexedDB. The store writes
// its file whole and renames it into place in memory; each change is then
// copied to IndexedDB in one transaction, so a tab closed or killed at any
// moment leaves the old or the new statistics, never a part.
class WebStorage {
 public:
  using FailureReporter = std::function<void(const std::string& message)>;

  WebStorage() = default;
  WebStorage(const WebStorage&) = delete;
  WebStorage& operator=(const WebStorage&) = delete;
  ~WebStorage();

  // Mounts `folder` and fills it from IndexedDB; `done` runs when it is
  // filled (with false when IndexedDB could not be read: the folder then
  // starts empty and stays in memory only).
  static void Mount(const std::filesystem::path& folder, std::function<void(bool)> done);
  // Hears of every copy to IndexedDB that failed (the message names why).
  void set_failure_reporter(FailureReporter reporter) { reporter_ = std::move(reporter); }
  // Copies the folder to IndexedDB when the contents of `file` changed since
  // the last call (the first call only takes note of them).
  void SaveIfChanged(const std::filesystem::path& file);

  // The browser's answer to a copy (called from the page's script).
  void Saved(bool ok, const std::string& error) const;

 private:
  std::string last_;
  bool known_ = false;
  FailureReporter reporter_;
};

}  // namespace engine::web
