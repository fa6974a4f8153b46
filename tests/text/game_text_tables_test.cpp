// Rules every language table keeps: one text per key, the same line breaks and
// edge spacing as the English table, each script's own punctuation.
#include <algorithm>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/text/GameText.h"

namespace {

using GameDefine::LANG;
using K = GameText::kind;

// The tests loop over this list, so a language missing here goes unchecked. NOT_DECIDE is left out
// because it reads the English table.
constexpr LANG kLanguages[] = {LANG::JA, LANG::EN, LANG::NL, LANG::ZH_CN, LANG::ZH_TW, LANG::KO};

std::string Name(LANG lang) {
  return GameDefine::LangCode(lang);
}

// Looks at single bytes. That works for UTF-8 text, because no byte of a multibyte character
// equals one of these three.
bool IsSpace(char c) {
  return c == ' ' || c == '\n' || c == '\t';
}

TEST(GameTextTables, EveryLanguageHasEveryKeyButNotSelected) {
  for (LANG lang : kLanguages) {
    for (int i = 0; i < GameText::KIND_COUNT; ++i) {
      const K key = static_cast<K>(i);
      const std::string where = Name(lang) + " " + GameText::KeyName(key);
      // NOT_SELECTED has a number in the enum but no text, so a lookup must throw, and each table
      // holds one entry fewer than KIND_COUNT.
      if (key == K::NOT_SELECTED) {
        EXPECT_THROW(GameText::GetText(key, lang), GameText::KeyNotFound) << where;
        continue;
      }
      const std::string text = GameText::GetText(key, lang);
      // Has to stop the test, because front and back are undefined on an empty string.
      ASSERT_FALSE(text.empty()) << where;
      EXPECT_FALSE(IsSpace(text.front())) << where;
      // Only the rescued-creatures caption ends in a space, in every language.
      if (key == K::NUN_RESCUED_DOZO) {
        // Exactly one space is allowed: the character before it must not be a space, and the size
        // test keeps that index valid.
        EXPECT_TRUE(text.size() > 1 && text.back() == ' ' && !IsSpace(text[text.size() - 2]))
            << where;
      } else {
        EXPECT_FALSE(IsSpace(text.back())) << where;
      }
      EXPECT_EQ(text.find("  "), std::string::npos) << where;
    }
    // Every key has its text but NOT_SELECTED.
    EXPECT_EQ(GameText::Table(lang).size(), GameText::KIND_COUNT - 1u) << Name(lang);
  }
}

TEST(GameTextTables, LineBreaksAndEllipsisFollowTheEnglishTable) {
  for (LANG lang : kLanguages) {
    // Scripts that put a space between sentences keep it after the break.
    const bool spaced = lang == LANG::EN || lang == LANG::NL || lang == LANG::KO;
    for (int i = 0; i < GameText::KIND_COUNT; ++i) {
      const K key = static_cast<K>(i);
      if (key == K::NOT_SELECTED) continue;
      const std::string where = Name(lang) + " " + GameText::KeyName(key);
      const std::string text = GameText::GetText(key, lang);
      // These two texts have one line break each; the others must have none.
      const bool breaks = key == K::USE_CHALLENGE || key == K::MENU_SELECT_LEVEL;
      EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), breaks ? 1 : 0) << where;
      if (!breaks) continue;
      const std::size_t at = text.find('\n');
      // A break at the very end would leave no character to look at in the next check.
      ASSERT_LT(at + 1, text.size()) << where;
      // In English, "cards.\n The other" has the space after the break.
      EXPECT_EQ(text[at + 1] == ' ', spaced) << where;
    }
    const std::string failed = GameText::GetText(K::BTN_GAME_NOT_CLEAR, lang);
    // The ellipsis must be the single character, not three full stops.
    EXPECT_TRUE(failed.ends_with("…")) << Name(lang);
    EXPECT_EQ(failed.find("..."), std::string::npos) << Name(lang);
  }
}

TEST(GameTextTables, EachScriptUsesItsOwnPunctuation) {
  struct Case {
    LANG lang;
    // Marks that must not occur: the ASCII ones for Japanese and Chinese, the full-width ones for
    // Korean. English and Dutch have no case here.
    std::string foreign[6];
  };
  const Case cases[] = {
      {LANG::JA, {".", ",", "!", "?", ":", ";"}},
      {LANG::ZH_CN, {".", ",", "!", "?", ":", ";"}},
      {LANG::ZH_TW, {".", ",", "!", "?", ":", ";"}},
      {LANG::KO, {"。", "、", "！", "？", "：", "，"}},
  };
  for (const Case& c : cases) {
    for (auto& [key, text] : GameText::Table(c.lang)) {
      for (const std::string& mark : c.foreign) {
        EXPECT_EQ(text.find(mark), std::string::npos)
            << Name(c.lang) << " " << key << " has '" << mark << "'";
      }
    }
  }
}

TEST(GameTextTables, JsonTableHoldsEveryTextUnescaped) {
  for (LANG lang : kLanguages) {
    const std::string dump = GameText::TableJson(lang);
    // The ordered type keeps the order of the text. Plain nlohmann::json sorts by name, and the
    // checks of the first and last key below would then say nothing about the order written.
    const nlohmann::ordered_json table = nlohmann::ordered_json::parse(dump);
    ASSERT_TRUE(table.is_object()) << Name(lang);
    EXPECT_EQ(table.size(), GameText::KIND_COUNT - 1u) << Name(lang);
    EXPECT_FALSE(table.contains("NOT_SELECTED")) << Name(lang);
    EXPECT_EQ(table.begin().key(), "TITLE") << Name(lang);
    EXPECT_EQ((--table.end()).key(), GameText::KeyName(static_cast<K>(GameText::KIND_COUNT - 1)))
        << Name(lang);
    for (auto& [name, text] : table.items()) {
      // Each name must lead back to a key before its text can be compared.
      const std::optional<K> key = GameText::KindFromName(name);
      ASSERT_TRUE(key.has_value()) << Name(lang) << " " << name;
      EXPECT_EQ(text, GameText::GetText(*key, lang)) << Name(lang) << " " << name;
    }
    EXPECT_EQ(dump.find("\\u"), std::string::npos) << Name(lang);
  }
  EXPECT_NE(GameText::TableJson(LANG::JA).find("\"SECOND\": \"秒\""), std::string::npos);
  EXPECT_EQ(GameText::TableJson(LANG::NOT_DECIDE), GameText::TableJson(LANG::EN));
}

}  // namespace
