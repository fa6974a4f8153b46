/*
 * Reads typed fields from parsed JSON and turns each mismatch into a JsonError that names the file
 * and the place. A Field overload looks up its key with Find or FindArray, converts the value and
 * only then assigns `out`; an absent key leaves `out` as it was, so the caller's defaults survive.
 * `path_` holds the place of the object being read, and Fail puts it before the key. Each
 * PushIndex needs its Pop, or later messages name a wrong place.
 */
#include "engine/json_reader.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

using nlohmann::json;

std::string TypeName(const json& value) {
  switch (value.type()) {
    case json::value_t::null:
      return "null";
    case json::value_t::boolean:
      return "a boolean";
    // The parser stores integers without a minus sign as unsigned and the others as signed; the
    // message makes no difference between them.
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
      return "an integer";
    case json::value_t::number_float:
      return "a floating-point number";
    case json::value_t::string:
      return "a string";
    case json::value_t::array:
      return "an array";
    case json::value_t::object:
      return "an object";
    default:
      return "an unknown value";
  }
}

// nlohmann prefixes its messages with "[json.exception.parse_error.101] ".
std::string_view WithoutExceptionTag(std::string_view what) {
  if (!what.empty() && what.front() == '[') {
    std::size_t end = what.find("] ");
    // The result is a view into `what`, so it must be copied while the exception lives, as Parse
    // does.
    if (end != std::string_view::npos) return what.substr(end + 2);
  }
  return what;
}

int ToInt(const JsonReader& reader, std::string_view key, const json& value) {
  // 3.0 is a floating-point number to the parser and is refused here, not rounded.
  if (!value.is_number_integer()) reader.Fail(key, "expected an integer, found " + TypeName(value));
  // Unsigned values are compared as unsigned: 18446744073709551615 read as a signed 64-bit number
  // would become -1 and pass the range test.
  bool in_range = value.is_number_unsigned()
                      ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX)
                      : value.get<std::int64_t>() >= INT_MIN && value.get<std::int64_t>() <= INT_MAX;
  if (!in_range) {
    reader.Fail(key, "expected an integer from " + std::to_string(INT_MIN) + " to " +
                         std::to_string(INT_MAX) + ", found " + value.dump());
  }
  return value.get<int>();
}

float ToFloat(const JsonReader& reader, std::string_view key, const json& value) {
  if (!value.is_number()) reader.Fail(key, "expected a number, found " + TypeName(value));
  double number = value.get<double>();
  // Written as a negated <= so that NaN, for which every such comparison is false, fails too. 1e39
  // fails as well, as FLT_MAX is about 3.4e38.
  if (!(std::fabs(number) <= FLT_MAX)) {
    reader.Fail(key, "expected a number within the range of float, found " + value.dump());
  }
  return static_cast<float>(number);
}

bool ToBool(const JsonReader& reader, std::string_view key, const json& value) {
  if (!value.is_boolean()) reader.Fail(key, "expected a boolean, found " + TypeName(value));
  return value.get<bool>();
}

template <class T>
void ReadArray(const JsonReader& reader, const char* key, const json& array, std::vector<T>& out,
               T (*convert)(const JsonReader&, std::string_view, const json&)) {
  // Collected apart, so that a bad element throws before `out` changes. On success the former
  // contents are replaced, and an empty array empties `out`.
  std::vector<T> values;
  values.reserve(array.size());
  for (std::size_t i = 0; i < array.size(); ++i) {
    // The index becomes part of the key, so that a message can name one element, such as
    // "sizes[2]".
    values.push_back(convert(reader, std::string(key) + "[" + std::to_string(i) + "]", array[i]));
  }
  out = std::move(values);
}

}  // namespace

JsonReader::JsonReader(std::string file_name) : file_name_(std::move(file_name)) {}

json JsonReader::Parse(std::string_view text) const {
  try {
    return json::parse(text);
  } catch (const json::exception& e) {
    throw JsonError(file_name_ + ": not valid JSON: " + std::string(WithoutExceptionTag(e.what())));
  }
}

void JsonReader::RequireObject(const json& value) const {
  // The empty key makes the message name the object's own path, or the file alone at the top
  // level.
  if (!value.is_object()) Fail("", "expected an object, found " + TypeName(value));
}

void JsonReader::Field(const json& obj, const char* key, int& out) {
  if (const json* value = Find(obj, key)) out = ToInt(*this, key, *value);
}

void JsonReader::Field(const json& obj, const char* key, float& out) {
  if (const json* value = Find(obj, key)) out = ToFloat(*this, key, *value);
}

void JsonReader::Field(const json& obj, const char* key, bool& out) {
  if (const json* value = Find(obj, key)) out = ToBool(*this, key, *value);
}

void JsonReader::Field(const json& obj, const char* key, std::string& out) {
  const json* value = Find(obj, key);
  if (!value) return;
  if (!value->is_string()) Fail(key, "expected a string, found " + TypeName(*value));
  out = value->get<std::string>();
}

void JsonReader::Field(const json& obj, const char* key, std::vector<int>& out) {
  if (const json* array = FindArray(obj, key)) ReadArray(*this, key, *array, out, ToInt);
}

void JsonReader::Field(const json& obj, const char* key, std::vector<float>& out) {
  if (const json* array = FindArray(obj, key)) ReadArray(*this, key, *array, out, ToFloat);
}

void JsonReader::Field(const json& obj, const char* key, std::vector<bool>& out) {
  if (const json* array = FindArray(obj, key)) ReadArray(*this, key, *array, out, ToBool);
}

// With "levels[2]" in `path_` and the key "size" this gives "levels[2].size". An empty key adds no
// dot, and with nothing in either the result is empty.
std::string JsonReader::PathOf(std::string_view key) const {
  std::string path;
  for (const std::string& part : path_) {
    if (!path.empty()) path += '.';
    path += part;
  }
  if (!key.empty()) {
    if (!path.empty()) path += '.';
    path += key;
  }
  return path;
}

// Never returns. The checks in this file rely on the throw and go on to use the value without an
// else.
void JsonReader::Fail(std::string_view key, std::string_view message) const {
  std::string path = PathOf(key);
  std::string text = file_name_ + ": ";
  if (!path.empty()) text += path + ": ";
  text += message;
  throw JsonError(text);
}

const json* JsonReader::Find(const json& obj, const char* key) const {
  RequireObject(obj);
  auto it = obj.find(key);
  // The pointer leads into `obj` and holds only while that stays alive and unchanged. A key whose
  // value is null counts as present, so it fails the type check that follows instead of leaving
  // the default.
  return it == obj.end() ? nullptr : &*it;
}

const json* JsonReader::FindArray(const json& obj, const char* key) {
  const json* value = Find(obj, key);
  // An absent key passes as a null pointer and is no error; only a present value of another type
  // fails.
  if (value && !value->is_array()) Fail(key, "expected an array, found " + TypeName(*value));
  return value;
}

void JsonReader::PushIndex(const char* key, std::size_t index) {
  // Key and index form one part, so that PathOf sets no dot between them and a single Pop removes
  // both.
  path_.push_back(std::string(key) + "[" + std::to_string(index) + "]");
}

void JsonReader::Pop() {
  if (!path_.empty()) path_.pop_back();
}

}  // namespace engine
