#include "engine/text/line_break.h"

#include <gtest/gtest.h>

#include "engine/text/utf8.h"

namespace {

using engine::text::Break;

// The text with "|" where a line breaks best, "·" where it may and "‖" where
// it must.
std::string Marked(const std::string& utf8) {
  const std::u32string text = engine::text::DecodeUtf8(utf8);
  const std::vector<Break> breaks = engine::text::BreakOpportunities(text);
  std::u32string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (breaks[i] == Break::Preferred) out += U'|';
    if (breaks[i] == Break::Allowed) out += U'·';
    if (breaks[i] == Break::Mandatory) out += U'‖';
    out += text[i];
  }
  return engine::text::EncodeUtf8(out);
}

struct Case {
  const char* text;
  const char* marked;
};

TEST(LineBreak, OpportunitiesFollowTheRulesOfEachScript) {
  const Case cases[] = {
      // Latin words stay whole; a line breaks after the spaces.
      {"Game failed…", "Game |failed…"},
      {"dead-end", "dead-|end"},
      {"ON/OFF Hint", "ON/OFF |Hint"},
      {"Is this OK?", "Is |this |OK?"},
      // Japanese: any two letters, but never before "ー", a small kana, "、",
      // "。", "…" or a closing bracket, and never after an opening one; best
      // between phrases.
      {"ゲーム失敗…", "ゲーム·失·敗…"},
      {"いいえ", "い·い·え"},
      {"ちょっと", "ちょっ·と"},
      {"「はい」、いいえ。", "「は·い」、|い·い·え。"},
      {"VRゴーグル", "VR·ゴーグル"},
      {"動かしてください", "動·か·し·て·く·だ·さ·い"},
      {"聞きながら、ディズラドゥを動かして", "聞·き·な·が·ら、|ディズラドゥ·を|動·か·し·て"},
      // A katakana word stays whole.
      {"プライバシーポリシー", "プライバシーポリシー"},
      {"ディズラドゥの数", "ディズラドゥ·の|数"},
      // Chinese breaks equally well between any two characters.
      {"移动迪兹拉杜", "移|动|迪|兹|拉|杜"},
      // Korean keeps its words: breaks only at spaces.
      {"프라이버시 정책", "프라이버시 |정책"},
      // A line break is a break that must be.
      {"Face up.\n The other", "Face |up.\n‖ The |other"},
  };
  for (const Case& c : cases) EXPECT_EQ(Marked(c.text), c.marked) << c.text;
}

TEST(LineBreak, WideLettersAreTheCjkOnes) {
  EXPECT_TRUE(engine::text::IsWide(U'あ'));
  EXPECT_TRUE(engine::text::IsWide(U'失'));
  EXPECT_TRUE(engine::text::IsWide(U'한'));
  EXPECT_TRUE(engine::text::IsWide(U'、'));
  EXPECT_FALSE(engine::text::IsWide(U'V'));
  EXPECT_FALSE(engine::text::IsWide(U'…'));
}

TEST(Utf8, BadBytesBecomeReplacementsAndTheRestRoundTrips) {
  EXPECT_EQ(engine::text::DecodeUtf8("a\xFF"
                                     "b"),
            U"a\uFFFDb");
  EXPECT_EQ(engine::text::DecodeUtf8("\xE3\x81"), U"\uFFFD\uFFFD");  // cut short
  const std::string mixed = "Dizuradu ゲーム 한국 😀";
  EXPECT_EQ(engine::text::EncodeUtf8(engine::text::DecodeUtf8(mixed)), mixed);
}

}  // namespace
