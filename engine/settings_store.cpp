/*
 * Keeps integer settings in a map for reading and merges changes into a JSON file that other
 * processes may also be writing. SetInt and AddInt update values_ at once and note the same change
 * in pending_; Commit replays pending_ over a fresh read of the file and then adopts the merged
 * result as values_. Open and Commit both resolve symbolic links first, so the lock, temporary and
 * set-aside files sit beside the real file. Load and Commit share ReadRegular, Parse and
 * MoveAside, so a damaged file is handled alike at start and later.
 */
#include "engine/settings_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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

// The name inside the store's directory. Lock, temporary and set-aside names come from the
// resolved target instead: a link to s.json is locked through s.json.lock.
constexpr const char* kFileName = "store.json";
// A store holds a few dozen keys; anything this large is not one of ours.
constexpr std::size_t kMaxFileSize = 1 << 20;
// A game holds the lock for one small write; waiting longer means the
// holder is stuck, and the frame should not wait for it.
constexpr int kLockWaitMs = 2000;

std::string ErrnoText(int error) {
  // The return type copies the text, since a later strerror call may overwrite the buffer it
  // points to.
  return std::strerror(error);
}

// nlohmann prefixes its messages with "[json.exception.parse_error.101] ".
std::string_view WithoutExceptionTag(std::string_view what) {
  if (!what.empty() && what.front() == '[') {
    std::size_t end = what.find("] ");
    // Skips the bracket and the space, so "[x.101] bad value" becomes "bad value". The result is a
    // view into `what` and must not outlive it.
    if (end != std::string_view::npos) return what.substr(end + 2);
  }
  return what;
}

std::string Timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  // Eight digits, a dash and six digits in local time, 15 characters in all, with nothing that
  // would be awkward in a file name.
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

bool PathTaken(const fs::path& path) {
  std::error_code ec;
  // Looks at the link itself, so a dangling link counts as taken too; a rename onto it would
  // replace it.
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

// Callers add in long long, so the sum cannot overflow int before it is limited: 3 - 5 = -2 gives
// 0, and 2147483647 + 1 gives 2147483647.
int Clamp(long long value) {
  return static_cast<int>(std::clamp<long long>(value, 0, INT_MAX));
}

// The file a chain of symbolic links ends at (the path itself when it is
// not a link). A loop ends after a few dozen hops; opening it then fails.
fs::path ResolveLinks(fs::path path) {
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    // A path that does not exist is not a link either, so a dangling link resolves to its missing
    // target, and the first commit creates the file there.
    if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
    fs::path next = fs::read_symlink(path, ec);
    if (ec) return path;
    // A relative link counts from the folder that holds it, not from the working directory:
    // /data/store.json pointing to ../shared/s.json gives /data/../shared/s.json.
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return path;
}

// A missing file is the normal state of a new store, so it is kept apart from a fault, which makes
// callers move the file aside.
enum class ReadResult { kMissing, kRead, kFault };

// Reads a regular file whole. Opening does not block (a FIFO named like the
// store must not stop the game), and anything but a regular file is a fault.
ReadResult ReadRegular(const fs::path& path, std::string& text, std::string& fault) {
  // Appends to `text`, so callers pass an empty string. `fault` is set only when the result is
  // kFault.
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    int error = errno;
    if (error == ENOENT) return ReadResult::kMissing;
    fault = "cannot be read (" + ErrnoText(error) + ")";
    return ReadResult::kFault;
  }
  struct stat info {};
  // A directory can be opened for reading too, so the type is checked on the open descriptor,
  // which also rules out a swap between check and read.
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    fault = "cannot be read (it is not a regular file)";
    return ReadResult::kFault;
  }
  if (static_cast<std::size_t>(info.st_size) > kMaxFileSize) {
    close(fd);
    fault = "is too large to be a store (" + std::to_string(info.st_size) + " bytes)";
    return ReadResult::kFault;
  }
  char buffer[4096];
  for (;;) {
    ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      int error = errno;
      close(fd);
      fault = "cannot be read (" + ErrnoText(error) + ")";
      return ReadResult::kFault;
    }
    if (got == 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
    // Checked again while reading, because the file may grow after fstat reported its size.
    if (text.size() > kMaxFileSize) {
      close(fd);
      fault = "is too large to be a store";
      return ReadResult::kFault;
    }
  }
  close(fd);
  return ReadResult::kRead;
}

}  // namespace

// An exclusive flock on "<store>.lock" for as long as it lives. Every
// process sharing the store takes it around each read-modify-write.
class SettingsStore::Lock {
 public:
  // The lock needs a file of its own because each commit renames a new file over the store; a lock
  // on the store would stay with the replaced one.
  explicit Lock(const fs::path& target) : path_(target.string() + ".lock") {
    fd_ = open(path_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd_ < 0) {
      failure_ = "cannot create the lock file " + path_ + " (" + ErrnoText(errno) + ")";
      return;
    }
    // Tries without blocking about once a millisecond, so a stuck holder costs roughly two seconds
    // rather than hanging the frame. An interrupted call counts as a try as well.
    for (int waited = 0; flock(fd_, LOCK_EX | LOCK_NB) != 0; ++waited) {
      int error = errno;
      if ((error != EWOULDBLOCK && error != EINTR) || waited >= kLockWaitMs) {
        failure_ =
            "cannot lock " + path_ + " (" +
            (error == EWOULDBLOCK ? std::string("another game holds it") : ErrnoText(error)) + ")";
        close(fd_);
        fd_ = -1;
        return;
      }
      usleep(1000);
    }
  }
  ~Lock() {
    // The lock file stays on disk. Deleting it would let one process lock the old file while
    // another creates and locks a new one.
    if (fd_ >= 0) close(fd_);  // closing releases the lock
  }
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;

  bool held() const { return fd_ >= 0; }
  const std::string& failure() const { return failure_; }

 private:
  std::string path_;
  int fd_ = -1;
  std::string failure_;
};

SettingsStore::~SettingsStore() {
  // An exception leaving a destructor would end the program, so it stops here.
  try {
    Commit();
  } catch (...) {
    // Nothing more can be done for the store at exit.
  }
}

bool SettingsStore::Parse(const std::string& text, std::map<std::string, int>& values,
                          std::string& fault, const std::set<std::string>& count_keys) {
  nlohmann::json root;
  try {
    // Empty text is a syntax error as well, so a store file of zero bytes counts as damaged.
    root = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    // Syntax errors, and numbers too large for any type ("1E400").
    fault = "is not valid JSON (" + std::string(WithoutExceptionTag(e.what())) + ")";
    return false;
  }
  if (!root.is_object()) {
    fault = "is not a JSON object";
    return false;
  }
  std::map<std::string, int> read;
  for (const auto& [key, value] : root.items()) {
    // Numbers written with a fraction, such as 1.0, are parsed as floating point and refused here.
    if (!value.is_number_integer()) {
      fault = "holds a value that is not an integer under \"" + key + "\"";
      return false;
    }
    // The parser stores non-negative integers as unsigned and negative ones as signed, so each is
    // compared in its own type: 2147483648 is refused, -2147483648 is accepted.
    if (value.is_number_unsigned()
            ? value.get<std::uint64_t>() > INT_MAX
            : value.get<std::int64_t>() > INT_MAX || value.get<std::int64_t>() < INT_MIN) {
      fault = "holds a value out of the integer range under \"" + key + "\"";
      return false;
    }
    if (!value.is_number_unsigned() && value.get<std::int64_t>() < 0 && count_keys.count(key)) {
      fault = "holds a negative count under \"" + key + "\"";
      return false;
    }
    read[key] = value.get<int>();
  }
  // Handed over only once every entry has passed, so a failed parse leaves the caller's map
  // untouched.
  values = std::move(read);
  return true;
}

void SettingsStore::Open(const fs::path& directory, Reporter report) {
  report_ = std::move(report);
  // Reopening drops changes not yet committed. The count keys and the write observer stay, which
  // is why SetCountKeys can come before Open.
  values_.clear();
  pending_.clear();
  has_new_changes_ = false;
  in_memory_ = false;
  failed_writes_ = 0;
  found_damaged_ = false;
  file_path_ = directory / kFileName;
  std::error_code ec;
  fs::create_directories(directory, ec);
  if (ec) {
    Report("Cannot create the settings directory " + directory.string() + ": " + ec.message());
    return;
  }
  // The lock taken on this target lasts until Open returns, so cleaning up, loading and moving a
  // damaged file aside all happen under it.
  const fs::path target = ResolveLinks(file_path_);
  Lock lock(target);
  // Without the lock a writer may be half-way: its temporary file stays.
  if (lock.held()) RemoveStaleTemporaries(target);
  Load(target);
}

void SettingsStore::OpenInMemory() {
  values_.clear();
  pending_.clear();
  has_new_changes_ = false;
  in_memory_ = true;
  failed_writes_ = 0;
  found_damaged_ = false;
  file_path_.clear();
}

void SettingsStore::Load(const fs::path& target) {
  std::string text;
  std::string fault;
  switch (ReadRegular(target, text, fault)) {
    case ReadResult::kMissing:
      return;  // a fresh install
    case ReadResult::kRead:
      // On failure values_ is still empty from Open, which is what starting with an empty store
      // relies on.
      if (Parse(text, values_, fault, count_keys_)) return;
      break;
    case ReadResult::kFault:
      break;
  }
  MoveAside(target, fault);
}

void SettingsStore::MoveAside(const fs::path& target, const std::string& fault) {
  found_damaged_ = true;
  const std::string base = target.string() + ".corrupt-" + Timestamp();
  fs::path aside = base;
  // A second damaged file within the same second gets "-2", the next "-3", so an earlier copy is
  // not overwritten.
  for (int n = 2; PathTaken(aside); ++n) aside = base + "-" + std::to_string(n);
  std::string message = "Settings store " + target.string() + " " + fault;
  std::error_code ec;
  fs::rename(target, aside, ec);
  if (ec) {
    Report(message + "; cannot move it to " + aside.string() + " (" + ec.message() +
           "); starting with an empty store");
  } else {
    Report(message + "; moved it to " + aside.string() + " and started with an empty store");
  }
}

// Call only with the lock held: writers create their temporaries under it, so one found now
// belongs to a writer that is gone.
void SettingsStore::RemoveStaleTemporaries(const fs::path& target) {
  fs::path directory = target.parent_path();
  if (directory.empty()) directory = ".";
  const std::string prefix = target.filename().string() + ".tmp-";
  std::error_code ec;
  for (auto it = fs::directory_iterator(directory, ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.rfind(prefix, 0) != 0) continue;
    std::error_code type_ec;
    if (!it->is_regular_file(type_ec)) continue;
    std::error_code remove_ec;
    fs::remove(it->path(), remove_ec);
  }
}

int SettingsStore::GetInt(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? 0 : it->second;
}

bool SettingsStore::HasKey(const std::string& key) const {
  return values_.count(key) != 0;
}

void SettingsStore::SetInt(const std::string& key, int value) {
  values_[key] = value;
  // Replaces the whole pending change, dropping earlier additions: add 3, set 10, add 2 leaves
  // set_to 10 and add 2, and 12 is written whatever the file holds.
  pending_[key] = Change{value, 0};
  has_new_changes_ = true;
  if (observer_) observer_(key, value);
}

int SettingsStore::AddInt(const std::string& key, int delta) {
  int& value = values_[key];
  value = Clamp(static_cast<long long>(value) + delta);
  // Only the difference is noted, so Commit can apply it to a newer stored value. With 5 in memory
  // and 9 in the file, adding 1 returns 6 now, but the commit writes 10 and GetInt then reads 10.
  pending_[key].add += delta;
  has_new_changes_ = true;
  if (observer_) observer_(key, value);
  return value;
}

void SettingsStore::SetWriteObserver(std::function<void(const std::string&, int)> observer) {
  observer_ = std::move(observer);
}

bool SettingsStore::Commit() {
  if (in_memory_) {
    pending_.clear();
    has_new_changes_ = false;
    return true;
  }
  // After a failed commit the changes are still pending but not new, so this returns false without
  // trying again. Otherwise a full disk would cost a write and a report every frame.
  if (!has_new_changes_) return pending_.empty();
  has_new_changes_ = false;
  // The lock below is held until return, so no other game can write between the read, the merge
  // and the rename.
  const fs::path target = ResolveLinks(file_path_);
  Lock lock(target);
  if (!lock.held()) {
    return Fail("Cannot write the settings store " + file_path_.string() + ": " + lock.failure() +
                "; it keeps its old contents");
  }
  // What the other games sharing the store have written meanwhile.
  std::map<std::string, int> values;
  std::string text;
  std::string fault;
  switch (ReadRegular(target, text, fault)) {
    case ReadResult::kMissing:
      break;
    case ReadResult::kRead:
      if (!Parse(text, values, fault, count_keys_)) MoveAside(target, fault);
      break;
    case ReadResult::kFault:
      MoveAside(target, fault);
      break;
  }
  for (const auto& [key, change] : pending_) {
    auto it = values.find(key);
    // A plain set is written as it is and may be negative; once an addition follows, the sum is
    // kept within the range of a count.
    if (change.set_to && change.add == 0) {
      values[key] = *change.set_to;
      continue;
    }
    long long base = change.set_to ? *change.set_to : (it == values.end() ? 0 : it->second);
    values[key] = Clamp(base + change.add);
  }
  // On failure pending_ and values_ are left alone, so the changes can be merged again later.
  if (!WriteFile(target, values)) return false;
  pending_.clear();
  // Also brings in keys and values that other games have written since the last read.
  values_ = std::move(values);
  return true;
}

bool SettingsStore::WriteFile(const fs::path& target, const std::map<std::string, int>& values) {
  // Invalid UTF-8 in a key is replaced instead of making dump throw.
  const std::string contents =
      nlohmann::json(values).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  fs::path directory = target.parent_path();
  if (directory.empty()) directory = ".";
  const std::string failed = "Cannot write the settings store " + file_path_.string();

  // Created in the target's own folder because a rename is atomic only within one file system.
  // mkstemp fills in the X's, so it needs a writable, terminated buffer.
  std::string name = target.string() + ".tmp-XXXXXX";
  std::vector<char> temp(name.begin(), name.end());
  temp.push_back('\0');
  int fd = mkstemp(temp.data());
  if (fd < 0) {
    int error = errno;
    return Fail(failed + ": cannot create a temporary file in " + directory.string() + " (" +
                ErrnoText(error) + "); it keeps its old contents");
  }
  const fs::path temp_path = temp.data();
  // Takes the error number as an argument because unlink may change errno.
  auto give_up = [&](const std::string& what, int error) {
    unlink(temp_path.c_str());
    return Fail(failed + ": " + what + " (" + ErrnoText(error) + "); it keeps its old contents");
  };
  std::FILE* file = fdopen(fd, "wb");
  if (!file) {
    int error = errno;
    // Once fdopen succeeds, fclose closes the descriptor; when it fails, that is still up to this
    // function.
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
  // The data must reach the disk before the rename, or a power cut could leave the store's name on
  // an incomplete file.
  ok = ok && put(contents.data() + half, contents.size() - half) && fsync(fileno(file)) == 0;
  // Saved before fclose can overwrite it, and used only when a step failed. A close error counts
  // only if nothing failed earlier, so the first cause is reported.
  int error = errno;
  if (std::fclose(file) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (!ok) return give_up("cannot write " + temp_path.string(), error);
  if (std::rename(temp_path.c_str(), target.c_str()) != 0) {
    error = errno;
    return give_up("cannot rename " + temp_path.string() + " to " + target.string(), error);
  }

  // The rename itself is only durable once the directory is on the disk.
  int dir_fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  bool synced = dir_fd >= 0 && fsync(dir_fd) == 0;
  error = errno;
  if (dir_fd >= 0) close(dir_fd);
  // Still a success, since the new file is in place. Returning false would keep pending_, and the
  // next commit would count its additions twice.
  if (!synced) {
    Report("Wrote the settings store " + file_path_.string() + " but cannot sync " +
           directory.string() + " (" + ErrnoText(error) + "); a power cut may lose the change");
  }
  return true;
}

// Always returns false, so a caller can count, report and leave in one statement.
bool SettingsStore::Fail(const std::string& message) {
  ++failed_writes_;
  Report(message);
  return false;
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
  // A relative path would depend on the working directory, so it is passed over in favour of HOME.
  if (data_home && *data_home && fs::path(data_home).is_absolute()) {
    return fs::path(data_home) / "tuvrel";
  }
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / ".local" / "share" / "tuvrel";
  return {};
}

}  // namespace engine
