#include "engine/settings_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr const char* kFileName = "store.json";

std::string ErrnoText(int error) { return std::strerror(error); }

// nlohmann prefixes its messages with "[json.exception.parse_error.101] ".
std::string_view WithoutExceptionTag(std::string_view what) {
  if (!what.empty() && what.front() == '[') {
    std::size_t end = what.find("] ");
    if (end != std::string_view::npos) return what.substr(end + 2);
  }
  return what;
}

std::string Timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

bool PathTaken(const fs::path& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

// Reads the whole file; on failure returns false with the reason in `fault`.
bool ReadWhole(const fs::path& path, std::string& text, std::string& fault) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    int error = errno;
    fault = "cannot be read (" + ErrnoText(error) + ")";
    return false;
  }
  char buffer[4096];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
  bool failed = std::ferror(file);
  int error = errno;
  std::fclose(file);
  if (failed) {
    fault = "cannot be read (" + ErrnoText(error) + ")";
    return false;
  }
  return true;
}

// Parses a store file into `values`; on failure returns false with the reason.
bool ParseStore(const std::string& text, std::map<std::string, int>& values, std::string& fault) {
  nlohmann::json root;
  try {
    root = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    fault = "is not valid JSON (" + std::string(WithoutExceptionTag(e.what())) + ")";
    return false;
  }
  if (!root.is_object()) {
    fault = "is not a JSON object";
    return false;
  }
  for (const auto& [key, value] : root.items()) {
    if (!value.is_number_integer()) {
      fault = "holds a value that is not an integer under \"" + key + "\"";
      return false;
    }
    bool in_range = value.is_number_unsigned()
                        ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX)
                        : value.get<std::int64_t>() >= INT_MIN && value.get<std::int64_t>() <= INT_MAX;
    if (!in_range) {
      fault = "holds a value out of the integer range under \"" + key + "\"";
      return false;
    }
    values[key] = value.get<int>();
  }
  return true;
}

}  // namespace

void SettingsStore::Open(const fs::path& directory, Reporter report) {
  report_ = std::move(report);
  values_.clear();
  in_memory_ = false;
  file_path_ = directory / kFileName;
  std::error_code ec;
  fs::create_directories(directory, ec);
  if (ec) {
    Report("Cannot create the settings directory " + directory.string() + ": " + ec.message());
    return;
  }
  Load();
}

void SettingsStore::OpenInMemory() {
  values_.clear();
  in_memory_ = true;
  file_path_.clear();
}

void SettingsStore::Load() {
  if (!PathTaken(file_path_)) return;  // a fresh install
  std::string text;
  std::string fault;
  std::map<std::string, int> values;
  if (ReadWhole(file_path_, text, fault) && ParseStore(text, values, fault)) {
    values_ = std::move(values);
    return;
  }
  MoveAside(fault);
}

void SettingsStore::MoveAside(const std::string& fault) {
  const std::string base = file_path_.string() + ".corrupt-" + Timestamp();
  fs::path aside = base;
  for (int n = 2; PathTaken(aside); ++n) aside = base + "-" + std::to_string(n);
  std::string message = "Settings store " + file_path_.string() + " " + fault;
  std::error_code ec;
  fs::rename(file_path_, aside, ec);
  if (ec) {
    Report(message + "; cannot move it to " + aside.string() + " (" + ec.message() +
           "); starting with an empty store");
  } else {
    Report(message + "; moved it to " + aside.string() + " and started with an empty store");
  }
}

int SettingsStore::GetInt(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? 0 : it->second;
}

bool SettingsStore::SetInt(const std::string& key, int value) {
  values_[key] = value;
  bool written = in_memory_ || WriteFile();
  if (observer_) observer_(key, value);
  return written;
}

bool SettingsStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }

void SettingsStore::SetWriteObserver(std::function<void(const std::string&, int)> observer) {
  observer_ = std::move(observer);
}

bool SettingsStore::WriteFile() {
  const std::string contents =
      nlohmann::json(values_).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  fs::path directory = file_path_.parent_path();
  if (directory.empty()) directory = ".";
  const std::string failed = "Cannot write the settings store " + file_path_.string();

  std::string name = file_path_.string() + ".tmp-XXXXXX";
  std::vector<char> temp(name.begin(), name.end());
  temp.push_back('\0');
  int fd = mkstemp(temp.data());
  if (fd < 0) {
    int error = errno;
    Report(failed + ": cannot create a temporary file in " + directory.string() + " (" +
           ErrnoText(error) + "); it keeps its old contents");
    return false;
  }
  const fs::path temp_path = temp.data();
  auto give_up = [&](const std::string& what, int error) {
    unlink(temp_path.c_str());
    Report(failed + ": " + what + " (" + ErrnoText(error) + "); it keeps its old contents");
    return false;
  };
  std::FILE* file = fdopen(fd, "wb");
  if (!file) {
    int error = errno;
    close(fd);
    return give_up("cannot open " + temp_path.string(), error);
  }
  auto put = [file](const char* data, std::size_t size) {
    return std::fwrite(data, 1, size, file) == size && std::fflush(file) == 0;
  };

  // Written in two parts so that tests can stop the process half-way.
  const std::size_t half = contents.size() / 2;
  bool ok = put(contents.data(), half);
  if (ok && write_hook_for_tests) write_hook_for_tests(temp_path);
  ok = ok && put(contents.data() + half, contents.size() - half) && fsync(fileno(file)) == 0;
  int error = errno;
  if (std::fclose(file) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (!ok) return give_up("cannot write " + temp_path.string(), error);
  if (std::rename(temp_path.c_str(), file_path_.c_str()) != 0) {
    error = errno;
    return give_up("cannot rename " + temp_path.string() + " to it", error);
  }

  // The rename itself is only durable once the directory is on the disk.
  int dir_fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  bool synced = dir_fd >= 0 && fsync(dir_fd) == 0;
  error = errno;
  if (dir_fd >= 0) close(dir_fd);
  if (!synced) {
    Report("Wrote the settings store " + file_path_.string() + " but cannot sync " +
           directory.string() + " (" + ErrnoText(error) + "); a power cut may lose the change");
    return false;
  }
  return true;
}

void SettingsStore::Report(const std::string& message) const {
  if (report_) {
    report_(message);
  } else {
    std::fprintf(stderr, "%s\n", message.c_str());
  }
}

fs::path SettingsStore::DefaultDirectory() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  if (data_home && *data_home && fs::path(data_home).is_absolute()) {
    return fs::path(data_home) / "tuvrel";
  }
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / ".local" / "share" / "tuvrel";
  return {};
}

}  // namespace engine
