#pragma once

#include <string>
#include <vector>

namespace engine::text {

// How a character takes part in line breaking: Unicode's line-breaking
// classes, reduced to those the game's texts need, with the strict Japanese
// and Chinese rules (small kana and the long vowel mark never start a line)
// Korean kept whole between spaces, and Japanese katakana words kept whole.
enum class BreakClass {
  Mandatory,    // "\n"
  Space,        // breaks after it
  Alphabetic,   // letters, digits, Hangul: no break inside a word
  Ideographic,  // Han and kana: a break between any two
  NonStarter,   // small kana, "ー", "々": never at the start of a line
  Close,        // closing brackets, "、", "。", ",", ".": never at the start
  Open,         // opening brackets: never at the end of a line
  Exclamation,  // "!", "?", "！", "？": never at the start
  Infix,        // ":", ";": never at the start
  Symbol,       // "/": never at the start
  Hyphen,       // "-": a break after it
  Ellipsis,     // "…": never at the start
  Glue,         // no-break space
};

BreakClass ClassOf(char32_t c);

// Whether the character is drawn in the wide East Asian grid (Han, kana,
// Hangul, CJK punctuation, full-width forms): the letters a language's letter
// spacing applies to.
bool IsWide(char32_t c);

// Allowed: a line may end here; Preferred: a good place for it, between
// phrases. In Japanese text (any kana in it) a break inside a run of
// hiragana or kanji (between a kanji and its kana ending, inside
// "ください") is only Allowed; the Preferred ones come after punctuation
// and spaces and where kana meets a kanji, katakana or Latin word after it.
// In every other text each opportunity is Preferred.
enum class Break { None, Allowed, Preferred, Mandatory };

// The break opportunity before each character: result[i] tells whether a
// line may (or must) end just before text[i]. result[0] is always None.
std::vector<Break> BreakOpportunities(const std::u32string& text);

}  // namespace engine::text
