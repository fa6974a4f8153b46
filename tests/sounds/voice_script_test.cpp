// The voice script: lines resolve against the game's texts, and every fault
// is reported naming the line, the language and what is wrong.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "voice_script.h"

namespace {

using nlohmann::json;
using tuvrel::sounds::ResolveVoiceScript;
using tuvrel::sounds::SpokenLine;

// Two shown texts, in Japanese with kanji and in every other language plain.
std::optional<std::string> FakeText(const std::string& key, const std::string& lang) {
  // Each pair holds the Japanese text first and then the one given for all other languages, so
  // Korean gets the English words too. An unknown key gives nullopt, as a text missing from the
  // game would.
  static const std::map<std::string, std::pair<std::string, std::string>> texts = {
      {"GO_RED", {"赤い壁へ", "To the red wall"}},
      {"CHANCE", {"チャンス", "Chance"}},
  };
  auto it = texts.find(key);
  if (it == texts.end()) return std::nullopt;
  return lang == "ja" ? it->second.first : it->second.second;
}

// A script without faults, which the fault cases each spoil in one place. They reach the lines by
// index, so the order matters: 0 has one key, 1 joins two keys, 2 brings its own texts.
json Script() {
  json languages = json::object();
  for (const std::string& lang : tuvrel::sounds::VoiceLanguages())
    languages[lang] = {{"voice", "v-" + lang}, {"speed", 100}, {"pitch", 50}};
  // A reading replaces the shown text for speech, and its "of" repeats the text it was written
  // for, so that a later change of that text is noticed. For two keys this is the joined text,
  // with a full stop and a space between. A style's speed multiplies the language's value and its
  // pitch is added to it.
  return {
      {"languages", languages},
      {"styles", {{"guide", json::object()}, {"slow", {{"speed", 0.5}, {"pitch", -10}}}}},
      {"lines",
       {{{"name", "red"},
         {"key", "GO_RED"},
         {"style", "slow"},
         {"reading", {{"ja", {{"of", "赤い壁へ"}, {"say", "あかい かべえ"}}}}}},
        {{"name", "both"},
         {"keys", {"CHANCE", "GO_RED"}},
         {"reading",
          {{"ja", {{"of", "チャンス. 赤い壁へ"}, {"say", "チャンス。 あかい かべえ"}}}}}},
        {{"name", "one"},
         {"text",
          {{"ja", "いち"},
           {"en", "One"},
           {"nl", "Eén"},
           {"zh-CN", "一"},
           {"zh-TW", "一"},
           {"ko", "하나"}}}}}},
  };
}

// Gives nullptr when the line was not resolved for that language. The pointer leads into the
// vector, so it is good only while that lives unchanged.
const SpokenLine* Find(const std::vector<SpokenLine>& lines, const std::string& name,
                       const std::string& lang) {
  for (const SpokenLine& line : lines)
    if (line.name == name && line.lang == lang) return &line;
  return nullptr;
}

TEST(VoiceScript, ResolvesShownTextsReadingsOwnTextsAndStyles) {
  std::vector<std::string> errors;
  const auto lines = ResolveVoiceScript(Script(), FakeText, &errors);
  ASSERT_TRUE(errors.empty()) << errors.front();
  // Three lines, each in six languages.
  EXPECT_EQ(lines.size(), 3u * 6u);

  const SpokenLine* ja = Find(lines, "red", "ja");
  ASSERT_NE(ja, nullptr);
  EXPECT_EQ(ja->text, "あかい かべえ");
  EXPECT_EQ(ja->voice, "v-ja");
  // The slow style halves the speed of 100 and takes 10 from the pitch of 50, giving 50 and 40.
  EXPECT_EQ(ja->speed, 50);
  EXPECT_EQ(ja->pitch, 40);
  ASSERT_NE(Find(lines, "red", "ko"), nullptr);
  // Only Japanese has a reading, so Korean speaks the shown text as it is.
  EXPECT_EQ(Find(lines, "red", "ko")->text, "To the red wall");
  EXPECT_EQ(Find(lines, "both", "en")->text, "Chance. To the red wall");
  EXPECT_EQ(Find(lines, "both", "ja")->text, "チャンス。 あかい かべえ");
  EXPECT_EQ(Find(lines, "one", "nl")->text, "Eén");
  // This line names no style, and the language's speed stays as it was.
  EXPECT_EQ(Find(lines, "one", "nl")->speed, 100);
}

TEST(VoiceScript, LineFilesReadBackAsWritten) {
  std::vector<std::string> errors;
  for (const SpokenLine& line : ResolveVoiceScript(Script(), FakeText, &errors)) {
    std::string error;
    auto back = tuvrel::sounds::ParseLineFile(tuvrel::sounds::LineFileText(line), &error);
    ASSERT_TRUE(back) << error;
    // Compares the whole line, so a field lost in writing or parsing shows up here.
    EXPECT_EQ(*back, line);
  }
  std::string error;
  // Valid JSON, but the name is a number; this must come back as an error message, not as an
  // exception.
  EXPECT_FALSE(tuvrel::sounds::ParseLineFile("{\"name\": 1}", &error));
  EXPECT_FALSE(error.empty());
}

TEST(VoiceScript, ReportsEveryFaultWithItsLineAndLanguage) {
  // The spoil step is a plain function pointer, so its lambda cannot capture anything and works
  // only on the script it is given. The message may be just a part of the reported error.
  struct Case {
    const char* what;
    void (*spoil)(json&);
    const char* message;
  };
  const Case cases[] = {
      {"a reading written for an older text",
       [](json& s) { s["lines"][0]["reading"]["ja"]["of"] = "赤の壁へ"; },
       "line \"red\" (ja): the reading was written for \"赤の壁へ\" but the game now shows "
       "\"赤い壁へ\""},
      {"kanji the synthesizer would misread", [](json& s) { s["lines"][0].erase("reading"); },
       "line \"red\" (ja): \"赤い壁へ\" has ideographs"},
      {"a language missing from a text", [](json& s) { s["lines"][2]["text"].erase("ko"); },
       "line \"one\" (ko): \"text\" has no ko text"},
      {"a key the game does not have", [](json& s) { s["lines"][1]["keys"][1] = "GO_PURPLE"; },
       "line \"both\" (en): no game text \"GO_PURPLE\""},
      {"a style that does not exist", [](json& s) { s["lines"][2]["style"] = "loud"; },
       "line \"one\" (ja): no style \"loud\""},
      {"a name used twice", [](json& s) { s["lines"][2]["name"] = "red"; },
       "lines[2]: the name \"red\" is used twice"},
      {"a key and a text at once", [](json& s) { s["lines"][2]["key"] = "GO_RED"; },
       "line \"one\" (en): give either"},
      {"a language without a voice", [](json& s) { s["languages"].erase("nl"); },
       "languages.nl: no \"voice\""},
      {"a speed that is not a number", [](json& s) { s["languages"]["en"]["speed"] = "fast"; },
       "the script has a value of the wrong kind"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Built anew, so that one case's damage does not reach the next.
    json script = Script();
    c.spoil(script);
    std::vector<std::string> errors;
    // The resolved lines are ignored; even a value of the wrong kind must end up in the error
    // list.
    ResolveVoiceScript(script, FakeText, &errors);
    // Stops here on an empty list, since the failure text below reads its first entry.
    ASSERT_FALSE(errors.empty());
    bool found = false;
    // One fault may raise several errors, for instance one for each language, so the expected one
    // may stand anywhere in the list.
    for (const std::string& e : errors) found = found || e.find(c.message) != std::string::npos;
    EXPECT_TRUE(found) << "got: " << errors.front();
  }
}

}  // namespace
