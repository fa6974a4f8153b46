#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include "engine/text/utf8.h"
#include "test_font.h"

namespace {

using engine::text::FitText;
using engine::text::LayoutText;
using engine::text::TextBlock;
using engine::text::TextFit;
using engine::text::TextStyle;

const engine::text::Font& Font() {
  static const engine::text::Font font = TestFont();
  return font;
}

std::vector<std::string> Lines(const TextBlock& block) {
  std::vector<std::string> lines;
  for (const auto& line : block.lines) {
    std::u32string s;
    for (std::size_t g = line.first; g < line.first + line.count; ++g) s += block.glyphs[g].code;
    lines.push_back(engine::text::EncodeUtf8(s));
  }
  return lines;
}

TextStyle Style(float size, float spacing = 0.0f) {
  TextStyle style;
  style.font_size = size;
  style.spacing = spacing;
  style.align = engine::text::Align::Left;
  return style;
}

TEST(TextLayout, LetterSpacingWidensOnlyTheWideLetters) {
  // 10 px font, spacing 20: 2 px after each wide letter but the last.
  const TextBlock block = LayoutText(Font(), U"ABあいVR", Style(10.0f, 20.0f), 0.0f);
  ASSERT_EQ(block.glyphs.size(), 6u);
  EXPECT_FLOAT_EQ(block.glyphs[1].x, 5.0f);   // B: Latin letters keep their advance
  EXPECT_FLOAT_EQ(block.glyphs[3].x, 22.0f);  // い: あ's 10 + 2
  EXPECT_FLOAT_EQ(block.glyphs[4].x, 34.0f);  // V: い's 10 + 2
  EXPECT_FLOAT_EQ(block.glyphs[5].x, 39.0f);  // R: no spacing inside "VR"
  EXPECT_FLOAT_EQ(block.size.x, 44.0f);
}

TEST(TextLayout, KerningPullsPairsTogetherAndPositionsStayExact) {
  const TextBlock block = LayoutText(Font(), U"AVA", Style(13.0f), 0.0f);
  EXPECT_FLOAT_EQ(block.glyphs[1].x, 6.5f - 1.3f);
  EXPECT_FLOAT_EQ(block.glyphs[2].x, 6.5f - 1.3f + 6.5f);  // "VA" does not kern
}

TEST(TextLayout, WrapsAtOpportunitiesOnly) {
  struct Case {
    std::u32string text;
    float width;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      // 10 px font: Latin letters 5 px, spaces 2.5 px, wide letters 10 px.
      {U"aaa bbb ccc", 40.0f, {"aaa bbb", "ccc"}},
      {U"aaa bbb ccc", 20.0f, {"aaa", "bbb", "ccc"}},
      // A word wider than the line stays whole.
      {U"followingorders in the", 30.0f, {"followingorders", "in the"}},
      // "。" and "ー" never start a line; the letter before goes with them.
      {U"あいうえ。", 40.0f, {"あいう", "え。"}},
      {U"ゲームの失敗", 35.0f, {"ゲーム", "の失敗"}},
      {U"あい「うえ」", 30.0f, {"あい", "「う", "え」"}},
      // Japanese lines end between phrases where they can, else anywhere.
      {U"あい、うえおか", 55.0f, {"あい、", "うえおか"}},
      {U"あいうえおかき", 55.0f, {"あいうえお", "かき"}},
      // A last line of one wide letter takes the one before it along.
      {U"あいうえおか", 55.0f, {"あいうえ", "おか"}},
      {U"あい\nう", 55.0f, {"あい", "う"}},
      // Korean words stay whole.
      {U"프라이버시 정책", 60.0f, {"프라이버시", "정책"}},
      // The text's own breaks; a space after one is not drawn.
      {U"aa\n bb", 0.0f, {"aa", "bb"}},
  };
  for (const Case& c : cases) {
    const TextBlock block = LayoutText(Font(), c.text, Style(10.0f), c.width);
    EXPECT_EQ(Lines(block), c.lines) << engine::text::EncodeUtf8(c.text);
  }
}

TEST(TextLayout, CentredLinesShareTheBlockWidth) {
  TextStyle style = Style(10.0f);
  style.align = engine::text::Align::Center;
  const TextBlock block = LayoutText(Font(), U"aaaa\naa", style, 0.0f);
  EXPECT_FLOAT_EQ(block.size.x, 20.0f);
  EXPECT_FLOAT_EQ(block.glyphs[4].x, 5.0f);
  EXPECT_FLOAT_EQ(block.size.y, (0.8f + 0.2f + 1.2f) * 10.0f);
}

TEST(TextFit, TriesShrinkThenWrapThenGrowThenCut) {
  struct Case {
    const char* name;
    std::string text;
    glm::vec2 box;
    TextFit fit;
    std::vector<std::string> lines;
    bool shrunk, wrapped, grown, cut;
  };
  TextFit standard;
  TextFit growing;
  growing.max_height = 60.0f;
  TextFit no_wrap;
  no_wrap.wrap = false;
  // Font 20 px: Latin letters 10 px, line box 20 px, two lines 44 px.
  const Case cases[] = {
      {"fits as it is", "abc", {40, 24}, standard, {"abc"}, false, false, false, false},
      // A label one line high shrinks before it wraps.
      {"label shrinks", "abcde", {45, 24}, standard, {"abcde"}, true, false, false, false},
      {"label wraps at the smallest size",
       "abc def",
       {40, 34},
       standard,
       {"abc", "def"},
       true,
       true,
       false,
       false},
      // A box for several lines wraps at the full size first.
      {"paragraph wraps", "abc def", {40, 50}, standard, {"abc", "def"}, false, true, false, false},
      {"box grows",
       "abc def ghi",
       {35, 30},
       growing,
       {"abc", "def", "ghi"},
       true,
       true,
       true,
       false},
      {"cut at the last", "abc def ghi", {35, 20}, standard, {"abc…"}, true, false, false, true},
      {"a word too long", "abcdefghij", {45, 50}, no_wrap, {"abcde…"}, true, false, false, true},
  };
  for (const Case& c : cases) {
    const TextBlock block = FitText(Font(), c.text, Style(20.0f), c.fit, c.box);
    EXPECT_EQ(Lines(block), c.lines) << c.name;
    EXPECT_EQ(block.shrunk, c.shrunk) << c.name;
    EXPECT_EQ(block.wrapped, c.wrapped) << c.name;
    EXPECT_EQ(block.grown, c.grown) << c.name;
    EXPECT_EQ(block.cut, c.cut) << c.name;
    EXPECT_FALSE(block.overflow) << c.name;
    EXPECT_GE(block.font_size, 15.0f) << c.name;  // never below three quarters
    EXPECT_LE(block.size.x, c.box.x + 0.5f) << c.name;
    EXPECT_LE(block.size.y, block.box_height + 0.5f) << c.name;
  }
}

TEST(TextFit, LettersTheFontLacksAreReported) {
  const TextBlock block = FitText(Font(),
                                  "a\xE2\x98\x83"
                                  "b",
                                  Style(10.0f), {}, {100, 20});
  EXPECT_EQ(block.missing, U"\u2603");
  EXPECT_EQ(block.glyphs.size(), 3u);
}

}  // namespace
