/*
 * Writes events to a file as lines of JSON, stamped with the values SetClock last set. Emit turns
 * its fields into a JSON object and passes it to EmitJson, which builds and writes the line. A
 * failed write is not reported at once: the first error stays in `write_error_` until Close
 * returns it.
 */
#include "engine/event_log.h"

#include <cerrno>
#include <cstring>

#include <nlohmann/json.hpp>

namespace engine {

EventLog::~EventLog() {
  // An error found here is lost; call Close beforehand to learn of it.
  Close();
}

bool EventLog::Open(const std::string& path, std::string* error) {
  Close();
  file_ = std::fopen(path.c_str(), "w");
  path_ = path;
  write_error_ = 0;
  if (!file_) {
    // Taken before the message is built, since the calls in between may change errno.
    int reason = errno;
    if (error) *error = "Cannot open the event log " + path + ": " + std::strerror(reason);
    return false;
  }
  return true;
}

bool EventLog::Close(std::string* error) {
  if (!file_) return true;
  // fclose writes out what is still buffered, so it may be the first call to fail.
  if (std::fclose(file_) != 0 && write_error_ == 0) write_error_ = errno;
  file_ = nullptr;
  if (write_error_ == 0) return true;
  if (error) *error = "Cannot write the event log " + path_ + ": " + std::strerror(write_error_);
  return false;
}

void EventLog::SetClock(long long frame, double time) {
  frame_ = frame;
  time_ = time;
}

namespace {

nlohmann::json ToJson(const EventValue& value) {
  return std::visit([](const auto& v) { return nlohmann::json(v); }, value.stored());
}

}  // namespace

void EventLog::Emit(std::string_view type, const EventFields& fields) {
  if (!file_) return;
  // The members of a JSON object, as the line has always been written.
  nlohmann::json object = nlohmann::json::object();
  for (const auto& [key, value] : fields) object.emplace(key, ToJson(value));
  EmitJson(type, object);
}

void EventLog::EmitJson(std::string_view type, const nlohmann::json& fields) {
  if (!file_) return;
  // Ordered, so that every line starts with frame, time and type.
  nlohmann::ordered_json line;
  line["frame"] = frame_;
  line["time"] = time_;
  line["type"] = type;
  if (fields.is_object()) {
    // emplace leaves a key that is already there, so the three members set above win over fields
    // of the same name.
    for (const auto& [key, value] : fields.items()) line.emplace(key, value);
  } else if (!fields.is_null()) {
    line["value"] = fields;
  }
  // The replace handler writes U+FFFD for invalid UTF-8, where the default one would throw.
  std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  text += '\n';
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() && write_error_ == 0)
    write_error_ = errno;
}

void EventLog::Flush() {
  if (file_ && std::fflush(file_) != 0 && write_error_ == 0) write_error_ = errno;
}

}  // namespace engine
