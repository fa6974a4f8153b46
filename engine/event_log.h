#pragma once

#include <concepts>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// The value of one event field: nothing, a truth value, a whole number, a
// number or a text.
class EventValue {
 public:
  using Stored =
      std::variant<std::nullptr_t, bool, long long, unsigned long long, double, std::string>;

  EventValue(std::nullptr_t = nullptr) : value_(nullptr) {}
  EventValue(bool value) : value_(value) {}
  EventValue(int value) : value_(static_cast<long long>(value)) {}
  EventValue(long value) : value_(static_cast<long long>(value)) {}
  EventValue(long long value) : value_(value) {}
  EventValue(unsigned value) : value_(static_cast<unsigned long long>(value)) {}
  EventValue(unsigned long value) : value_(static_cast<unsigned long long>(value)) {}
  EventValue(unsigned long long value) : value_(value) {}
  EventValue(float value) : value_(static_cast<double>(value)) {}
  EventValue(double value) : value_(value) {}
  EventValue(const char* value) : value_(std::string(value)) {}
  EventValue(std::string_view value) : value_(std::string(value)) {}
  EventValue(std::string value) : value_(std::move(value)) {}

  const Stored& stored() const { return value_; }

 private:
  Stored value_;
};

// The fields of an event in the order written at the call: {{"depth", 3}, {"view", "left"}}.
using EventFields = std::vector<std::pair<std::string, EventValue>>;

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

  // Writes {"frame", "time", "type", ...fields} as one line, the fields in
  // the order of their names. A field named "frame", "time" or "type" is left
  // out; of two fields of one name the first is written. Does nothing while
  // no log is open.
  void Emit(std::string_view type, const EventFields& fields = {});
  // The same with fields made as a JSON value by the caller (who includes
  // the JSON library): an object gives its members; any other value but null
  // is written whole under "value".
  template <class Json>
  requires std::same_as<Json, nlohmann::json>
  void Emit(std::string_view type, const Json& fields) { EmitJson(type, fields); }

  // Pushes what was written to the file (the world calls it once a frame);
  // afterwards a reader sees every line, even if the game crashes.
  void Flush();

 private:
  void EmitJson(std::string_view type, const nlohmann::json& fields);

  std::FILE* file_ = nullptr;
  std::string path_;
  // The first write error, kept until Close reports it.
  int write_error_ = 0;
  long long frame_ = 0;
  double time_ = 0.0;
};

}  // namespace engine
