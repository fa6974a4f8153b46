// Every text the kit prints is in the game's text tables, in all six languages.
#include <gtest/gtest.h>

#include <set>

#include "game/core/Condition.h"
#include "kit_texts.h"

namespace tuvrel::kit {
namespace {

using GameDefine::LANG;

// Walks the kit's text keys through all the languages listed here, checking that each text exists
// and is not empty and that no two challenge orders read the same. The last test goes through the
// selected language instead, as the printed kit does, and resets it afterwards.
constexpr LANG kLanguages[] = {LANG::JA, LANG::EN, LANG::NL, LANG::ZH_CN, LANG::ZH_TW, LANG::KO};

TEST(KitTexts, EveryKitTextExistsInEveryLanguage) {
  for (LANG lang : kLanguages) {
    for (GameText::kind key : KitTextKeys()) {
      const std::optional<std::string> text = GameText::FindText(key, lang);
      // Has to be an ASSERT, because the next line dereferences the text.
      ASSERT_TRUE(text.has_value()) << GameText::KeyName(key) << " " << GameDefine::LangCode(lang);
      EXPECT_FALSE(text->empty()) << GameText::KeyName(key);
    }
  }
}

TEST(KitTexts, ChallengeOrdersAreAtLeastTwelveDifferentOnes) {
  ASSERT_GE(ChallengeOrders().size(), 12u);
  for (LANG lang : kLanguages) {
    // A new set for each language: two orders may differ in one language and still read alike in
    // another.
    std::set<std::string> seen;
    for (GameText::kind key : ChallengeOrders()) {
      // insert reports false when the text is already in the set, which means that two keys share
      // one wording.
      EXPECT_TRUE(seen.insert(GameText::GetText(key, lang)).second)
          << GameText::KeyName(key) << " repeats another order in " << GameDefine::LangCode(lang);
    }
  }
}

TEST(KitTexts, PiecesAndReliefsAreNamedInTheSelectedLanguage) {
  Condition::selected_lang = LANG::NL;
  EXPECT_EQ(Text(PieceName(Piece::kDeadEndTile)), "Doodlopende gang");
  EXPECT_EQ(Text(ReliefName(3)), "Rood");
  EXPECT_EQ(ListSeparator(), ", ");
  Condition::selected_lang = LANG::JA;
  EXPECT_EQ(Text(PieceName(Piece::kHintCurve)), "曲がり角");
  // The separator changes with the language too, not just the names.
  EXPECT_EQ(ListSeparator(), "、");
  Condition::Reset();
}

}  // namespace
}  // namespace tuvrel::kit
