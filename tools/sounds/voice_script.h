#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// The voice script: every spoken line of the game in six languages, and how
// the speech synthesizer says it.
namespace tuvrel::sounds {

// The languages of the voices, as resource folders "Voice/<lang>/".
const std::vector<std::string>& VoiceLanguages();

// One line in one language, as the synthesizer is to say it.
struct SpokenLine {
  std::string name;   // resource name under "Voice/<lang>/"
  std::string lang;   // one of VoiceLanguages()
  std::string voice;  // the synthesizer's voice
  int speed = 150;    // words a minute
  int pitch = 50;     // 0 to 99
  int word_gap = 0;   // extra pause between words, in 10 ms steps
  float rate = 1.0f;  // played back this much faster (and higher) afterwards
  std::string text;   // what is said

  bool operator==(const SpokenLine&) const = default;
};

// The game's text of a key (a GameText key name such as "GO_RED") in a
// language, or no value when there is no such key.
using TextLookup =
    std::function<std::optional<std::string>(const std::string& key, const std::string& lang)>;

// Resolves every line of the script in every language. A line is a shown text
// ("key", or "keys" said one after the other) or a text of its own per
// language ("text"); a "reading" says a shown text differently, for a language
// whose script the synthesizer would misread, and names the text it was
// written for so that it cannot silently go stale. Every fault is added to
// `errors` naming the line, the language and the field.
std::vector<SpokenLine> ResolveVoiceScript(const nlohmann::json& script, const TextLookup& lookup,
                                           std::vector<std::string>* errors);

// The names of the script's lines in order, for the build to know its files;
// faults go to `errors`.
std::vector<std::string> VoiceNames(const nlohmann::json& script, std::vector<std::string>* errors);

// A resolved line as the small file the voice renderer reads, and back.
std::string LineFileText(const SpokenLine& line);
std::optional<SpokenLine> ParseLineFile(const std::string& text, std::string* error);

// True if `text` holds a CJK ideograph (kanji, hanzi, hanja).
bool HasIdeograph(const std::string& text);

}  // namespace tuvrel::sounds
