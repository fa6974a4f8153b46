/*
 * Gives text access to the static members of Condition through one table that maps each name to a
 * setter, a getter and a phrase for the accepted values. Set looks the name up, lets the setter
 * parse and check the text, and builds the error from that phrase. ToJson walks the same table, so
 * a new entry is at once settable and dumped.
 */
#include "game/core/ConditionFields.h"

#include <charconv>
#include <functional>
#include <map>

#include "game/core/Condition.h"

namespace ConditionFields {

namespace {

bool ParseInt(const std::string& text, int& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // The whole text has to be used up: "7x" yields 7 but stops before the x, so it is refused.
  return !text.empty() && ec == std::errc() && ptr == end;
}

bool ParseBool(const std::string& text, bool& out) {
  if (text == "true" || text == "1") {
    out = true;
  } else if (text == "false" || text == "0") {
    out = false;
  } else {
    return false;
  }
  return true;
}

bool ParseLang(const std::string& text, GameDefine::LANG& out) {
  for (int i = 0; i <= static_cast<int>(GameDefine::LANG::NOT_DECIDE); ++i) {
    auto lang = static_cast<GameDefine::LANG>(i);
    // Takes the exact code or the enum number, so "en" and "1" both give EN. The loop bound relies
    // on NOT_DECIDE being the last value.
    if (text == GameDefine::LangCode(lang) || text == std::to_string(i)) {
      out = lang;
      return true;
    }
  }
  return false;
}

struct Field {
  std::string kind;
  std::function<bool(const std::string&)> set;
  std::function<nlohmann::json()> get;
};

// A whole number within bounds that keep the game's arithmetic on it
// (look counts, timers, map numbers) far from overflow.
Field IntField(int& field, int min, int max) {
  std::string kind = "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
  return {kind,
          [&field, min, max](const std::string& v) {
            // Parses into a local first, so a refused text leaves the field unchanged.
            int parsed = 0;
            if (!ParseInt(v, parsed) || parsed < min || parsed > max) return false;
            field = parsed;
            return true;
          },
          [&field] { return nlohmann::json(field); }};
}

Field BoolField(bool& field) {
  return {"true or false", [&field](const std::string& v) { return ParseBool(v, field); },
          [&field] { return nlohmann::json(field); }};
}

const std::map<std::string, Field>& Fields() {
  // Built once, on the first call. The setters and getters keep references to the fields, which
  // stay valid because those are static members and not part of an object.
  static const std::map<std::string, Field> fields = {
      {"normal_game_time", IntField(Condition::normal_game_time, 0, 999)},
      {"additional_game_time", IntField(Condition::additional_game_time, 0, 999)},
      {"additional_count", IntField(Condition::additional_count, -1, 9)},
      {"view_count", IntField(Condition::view_count, 0, 99)},
      {"selected_view_number", IntField(Condition::selected_view_number, 0, 99)},
      {"is_low_frame_allowed", BoolField(Condition::is_low_frame_allowed)},
      {"selected_lang",
       {"a language code",
        [](const std::string& v) { return ParseLang(v, Condition::selected_lang); },
        [] { return nlohmann::json(GameDefine::LangCode(Condition::selected_lang)); }}},
      {"selected_level", IntField(Condition::selected_level, 0, 999)},
      {"stage_complexity", IntField(Condition::stage_complexity, -1, 9)},
      {"is_used_challenge", BoolField(Condition::is_used_challenge)},
      {"is_used_full_hint", BoolField(Condition::is_used_full_hint)},
      {"jump_sensitivity", IntField(Condition::jump_sensitivity, -1, 9)},
      {"is_judgment_selected", BoolField(Condition::is_judgment_selected)},
  };
  return fields;
}

}  // namespace

bool Set(const std::string& name, const std::string& value, std::string* error) {
  auto it = Fields().find(name);
  if (it == Fields().end()) {
    if (error) *error = "unknown field \"" + name + "\"";
    return false;
  }
  if (!it->second.set(value)) {
    // For example, "12" for additional_count gives: additional_count needs a whole number from -1
    // to 9, not "12".
    if (error) *error = name + " needs " + it->second.kind + ", not \"" + value + "\"";
    return false;
  }
  return true;
}

nlohmann::json ToJson() {
  nlohmann::json out = nlohmann::json::object();
  for (const auto& [name, field] : Fields()) out[name] = field.get();
  return out;
}

}  // namespace ConditionFields
