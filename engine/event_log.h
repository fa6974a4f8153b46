#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// The event log of `--events FILE`: one JSON object per line, each with
// "frame", "time" and "type" and the fields of its type.
class EventLog {
 public:
  EventLog() = default;
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;
  ~EventLog();

  // Starts a new log in `path` (truncating it). On failure returns false and
  // sets `error` to a message that names the path.
  bool Open(const std::string& path, std::string* error);
  bool IsOpen() const { return file_ != nullptr; }
  // Closes the log; false, with `error` naming the file and the reason,
  // when any line could not be written (a full disk).
  bool Close(std::string* error = nullptr);

  // The frame and game time written into every following event.
  void SetClock(long long frame, double time);

  // Writes {"frame", "time", "type", ...fields} as one line. `fields` must be
  // an object (or null); a field named "frame", "time" or "type" is left out,
  // and any other value is written whole under "value". Does nothing while no
  // log is open.
  void Emit(std::string_view type, const nlohmann::json& fields = nullptr);

  // Pushes what was written to the file (the world calls it once a frame);
  // afterwards a reader sees every line, even if the game crashes.
  void Flush();

 private:
  std::FILE* file_ = nullptr;
  std::string path_;
  // The first write error, kept until Close reports it.
  int write_error_ = 0;
  long long frame_ = 0;
  double time_ = 0.0;
};

}  // namespace engine
