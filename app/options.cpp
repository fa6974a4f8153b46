#include "app/options.h"

#include <charconv>
#include <functional>
#include <limits>

namespace app {

namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

struct OptionInfo {
  const char* name;
  const char* value;  // nullptr: a flag without a value
  const char* help;
  // Takes the value; returns an error text ("" when good).
  std::function<std::string(Options&, const std::string&)> apply;
};

const std::vector<OptionInfo>& OptionTable() {
  static const std::vector<OptionInfo> table = {
      {"--headless", nullptr,
       "no window and no audio device; fixed 1/60 s frames, run at full speed",
       [](Options& o, const std::string&) {
         o.headless = true;
         return std::string();
       }},
      {"--frames", "N", "quit after N frames",
       [](Options& o, const std::string& v) {
         long long n = 0;
         if (!ParseNumber(v, n) || n < 0)
           return "--frames needs a whole number >= 0, not \"" + v + "\"";
         o.frames = n;
         return std::string();
       }},
      {"--seed", "N", "seed the random generator with N (otherwise from the system)",
       [](Options& o, const std::string& v) {
         unsigned long long n = 0;
         if (!ParseNumber(v, n)) return "--seed needs a whole number >= 0, not \"" + v + "\"";
         o.seed = n;
         return std::string();
       }},
      {"--data-dir", "DIR", "keep the statistics and settings in DIR",
       [](Options& o, const std::string& v) {
         if (v.empty()) return std::string("--data-dir needs a folder");
         o.data_dir = v;
         return std::string();
       }},
      {"--assets", "DIR", "look for maps and other resources in DIR before the built-in ones",
       [](Options& o, const std::string& v) {
         if (v.empty()) return std::string("--assets needs a folder");
         o.assets_dir = v;
         return std::string();
       }},
      {"--events", "FILE", "write what happens, one JSON object per line, to FILE",
       [](Options& o, const std::string& v) {
         if (v.empty()) return std::string("--events needs a file name");
         o.events_file = v;
         return std::string();
       }},
      {"--lang", "CODE", "the language of the texts: ja, en, nl, zh-CN, zh-TW or ko",
       [](Options& o, const std::string& v) {
         for (const char* code : {"ja", "en", "nl", "zh-CN", "zh-TW", "ko"})
           if (v == code) {
             o.lang = v;
             return std::string();
           }
         return "--lang needs one of ja, en, nl, zh-CN, zh-TW, ko, not \"" + v + "\"";
       }},
      {"--list-texts", nullptr, "print every text of the language as JSON and quit",
       [](Options& o, const std::string&) {
         o.list_texts = true;
         return std::string();
       }},
      {"--start", "SCENE", "start in SCENE (MENU, ROOM, GAME, ANSWER, CREDIT) instead of the menu",
       [](Options& o, const std::string& v) {
         for (const char* scene : {"MENU", "ROOM", "GAME", "ANSWER", "CREDIT"})
           if (v == scene) {
             o.start_scene = v;
             return std::string();
           }
         return "--start needs one of MENU, ROOM, GAME, ANSWER, CREDIT, not \"" + v + "\"";
       }},
      {"--set", "FIELD=VALUE", "set a field of the game state before boot (repeatable)",
       [](Options& o, const std::string& v) {
         auto eq = v.find('=');
         if (eq == std::string::npos || eq == 0)
           return "--set needs FIELD=VALUE, not \"" + v + "\"";
         o.set_fields.emplace_back(v.substr(0, eq), v.substr(eq + 1));
         return std::string();
       }},
      {"--dump-scene", "FILE", "after the last frame, write the scene graph as JSON to FILE",
       [](Options& o, const std::string& v) {
         if (v.empty()) return std::string("--dump-scene needs a file name");
         o.dump_scene_file = v;
         return std::string();
       }},
      {"--showcase", nullptr, "show the creature showcase instead of the game",
       [](Options& o, const std::string&) {
         o.showcase = true;
         return std::string();
       }},
      {"--verbose", nullptr, "write debug lines to the terminal",
       [](Options& o, const std::string&) {
         o.verbose = true;
         return std::string();
       }},
      {"--help", nullptr, "show this help",
       [](Options& o, const std::string&) {
         o.help = true;
         return std::string();
       }},
  };
  return table;
}

}  // namespace

ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult result;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::string value;
    bool inline_value = false;
    if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
      inline_value = true;
    }
    const OptionInfo* option = nullptr;
    for (const OptionInfo& s : OptionTable())
      if (name == s.name) option = &s;
    if (option == nullptr) {
      result.error = "unknown option \"" + args[i] + "\" (see --help)";
      return result;
    }
    if (option->value != nullptr && !inline_value) {
      if (i + 1 >= args.size()) {
        result.error = name + " needs a value " + option->value;
        return result;
      }
      value = args[++i];
    } else if (option->value == nullptr && inline_value) {
      result.error = name + " takes no value";
      return result;
    }
    std::string error = option->apply(result.options, value);
    if (!error.empty()) {
      result.error = error;
      return result;
    }
  }
  return result;
}

std::string Usage() {
  std::string text = "usage: tuvrel [options]\n\noptions:\n";
  for (const OptionInfo& s : OptionTable()) {
    std::string left = std::string("  ") + s.name + (s.value ? std::string(" ") + s.value : "");
    if (left.size() < 20) left.resize(20, ' ');
    text += left + " " + s.help + "\n";
  }
  return text;
}

}  // namespace app
