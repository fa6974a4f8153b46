/*
 * Reads the text of an automatic player's plan into a Plan, stopping at the first thing it cannot
 * take. ParsePlan cuts the text at commas, looks each name up in the Keys table and lets that
 * entry's function check and store the value. Those functions return a message on failure and an
 * empty string on success. When the items are through, CheckPlan refuses combinations that could
 * not be played. On failure the plan may hold the items read before the bad one, so the error has
 * to be looked at first.
 */
#include "app/autoplay/plan.h"

#include <charconv>
#include <functional>
#include <vector>

namespace autoplay {

namespace {

// The whole text has to be a number that fits: "40" passes, while "40s", " 40" and "+40" do not.
// For "40s" out is already 40 when false comes back, so callers parse into a local and store it
// only on success.
bool ParseInt(const std::string& text, int& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// Takes a value; returns an error text ("" when good).
using Apply = std::function<std::string(Plan&, const std::string&)>;

struct Key {
  const char* name;
  bool flag;  // written without a value
  Apply apply;
};

std::string Bad(const std::string& key, const std::string& value, const char* wanted) {
  return "--autoplay: " + key + " needs " + wanted + ", not \"" + value + "\"";
}

// Builds the function for one on-or-off setting from a pointer to its member, so hint and
// challenge share the check. The key pointer is kept in the function and must outlive it, as a
// string literal does.
Apply OnOff(std::optional<bool> Plan::*field, const char* key) {
  return [field, key](Plan& p, const std::string& v) {
    if (v != "on" && v != "off") return Bad(key, v, "on or off");
    p.*field = v == "on";
    return std::string();
  };
}

const std::vector<Key>& Keys() {
  // Built once, on the first call, and never changed, so ParsePlan may hold a pointer to an entry.
  static const std::vector<Key> keys = {
      {"size", false,
       [](Plan& p, const std::string& v) {
         if (v == "easy")
           p.size = Plan::Size::EASY;
         else if (v == "normal")
           p.size = Plan::Size::NORMAL;
         else if (v == "hard")
           p.size = Plan::Size::HARD;
         else
           return Bad("size", v, "easy, normal or hard");
         return std::string();
       }},
      {"time", false,
       [](Plan& p, const std::string& v) {
         int t = 0;
         if (!ParseInt(v, t) || (t != 20 && t != 40 && t != 60 && t != 90 && t != 999))
           return Bad("time", v, "20, 40, 60, 90 or 999");
         p.time = t;
         return std::string();
       }},
      {"extra", false,
       [](Plan& p, const std::string& v) {
         int n = 0;
         if (!ParseInt(v, n) || n < 0 || n > 3) return Bad("extra", v, "0, 1, 2 or 3");
         p.extra = n;
         return std::string();
       }},
      {"hint", false, OnOff(&Plan::hint, "hint")},
      {"challenge", false, OnOff(&Plan::challenge, "challenge")},
      {"sensitivity", false,
       [](Plan& p, const std::string& v) {
         if (v == "goggle")
           p.sensitivity = Plan::Sensitivity::GOGGLE;
         else if (v == "hand")
           p.sensitivity = Plan::Sensitivity::HAND_HELD;
         else if (v == "shake")
           p.sensitivity = Plan::Sensitivity::HANDICAP;
         else
           return Bad("sensitivity", v, "goggle, hand or shake");
         return std::string();
       }},
      {"exit", false,
       [](Plan& p, const std::string& v) {
         if (v == "gaze")
           p.exit = Plan::Exit::GAZE;
         else if (v == "time")
           p.exit = Plan::Exit::TIME;
         else
           return Bad("exit", v, "gaze or time");
         return std::string();
       }},
      {"answer", false,
       [](Plan& p, const std::string& v) {
         if (v != "yes" && v != "no") return Bad("answer", v, "yes or no");
         p.answer_yes = v == "yes";
         return std::string();
       }},
      {"games", false,
       [](Plan& p, const std::string& v) {
         int n = 0;
         if (!ParseInt(v, n) || n < 1 || n > 100000) return Bad("games", v, "a number from 1");
         p.games = n;
         return std::string();
       }},
      {"practice", true,
       [](Plan& p, const std::string&) {
         p.practice = true;
         return std::string();
       }},
      {"again", true,
       [](Plan& p, const std::string&) {
         p.again = true;
         return std::string();
       }},
      {"reset", true,
       [](Plan& p, const std::string&) {
         p.reset = true;
         return std::string();
       }},
  };
  return keys;
}

// Plans that could never end; "" when the plan can be played.
std::string CheckPlan(const Plan& p) {
  if (p.exit == Plan::Exit::TIME && p.practice)
    return "--autoplay: exit=time does not go with practice: the practice has no time limit";
  // An unset time is not equal to 999, so this acts on a time the plan itself names.
  if (p.exit == Plan::Exit::TIME && p.time == 999)
    return "--autoplay: exit=time does not go with time=999: such a look never runs out";
  if (p.practice && (p.again || p.reset))
    return "--autoplay: again and reset need a game with an answer, not the practice";
  return "";
}

}  // namespace

PlanResult ParsePlan(const std::string& text) {
  PlanResult result;
  std::size_t start = 0;
  // With <= a comma at the end still gets one more round: in "again," start becomes 6, the text's
  // size, and the empty item is reported. An empty text skips the loop and keeps the defaults.
  while (start <= text.size() && !text.empty()) {
    std::size_t comma = text.find(',', start);
    if (comma == std::string::npos) comma = text.size();
    const std::string item = text.substr(start, comma - start);
    start = comma + 1;
    if (item.empty()) {
      result.error = "--autoplay: an empty item in \"" + text + "\"";
      return result;
    }
    const std::size_t eq = item.find('=');
    const std::string name = item.substr(0, eq);
    const Key* key = nullptr;
    for (const Key& k : Keys())
      if (name == k.name) key = &k;
    if (key == nullptr) {
      result.error = "--autoplay: unknown key \"" + name + "\" (keys: " + PlanHelp() + ")";
      return result;
    }
    if (key->flag && eq != std::string::npos) {
      result.error = "--autoplay: " + name + " takes no value, not \"" + item + "\"";
      return result;
    }
    if (!key->flag && eq == std::string::npos) {
      result.error = "--autoplay: " + name + " needs a value (" + name + "=...)";
      return result;
    }
    // Only the first '=' splits, so the value keeps later ones. A key given twice is applied
    // twice, and the last value stays: "games=2,games=5" plays 5.
    std::string error = key->apply(result.plan, key->flag ? "" : item.substr(eq + 1));
    if (!error.empty()) {
      result.error = error;
      return result;
    }
    if (comma == text.size()) break;
  }
  // The combinations wait until here because the keys may come in any order.
  result.error = CheckPlan(result.plan);
  return result;
}

// Kept by hand beside the Keys table: a key added there shows up in this text only when it is
// added here too.
const char* PlanHelp() {
  return "size=easy|normal|hard, time=20|40|60|90|999, extra=0..3, hint=on|off, "
         "challenge=on|off, sensitivity=goggle|hand|shake, exit=gaze|time, answer=yes|no, "
         "games=N, practice, again, reset";
}

}  // namespace autoplay
