#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// What went wrong reading a JSON file, with the file and the key path
// ("MapData/map00007: blocks[3].x: expected a number, found a string").
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Fills plain records by field name. Keys that match no field are ignored;
// a missing key leaves the field as it is; a value of the wrong type throws
// JsonError naming the file, the key path and the expected type.
//
// Int fields take JSON integers only (2.0 is a floating-point number and is
// refused like 1.5) within the range of int; float fields take any number
// within the range of float; bool fields take only true and false. An array
// field is replaced as a whole, and only when every element is right.
class JsonReader {
 public:
  explicit JsonReader(std::string file_name);

  // Parses `text`; text that is not JSON throws JsonError with the file name
  // and the place of the fault.
  nlohmann::json Parse(std::string_view text) const;

  // Throws unless `value` is an object; the message names the current key
  // path (the array element being read, or no path for the whole file).
  void RequireObject(const nlohmann::json& value) const;

  // `obj` must be an object (else JsonError, as RequireObject).
  void Field(const nlohmann::json& obj, const char* key, int& out);
  void Field(const nlohmann::json& obj, const char* key, float& out);
  void Field(const nlohmann::json& obj, const char* key, bool& out);
  void Field(const nlohmann::json& obj, const char* key, std::string& out);
  void Field(const nlohmann::json& obj, const char* key, std::vector<int>& out);
  void Field(const nlohmann::json& obj, const char* key, std::vector<float>& out);
  void Field(const nlohmann::json& obj, const char* key, std::vector<bool>& out);

  // An array of records: `read` fills one record from one element (which it
  // may check with RequireObject); the key path of errors inside it names
  // the element ("monsters[2].steps").
  template <class T>
  void Field(const nlohmann::json& obj, const char* key, std::vector<T>& out,
             void (*read)(JsonReader&, const nlohmann::json&, T&)) {
    const nlohmann::json* array = FindArray(obj, key);
    if (!array) return;
    out.clear();
    out.resize(array->size());
    for (std::size_t i = 0; i < array->size(); ++i) {
      PushIndex(key, i);
      try {
        read(*this, (*array)[i], out[i]);
      } catch (...) {
        Pop();
        throw;
      }
      Pop();
    }
  }

  const std::string& file_name() const { return file_name_; }
  // The current key path followed by `key`, as error messages write it.
  std::string PathOf(std::string_view key) const;
  // Throws JsonError "<file>: <path of key>: <message>" (without the path
  // part when the path is empty).
  [[noreturn]] void Fail(std::string_view key, std::string_view message) const;

 private:
  // The value under `key`, or null when the key is missing.
  const nlohmann::json* Find(const nlohmann::json& obj, const char* key) const;
  const nlohmann::json* FindArray(const nlohmann::json& obj, const char* key);
  void PushIndex(const char* key, std::size_t index);
  void Pop();

  std::string file_name_;
  std::vector<std::string> path_;
};

}  // namespace engine
