/*
 * Tests looking up texts by key, in the language held in Condition::selected_lang, which these
 * tests share. GetText reads that value at each call, so a test just assigns it and asks again.
 * Language values without a table of their own fall back to English, whereas a key without text
 * throws KeyNotFound. The last test covers the key names and numbers, which do not depend on the
 * language.
 */
#include "game/text/GameText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/core/Condition.h"

namespace {

using GameDefine::LANG;
using K = GameText::kind;
using ::testing::HasSubstr;

// The selected language outlives a test, so it is reset before and after each one.
class GameTextTest : public ::testing::Test {
 protected:
  void SetUp() override { Condition::Reset(); }
  void TearDown() override { Condition::Reset(); }
};

TEST_F(GameTextTest, LooksUpTheSelectedLanguageAtEveryCall) {
  struct Case {
    LANG lang;
    K key;
    const char* text;
  };
  // NOT_DECIDE and the undefined language 42 must both give the English text.
  const Case cases[] = {
      {LANG::EN, K::GO_RED, "To the red wall"},
      {LANG::NOT_DECIDE, K::GO_RED, "To the red wall"},
      {static_cast<LANG>(42), K::GO_RED, "To the red wall"},
      {LANG::JA, K::GO_RED, "赤い壁へ"},
      {LANG::NL, K::GO_RED, "Naar de rode muur"},
      {LANG::ZH_CN, K::GO_RED, "朝红色的墙前进"},
      {LANG::ZH_TW, K::GO_RED, "朝紅色的牆前進"},
      {LANG::KO, K::GO_RED, "빨간색 벽으로"},
      {LANG::EN, K::GO_AHEAD, "One step forward"},
      {LANG::EN, K::STOP, "Stop there!"},
      {LANG::EN, K::TITLE, "Viri of TUVREL"},
      {LANG::EN, K::SECOND, "sec"},
      {LANG::JA, K::SECOND, "秒"},
      {LANG::KO, K::SECOND, "초"},
      {LANG::EN, K::NOT_USED, "Do not use"},
      {LANG::EN, K::TUTORIAL_TUNNEL,
       "There are three types of passages: straight, bending and dead-end"},
      {LANG::EN, K::USE_CHALLENGE, "Face up 3 challenge cards.\n The other should be face down."},
      {LANG::EN, K::BTN_GAME_NOT_CLEAR, "Game failed…"},
      {LANG::EN, K::NUN_RESCUED_DOZO, "Count of rescued DozoDozo "},
      {LANG::EN, K::PRIVACY, "Privacy Policy"},
      {LANG::EN, K::COPYRIGHT, "© tuvrel contributors"},
      {LANG::KO, K::COPYRIGHT, "© tuvrel contributors"},
      {LANG::EN, K::CREDIT_VERNO_NAME, "tuvrel team"},
      {LANG::ZH_TW, K::CREDIT_ZINKET_NAME, "tuvrel team"},
  };
  for (const Case& c : cases) {
    Condition::selected_lang = c.lang;
    EXPECT_EQ(GameText::GetText(c.key), c.text)
        << GameText::KeyName(c.key) << " in language " << static_cast<int>(c.lang);
  }
}

TEST_F(GameTextTest, LetterSpacingSuitsTheLanguage) {
  // The fallback is the English spacing of 2, also for a value below the valid range.
  const std::pair<LANG, std::int32_t> cases[] = {
      {LANG::JA, 12},    {LANG::EN, 2}, {LANG::NL, 2},         {LANG::ZH_CN, 18},
      {LANG::ZH_TW, 18}, {LANG::KO, 8}, {LANG::NOT_DECIDE, 2}, {static_cast<LANG>(-1), 2},
  };
  for (auto [lang, spacing] : cases) {
    Condition::selected_lang = lang;
    EXPECT_EQ(GameText::GetTextSpacingByLanguage(), spacing) << static_cast<int>(lang);
  }
}

TEST_F(GameTextTest, KeyWithoutTextFailsNamingKeyAndLanguage) {
  struct Case {
    K key;
    LANG lang;
    const char* key_part;
    const char* lang_part;
  };
  // The numbers 190 and -1 lie just outside the keys on either side. For NOT_DECIDE the message
  // must also say which language was read instead.
  const Case cases[] = {
      {K::NOT_SELECTED, LANG::JA, "NOT_SELECTED (112)", "ja"},
      {K::NOT_SELECTED, LANG::NOT_DECIDE, "NOT_SELECTED (112)", "read as en"},
      // The first number past the last key (DESKTOP_CLOSE, 189).
      {static_cast<K>(190), LANG::KO, "no key number 190", "ko"},
      {static_cast<K>(-1), LANG::EN, "no key number -1", "en"},
  };
  for (const Case& c : cases) {
    Condition::selected_lang = c.lang;
    // HasText and FindText report a missing text through their result, while GetText throws.
    EXPECT_FALSE(GameText::HasText(c.key));
    EXPECT_FALSE(GameText::FindText(c.key, c.lang).has_value());
    try {
      GameText::GetText(c.key);
      // Reached only when GetText returns. The try block is used because the message has to be
      // examined too.
      ADD_FAILURE() << "no failure for " << c.key_part;
    } catch (const GameText::KeyNotFound& e) {
      EXPECT_THAT(e.what(), HasSubstr(c.key_part));
      EXPECT_THAT(e.what(), HasSubstr(c.lang_part));
    }
  }
}

TEST(GameTextKeyNames, NamesRoundTripAndKeepTheirNumbers) {
  for (int i = 0; i < GameText::KIND_COUNT; ++i) {
    const K key = static_cast<K>(i);
    // An unknown name gives an empty optional, which equals no key, so this also shows that every
    // key has a name.
    EXPECT_EQ(GameText::KindFromName(GameText::KeyName(key)), key) << i;
  }
  // The round trip above would still pass if all the numbers moved together. These fixed pairs
  // catch a key inserted or removed in the middle, which shifts those after it.
  const std::pair<const char*, int> fixed[] = {
      {"TITLE", 0},
      {"GO_RED", 13},
      {"USE_CHALLENGE", 62},
      {"NUN_RESCUED_DOZO", 105},
      {"TITLE_GAME_CLEAR", 111},
      {"NOT_SELECTED", 112},
      {"PRIVACY", 113},
      {"KIT_TITLE", 114},
      {"DESKTOP_HINT", 173},
      {"DESKTOP_CLOSE", 189},
  };
  for (auto [name, number] : fixed) {
    EXPECT_EQ(GameText::KindFromName(name), static_cast<K>(number)) << name;
  }
  // Names must match exactly, in case and without extra spaces. "UNKNOWN" is what KeyName returns
  // for a bad number, so it must not lead back to a key.
  for (const char* bad : {"", "go_red", "GO_RED ", "UNKNOWN"}) {
    EXPECT_FALSE(GameText::KindFromName(bad).has_value()) << '"' << bad << '"';
  }
  EXPECT_STREQ(GameText::KeyName(static_cast<K>(GameText::KIND_COUNT)), "UNKNOWN");
  EXPECT_STREQ(GameText::KeyName(static_cast<K>(-1)), "UNKNOWN");
}

}  // namespace
