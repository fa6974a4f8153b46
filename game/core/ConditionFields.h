#pragma once

#include <string>

#include <nlohmann/json.hpp>

// The fields of Condition by name, for the developer options and the scene
// dump.
namespace ConditionFields {

// Sets the field `name` from `value` ("7", "true", "EN"...). False with
// `error` set for an unknown field or a value of the wrong kind.
bool Set(const std::string& name, const std::string& value, std::string* error);

// Every field but the genome store.
nlohmann::json ToJson();

}  // namespace ConditionFields
