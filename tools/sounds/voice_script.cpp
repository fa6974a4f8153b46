/*
 * Turns the JSON voice script into one fully settled SpokenLine per line and language, and carries
 * such lines through small JSON files. Resolving first reads the base voice of each language and
 * the styles, then finds the text of each line, through the game's text lookup or from the script
 * itself, and applies the style to the base. Faults are collected in a caller's list while the
 * rest of the script is still worked through, so one run can report many. A value of the wrong
 * JSON type is different: it throws and ends the resolving.
 */
#include "voice_script.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>

namespace tuvrel::sounds {

namespace {

using nlohmann::json;

// Changes to a language's base voice: speed multiplies, pitch and word_gap are added, and rate is
// taken as it is. The defaults change nothing.
struct Style {
  float speed = 1.0f;
  int pitch = 0;
  int word_gap = 0;
  float rate = 1.0f;
};

// The next code point of UTF-8 text, advancing `at`; a broken sequence reads
// as one replacement character.
std::uint32_t NextCodePoint(const std::string& s, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(s[at++]);
  // The lead byte tells how many bytes follow. For E6 BC A2 that is 2; the lead gives 6, and
  // shifting in 3C and 22 makes U+6F22.
  int extra = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : lead >= 0xc0 ? 1 : 0;
  std::uint32_t cp = extra == 3 ? lead & 0x07u : extra == 2 ? lead & 0x0fu : lead & 0x1fu;
  // A byte from 0x80 to 0xBF cannot start a character, so it reads as the replacement character.
  if (extra == 0) return lead < 0x80 ? lead : 0xfffd;
  for (; extra > 0; --extra) {
    // The offending byte is not consumed; the next call reads it as a possible start, so a cut-off
    // character does not swallow the one after it.
    if (at >= s.size() || (static_cast<unsigned char>(s[at]) & 0xc0) != 0x80) return 0xfffd;
    cp = (cp << 6) | (static_cast<unsigned char>(s[at++]) & 0x3fu);
  }
  return cp;
}

// A line break in a shown text is a pause in speech.
std::string Spoken(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

// Works through one script for a single call. It keeps references to the script and the lookup, so
// both must outlive it.
class Resolver {
 public:
  Resolver(const json& script, const TextLookup& lookup, std::vector<std::string>* errors)
      : script_(script), lookup_(lookup), errors_(errors) {}

  std::vector<SpokenLine> Run() {
    std::vector<SpokenLine> lines;
    if (!script_.is_object()) {
      Fail("the script is not a JSON object");
      return lines;
    }
    // Both tables must be filled before the first line is resolved, since ResolveLine only looks
    // things up in them.
    ReadLanguages();
    ReadStyles();
    const json& all = script_.value("lines", json());
    if (!all.is_array()) {
      Fail("\"lines\" is missing or not an array");
      return lines;
    }
    std::set<std::string> seen;
    for (std::size_t i = 0; i < all.size(); ++i) {
      const json& line = all[i];
      const std::string where = "lines[" + std::to_string(i) + "]";
      if (!line.is_object() || !line.contains("name") || !line["name"].is_string()) {
        Fail(where + " has no \"name\"");
        continue;
      }
      const std::string name = line["name"];
      // A repeated name is reported but still resolved, so its other faults show up too and both
      // lines are in the result.
      if (!seen.insert(name).second) Fail(where + ": the name \"" + name + "\" is used twice");
      // A line that fails in one language is still resolved in the others.
      for (const std::string& lang : VoiceLanguages()) {
        if (auto spoken = ResolveLine(line, "line \"" + name + "\" (" + lang + ")", lang))
          lines.push_back(*spoken);
      }
    }
    return lines;
  }

 private:
  // The return value converts to any empty optional, so a caller can record a fault and leave in
  // one statement.
  std::nullopt_t Fail(const std::string& message) {
    errors_->push_back(message);
    return std::nullopt;
  }

  void ReadLanguages() {
    const json& languages = script_.value("languages", json());
    // Walks the fixed language list, not the script's entries: a missing language is reported, an
    // extra one is ignored.
    for (const std::string& lang : VoiceLanguages()) {
      const json& entry = languages.is_object() ? languages.value(lang, json()) : json();
      if (!entry.is_object() || !entry.contains("voice") || !entry["voice"].is_string()) {
        Fail("languages." + lang + ": no \"voice\" for the synthesizer");
        continue;
      }
      SpokenLine base;
      base.lang = lang;
      base.voice = entry["voice"];
      // A missing number falls back to the default in SpokenLine, 150 for the speed; one of the
      // wrong type throws.
      base.speed = entry.value("speed", base.speed);
      base.pitch = entry.value("pitch", base.pitch);
      base.word_gap = entry.value("word_gap", base.word_gap);
      base_[lang] = base;
    }
  }

  void ReadStyles() {
    const json& styles = script_.value("styles", json::object());
    if (!styles.is_object()) {
      Fail("\"styles\" is not an object");
      return;
    }
    for (const auto& [name, entry] : styles.items()) {
      if (!entry.is_object()) {
        Fail("styles." + name + " is not an object");
        continue;
      }
      Style style;
      style.speed = entry.value("speed", style.speed);
      style.pitch = entry.value("pitch", style.pitch);
      style.word_gap = entry.value("word_gap", style.word_gap);
      style.rate = entry.value("rate", style.rate);
      styles_[name] = style;
    }
  }

  // Text calls this only after finding "key" or "keys"; indexing a const JSON object by an absent
  // key is undefined. If both are there, "key" wins.
  std::optional<std::string> ShownText(const json& line, const std::string& where,
                                       const std::string& lang) {
    std::vector<std::string> keys;
    if (line.contains("key")) {
      if (!line["key"].is_string()) return Fail(where + ": \"key\" is not a string");
      keys.push_back(line["key"]);
    } else {
      if (!line["keys"].is_array() || line["keys"].empty())
        return Fail(where + ": \"keys\" is not a list of keys");
      for (const json& key : line["keys"]) {
        if (!key.is_string()) return Fail(where + ": \"keys\" holds a non-string");
        keys.push_back(key);
      }
    }
    std::string text;
    for (const std::string& key : keys) {
      auto shown = lookup_(key, lang);
      if (!shown) return Fail(where + ": no game text \"" + key + "\"");
      // Keeps the texts apart as sentences: "Go" and "Red" become "Go. Red", while "Go!" and "Red"
      // become "Go! Red".
      if (!text.empty()) text += text.back() == '.' || text.back() == '!' ? " " : ". ";
      text += Spoken(*shown);
    }
    return text;
  }

  std::optional<std::string> Text(const json& line, const std::string& where,
                                  const std::string& lang) {
    const bool keyed = line.contains("key") || line.contains("keys");
    // The two flags are equal when the line has both kinds of text or neither, and both cases are
    // faults.
    if (keyed == line.contains("text"))
      return Fail(where + ": give either \"key\"/\"keys\" (a shown text) or \"text\"");
    if (!keyed) {
      const json& texts = line["text"];
      if (!texts.is_object() || !texts.contains(lang) || !texts[lang].is_string())
        return Fail(where + ": \"text\" has no " + lang + " text");
      return texts[lang].get<std::string>();
    }
    auto shown = ShownText(line, where, lang);
    if (!shown) return std::nullopt;
    const json& readings = line.value("reading", json::object());
    // Readings are optional for each language; without one the shown text is spoken.
    if (!readings.is_object() || !readings.contains(lang)) return shown;
    const json& reading = readings[lang];
    if (!reading.is_object() || !reading.contains("of") || !reading["of"].is_string() ||
        !reading.contains("say") || !reading["say"].is_string())
      return Fail(where + ": a reading needs \"of\" (the shown text) and \"say\"");
    // Compared after joining and after line breaks became spaces, so for a shown text of two lines
    // "of" must hold them on one line with a space between.
    if (reading["of"].get<std::string>() != *shown)
      return Fail(where + ": the reading was written for \"" + reading["of"].get<std::string>() +
                  "\" but the game now shows \"" + *shown + "\"; update the reading"),
             std::nullopt;
    return reading["say"].get<std::string>();
  }

  std::optional<SpokenLine> ResolveLine(const json& line, const std::string& where,
                                        const std::string& lang) {
    auto base = base_.find(lang);
    // Silent, because ReadLanguages has already reported the missing voice; a message here would
    // repeat for every line.
    if (base == base_.end()) return std::nullopt;
    SpokenLine spoken = base->second;
    spoken.name = line["name"];
    // A line without a style uses "guide", so the script must define that style as soon as one
    // line relies on it.
    const std::string style_name = line.value("style", std::string("guide"));
    auto style = styles_.find(style_name);
    if (style == styles_.end()) return Fail(where + ": no style \"" + style_name + "\"");
    auto text = Text(line, where, lang);
    if (!text) return std::nullopt;
    if (text->empty()) return Fail(where + ": the text is empty");
    // Checks the text that will be spoken, so a reading without ideographs passes even when the
    // shown text has them. The Chinese voices are exempt.
    if ((lang == "ja" || lang == "ko") && HasIdeograph(*text))
      return Fail(where + ": \"" + *text +
                  "\" has ideographs, which the synthesizer misreads in this language; give a "
                  "reading in kana or hangul"),
             std::nullopt;
    spoken.text = *text;
    // A base speed of 150 with a style speed of 1.2 gives 180. Pitch is held to its range, so 90 +
    // 20 becomes 99.
    spoken.speed = static_cast<int>(std::lround(spoken.speed * style->second.speed));
    spoken.pitch = std::clamp(spoken.pitch + style->second.pitch, 0, 99);
    spoken.word_gap += style->second.word_gap;
    spoken.rate = style->second.rate;
    return spoken;
  }

  const json& script_;
  const TextLookup& lookup_;
  std::vector<std::string>* errors_;
  // Keyed by language; holds only those whose voice was found.
  std::map<std::string, SpokenLine> base_;
  std::map<std::string, Style> styles_;
};

}  // namespace

const std::vector<std::string>& VoiceLanguages() {
  // This order is also the order of the resolved versions within each script line.
  static const std::vector<std::string> languages = {"ja", "en", "nl", "zh-CN", "zh-TW", "ko"};
  return languages;
}

std::vector<SpokenLine> ResolveVoiceScript(const json& script, const TextLookup& lookup,
                                           std::vector<std::string>* errors) {
  // The Resolver checks the main shapes itself and leaves other type errors to the JSON library's
  // exceptions. One of those discards all lines resolved so far but keeps the faults already
  // listed.
  try {
    return Resolver(script, lookup, errors).Run();
  } catch (const json::exception& e) {
    errors->push_back(std::string("the script has a value of the wrong kind: ") + e.what());
    return {};
  }
}

std::vector<std::string> VoiceNames(const json& script, std::vector<std::string>* errors) {
  std::vector<std::string> names;
  const json& lines = script.is_object() ? script.value("lines", json()) : json();
  if (!lines.is_array()) {
    errors->push_back("\"lines\" is missing or not an array");
    return names;
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // A nameless line is skipped, so the result can be shorter than the script, and a repeated
    // name is kept without a report.
    if (lines[i].is_object() && lines[i].contains("name") && lines[i]["name"].is_string())
      names.push_back(lines[i]["name"]);
    else
      errors->push_back("lines[" + std::to_string(i) + "] has no \"name\"");
  }
  return names;
}

std::string LineFileText(const SpokenLine& line) {
  // The strings must be valid UTF-8, since dump throws on anything else.
  json out = {{"name", line.name},   {"lang", line.lang},   {"voice", line.voice},
              {"speed", line.speed}, {"pitch", line.pitch}, {"word_gap", line.word_gap},
              {"rate", line.rate},   {"text", line.text}};
  return out.dump(1) + "\n";
}

std::optional<SpokenLine> ParseLineFile(const std::string& text, std::string* error) {
  try {
    const json in = json::parse(text);
    SpokenLine line;
    // Every field is required here: at() throws on a missing one, and a value of the wrong type
    // throws as well. No defaults are filled in as they are for the script.
    line.name = in.at("name");
    line.lang = in.at("lang");
    line.voice = in.at("voice");
    line.speed = in.at("speed");
    line.pitch = in.at("pitch");
    line.word_gap = in.at("word_gap");
    line.rate = in.at("rate");
    line.text = in.at("text");
    return line;
  } catch (const json::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

bool HasIdeograph(const std::string& text) {
  // The loop needs no step of its own: NextCodePoint consumes at least one byte even from broken
  // text, so it ends.
  for (std::size_t at = 0; at < text.size();) {
    const std::uint32_t cp = NextCodePoint(text, at);
    // Kana, hangul and the replacement character lie outside these ranges, so neither a kana
    // reading nor a broken byte counts as an ideograph.
    if ((cp >= 0x4e00 && cp <= 0x9fff) || (cp >= 0x3400 && cp <= 0x4dbf) ||
        (cp >= 0xf900 && cp <= 0xfaff) || (cp >= 0x20000 && cp <= 0x2ffff))
      return true;
  }
  return false;
}

}  // namespace tuvrel::sounds
