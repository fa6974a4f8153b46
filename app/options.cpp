/*
 * Turns the command line into an Options value or a one-line error. ParseArguments splits each
 * argument into name and value, finds its entry in OptionTable and lets the entry's function check
 * and store the value; the first error ends the parsing. Once the arguments are through,
 * CheckCombinations looks at the options together, since they may come in any order. ParseOptions
 * then makes the message fit for one line. Usage builds its text from the same table, so an option
 * added there is both parsed and listed.
 */
#include "app/options.h"

#include <charconv>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>

#include "app/autoplay/plan.h"
#include "engine/viewer/viewer_choice.h"

namespace app {

namespace {

// True only when the whole text is a number that fits T: "12x", "+5" and an empty text fail. out
// may have been written all the same, as with "12x", so callers store it only on success.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// A decimal number such as 0.75 (not every standard library the game is
// built with reads floating point with from_chars, and strtod follows the
// locale).
bool ParseDecimal(const std::string& text, double& out) {
  // Without a dot the whole text is the whole part. ".5" and "1." are taken, a lone "." is not,
  // and a second dot or a sign fails the digit tests below.
  const std::size_t dot = text.find('.');
  const std::string whole = text.substr(0, dot);
  const std::string fraction = dot == std::string::npos ? "" : text.substr(dot + 1);
  if (whole.empty() && fraction.empty()) return false;
  // place is the worth of the next digit: "0.75" adds 7 * 0.1, then 5 * 0.01.
  double value = 0.0, place = 0.1;
  for (char c : whole) {
    if (c < '0' || c > '9') return false;
    value = value * 10.0 + (c - '0');
  }
  for (char c : fraction) {
    if (c < '0' || c > '9') return false;
    value += (c - '0') * place;
    place *= 0.1;
  }
  // out is written only here, so a refused text leaves it untouched.
  out = value;
  return true;
}

// The renderer keeps several full-size colour and depth buffers (the eyes of
// the cardboard view, the screenshot); past 8K they no longer fit a
// desktop's memory.
constexpr int kMinWindowSide = 64;
constexpr int kMaxWindowWidth = 7680;
constexpr int kMaxWindowHeight = 4320;

// One row of the option table. The value name is shown by the help and by the message for a
// missing value, and its being null or not decides whether the parser looks for a value at all.
struct OptionInfo {
  const char* name;
  const char* value;  // nullptr: a flag without a value
  const char* help;
  // Takes the value; returns an error text ("" when good).
  std::function<std::string(Options&, const std::string&)> apply;
  // The value may be left out: the next argument is taken only when it does
  // not start with "--".
  bool optional_value = false;
};

// The rows stand in the order the help lists them. The table is built on the first call and stays
// unchanged, so pointers to its rows remain good.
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
         // from_chars takes a minus sign only for signed types, so "-1" is refused here without a
         // range test.
         if (!ParseNumber(v, n)) return "--seed needs a whole number >= 0, not \"" + v + "\"";
         o.seed = n;
         return std::string();
       }},
      {"--data-dir", "DIR", "keep the statistics and settings in DIR",
       [](Options& o, const std::string& v) {
         // Both returns have to be std::string, because the lambda's return type is deduced; a
         // bare literal beside std::string() would not compile.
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
         // Only the first '=' splits: "A=b=c" sets A to "b=c". The value may be empty, the field
         // name may not. Repeated options are appended in the order given.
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
      {"--vr", nullptr, "the cardboard view (both eyes side by side) in the room and the ruin",
       [](Options& o, const std::string&) {
         o.vr = true;
         return std::string();
       }},
      {"--viewer", "NAME|LINK",
       "the goggle: first-generation, second-generation, or the link of its QR code; kept",
       [](Options& o, const std::string& v) {
         // The choice is worked out here just to find errors early; what is stored is the text as
         // given.
         const engine::viewer::ViewerChoice choice = engine::viewer::ChooseViewer(v);
         if (!choice.error.empty()) return "--viewer: " + choice.error;
         o.viewer = v;
         return std::string();
       }},
      {"--fast", nullptr, "in the window, fixed 1/60 s frames as fast as they draw, not real time",
       [](Options& o, const std::string&) {
         o.fast = true;
         return std::string();
       }},
      {"--size", "WxH", "the window's size in pixels (1280x720 unless told; at most 7680x4320)",
       [](Options& o, const std::string& v) {
         const auto x = v.find('x');
         int w = 0, h = 0;
         // "1280x720" gives 1280 and 720. The test for a missing 'x' comes first because x + 1
         // would otherwise wrap round to 0. A second 'x' leaves a height that is not wholly a
         // number, so it is refused.
         if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) ||
             !ParseNumber(v.substr(x + 1), h) || w < kMinWindowSide || h < kMinWindowSide ||
             w > kMaxWindowWidth || h > kMaxWindowHeight)
           return "--size needs WIDTHxHEIGHT, from 64x64 to 7680x4320 pixels, not \"" + v + "\"";
         o.window_size = std::make_pair(w, h);
         return std::string();
       }},
      {"--render-scale", "S|auto",
       "the 3D view's resolution, 0.5 to 1 of the window's, or auto (holds the frame rate); kept",
       [](Options& o, const std::string& v) {
         if (v == "auto") {
           o.render_scale = kRenderScaleAuto;
           return std::string();
         }
         double scale = 0.0;
         if (!ParseDecimal(v, scale) || !(scale >= 0.5 && scale <= 1.0))
           return "--render-scale needs a number from 0.5 to 1, or auto, not \"" + v + "\"";
         // Stored in whole percent, 50 to 100. Adding 0.5 before the cast rounds to the nearest:
         // 0.756 gives 76.1 and is kept as 76.
         o.render_scale = static_cast<int>(scale * 100.0 + 0.5);
         return std::string();
       }},
      {"--screenshot", "FILE", "write a PNG of the frame given by --at-frame to FILE",
       [](Options& o, const std::string& v) {
         if (v.empty()) return std::string("--screenshot needs a file name");
         o.screenshot_file = v;
         return std::string();
       }},
      {"--at-frame", "N", "the frame that --screenshot takes (0 is the first)",
       [](Options& o, const std::string& v) {
         long long n = 0;
         if (!ParseNumber(v, n) || n < 0)
           return "--at-frame needs a whole number >= 0, not \"" + v + "\"";
         o.screenshot_frame = n;
         return std::string();
       }},
      {"--frame-stats", "FILE",
       "with --fast: write each frame's number, milliseconds, CPU milliseconds and draw calls to "
       "FILE",
       [](Options& o, const std::string& v) {
         if (v.empty()) return std::string("--frame-stats needs a file name");
         o.frame_stats_file = v;
         return std::string();
       }},
      {"--autoplay", "[PLAN]",
       "an automatic player plays the game; PLAN is key=value,... (see the README)",
       [](Options& o, const std::string& v) {
         // An empty value passes too, as the default plan. The text is stored and not the parsed
         // plan, so this parse serves to refuse a bad plan at the command line.
         autoplay::PlanResult plan = autoplay::ParsePlan(v);
         if (!plan.error.empty()) return plan.error;
         o.autoplay = true;
         o.autoplay_plan = v;
         return std::string();
       },
       true},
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

// The message on one line of plain text: the values it quotes are the
// player's, and may hold line breaks or other control characters.
std::string OneLine(const std::string& text) {
  std::string out;
  // unsigned matters: where plain char is signed, the bytes of UTF-8 text beyond ASCII would be
  // negative, fall below 0x20 and be escaped. As it is they pass through, while a line break
  // becomes the four characters \x0a.
  for (unsigned char c : text) {
    if (c < 0x20 || c == 0x7f) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
      out += escaped;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// Options that only make sense together; "" when they fit.
std::string CheckCombinations(const Options& o) {
  // The frame is tested for being given, not for being nonzero, so --at-frame 0 counts.
  if (!o.screenshot_file.empty() && !o.screenshot_frame)
    return "--screenshot needs --at-frame N to say which frame";
  if (o.screenshot_frame && o.screenshot_file.empty()) return "--at-frame needs --screenshot FILE";
  // Frames count from 0: with --frames 100 the last one is 99, so --at-frame 100 is refused and 99
  // is taken.
  if (o.screenshot_frame && o.frames && *o.screenshot_frame >= *o.frames)
    return "--at-frame " + std::to_string(*o.screenshot_frame) + " is never reached: --frames " +
           std::to_string(*o.frames) + " ends the run before it";
  if (o.headless && !o.screenshot_file.empty())
    return "--screenshot needs the window: it does not go with --headless";
  if (o.headless && o.vr) return "--vr needs the window: it does not go with --headless";
  if (o.headless && o.fast) return "--fast is for the window: --headless runs fast already";
  if (!o.frame_stats_file.empty() && !o.fast)
    return "--frame-stats times frames drawn as fast as they can be: it needs --fast";
  if (o.autoplay && (!o.start_scene.empty() || o.showcase))
    return "--autoplay plays from the menu: it does not go with --start or --showcase";
  return "";
}

ParseResult ParseArguments(const std::vector<std::string>& args) {
  ParseResult result;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::string value;
    bool inline_value = false;
    // Only arguments that begin with "--" are split, and at the first '=': "--set=A=1" gives the
    // name "--set" and the value "A=1".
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
    // "--autoplay --vr" leaves the value empty and --vr for the next round; "--autoplay games=2"
    // takes the plan and moves i past it. With "--autoplay=games=2" the value is already there.
    if (option->optional_value && !inline_value) {
      if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) value = args[++i];
    } else if (option->value != nullptr && !inline_value) {
      // A required value is taken as it stands, even when it starts with "--", and the option's
      // own function judges it.
      if (i + 1 >= args.size()) {
        result.error = name + " needs a value " + option->value;
        return result;
      }
      value = args[++i];
    } else if (option->value == nullptr && inline_value) {
      result.error = name + " takes no value";
      return result;
    }
    // A flag's function gets an empty value and ignores it. Options apply in order, so a later
    // repeat overwrites an earlier one, except for --set, which collects.
    std::string error = option->apply(result.options, value);
    if (!error.empty()) {
      result.error = error;
      return result;
    }
  }
  result.error = CheckCombinations(result.options);
  return result;
}

}  // namespace

ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult result = ParseArguments(args);
  // An empty error stays empty, so success still reads as success.
  result.error = OneLine(result.error);
  return result;
}

std::string Usage() {
  std::string text = "usage: tuvrel [options]\n\noptions:\n";
  for (const OptionInfo& s : OptionTable()) {
    std::string left = std::string("  ") + s.name + (s.value ? std::string(" ") + s.value : "");
    // Short names are padded to 20 columns so that the help texts line up. Longer ones are not cut
    // and push their help text to the right.
    if (left.size() < 20) left.resize(20, ' ');
    text += left + " " + s.help + "\n";
  }
  return text;
}

}  // namespace app
