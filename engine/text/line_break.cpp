/*
 * Finds where a line of text may end. ClassOf sorts each character into a break class, and
 * BreakOpportunities walks the text once, judging each character against the last one that was not
 * a space. For text with kana, BetweenPhrases then separates the good places from the merely
 * possible ones.
 */
#include "engine/text/line_break.h"

#include <algorithm>

namespace engine::text {

namespace {

bool In(char32_t c, char32_t first, char32_t last) {
  return c >= first && c <= last;
}

bool OneOf(char32_t c, std::u32string_view set) {
  return set.find(c) != std::u32string_view::npos;
}

constexpr std::u32string_view kSmallKana =
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ";
constexpr std::u32string_view kNonStarters = U"ーゝゞヽヾ々〻・゠〜～：；‼⁇⁈⁉";
constexpr std::u32string_view kCloses = U")]}、。，．」』）］｝】〕〉》〙〗〛”’｣,.";
constexpr std::u32string_view kOpens = U"([{「『（［｛【〔〈《〘〖〚“‘｢";

bool IsHangul(char32_t c) {
  return In(c, 0x1100, 0x11FF) || In(c, 0x3130, 0x318F) || In(c, 0xA960, 0xA97F) ||
         In(c, 0xAC00, 0xD7AF) || In(c, 0xD7B0, 0xD7FF);
}

// Katakana spell loanwords: a run of them (with "ー" and "・") is one word.
bool IsKatakana(char32_t c) {
  return In(c, 0x30A0, 0x30FF) || In(c, 0x31F0, 0x31FF) || In(c, 0xFF66, 0xFF9F);
}

bool IsHiragana(char32_t c) {
  return In(c, 0x3041, 0x309F);
}

// Looks at the whole text: one kana anywhere grades all its breaks as Japanese, while a text of
// Han alone has only Preferred ones.
bool HasKana(const std::u32string& text) {
  for (char32_t c : text)
    if (IsHiragana(c) || IsKatakana(c)) return true;
  return false;
}

// Between two phrases of Japanese: after punctuation or a space, before an
// opening bracket, or where a hiragana ending meets the next word.
bool BetweenPhrases(BreakClass a, char32_t before, BreakClass b, char32_t c, bool spaces) {
  if (spaces || b == BreakClass::Open) return true;
  if (a == BreakClass::Close || a == BreakClass::Exclamation || a == BreakClass::Ellipsis)
    return true;
  // In "食べる人" the break before "人" is between phrases, since "る" is hiragana and "人" is not; the
  // one after "食" is not.
  return IsHiragana(before) && !IsHiragana(c) && ClassOf(c) != BreakClass::NonStarter;
}

}  // namespace

bool IsWide(char32_t c) {
  return In(c, 0x1100, 0x115F) || In(c, 0x2E80, 0x303E) || In(c, 0x3041, 0x33FF) ||
         In(c, 0x3400, 0x4DBF) || In(c, 0x4E00, 0x9FFF) || In(c, 0xA960, 0xA97F) ||
         In(c, 0xAC00, 0xD7A3) || In(c, 0xF900, 0xFAFF) || In(c, 0xFE30, 0xFE4F) ||
         In(c, 0xFF01, 0xFF60) || In(c, 0xFFE0, 0xFFE6) || In(c, 0x20000, 0x3FFFD);
}

// The first match wins, so the order matters. Small kana, wide brackets and Hangul are wide too,
// and would become Ideographic if IsWide were asked before their own tests.
BreakClass ClassOf(char32_t c) {
  if (c == U'\n') return BreakClass::Mandatory;
  if (c == U' ' || c == U'\t' || c == U'\u3000') return BreakClass::Space;
  if (c == U'\u00A0' || c == U'\u202F' || c == U'\u2060') return BreakClass::Glue;
  if (OneOf(c, kSmallKana) || OneOf(c, kNonStarters)) return BreakClass::NonStarter;
  if (OneOf(c, kCloses)) return BreakClass::Close;
  if (OneOf(c, kOpens)) return BreakClass::Open;
  if (OneOf(c, U"!?！？")) return BreakClass::Exclamation;
  if (OneOf(c, U":;")) return BreakClass::Infix;
  if (c == U'/') return BreakClass::Symbol;
  if (c == U'-' || c == U'\u2010' || c == U'\u2013') return BreakClass::Hyphen;
  if (c == U'…' || c == U'‥') return BreakClass::Ellipsis;
  // Korean keeps its words whole: Hangul breaks only at spaces, as Latin does.
  if (IsHangul(c)) return BreakClass::Alphabetic;
  if (IsWide(c)) return BreakClass::Ideographic;
  return BreakClass::Alphabetic;
}

std::vector<Break> BreakOpportunities(const std::u32string& text) {
  std::vector<Break> result(text.size(), Break::None);
  const bool japanese = HasKana(text);
  // The last character before the spaces in front of position i.
  bool have_before = false;
  BreakClass before = BreakClass::Space;
  char32_t before_code = 0;
  bool spaces = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    const BreakClass b = ClassOf(c);
    // The break belongs to the character after "\n", even if that is another "\n" or a space. A
    // "\n" at the very end has no character after it and so marks nothing.
    if (i > 0 && text[i - 1] == U'\n') {
      result[i] = Break::Mandatory;
    } else if (have_before && b != BreakClass::Space && b != BreakClass::Mandatory) {
      const BreakClass a = before;
      bool allowed;
      // Tested before `spaces`, so an opening bracket keeps what follows even across a space.
      if (a == BreakClass::Open) {
        allowed = false;
      } else if (b == BreakClass::Close || b == BreakClass::Exclamation || b == BreakClass::Infix ||
                 b == BreakClass::Symbol || b == BreakClass::Ellipsis) {
        // These stay with the text before them even after a space: "Wait !" does not break before
        // its mark.
        allowed = false;
      } else if (spaces) {
        allowed = true;
      } else if (b == BreakClass::NonStarter || a == BreakClass::Glue || b == BreakClass::Glue) {
        allowed = false;
      } else if (IsKatakana(before_code) && IsKatakana(c)) {
        // Keeps "カメラ" in one piece, although each of its letters is wide.
        allowed = false;
      } else if (a == BreakClass::Hyphen) {
        // "well-known" may break before the "k"; two hyphens in a row stay together.
        allowed = b == BreakClass::Alphabetic || b == BreakClass::Ideographic;
      } else {
        // Next to Han or kana (or their punctuation) a line may break; inside
        // a run of Latin letters, digits or Hangul it may not.
        const bool wide_a = IsWide(before_code) && ClassOf(before_code) != BreakClass::Alphabetic;
        const bool wide_b = IsWide(c) && b != BreakClass::Alphabetic;
        // "HP回復" may break before "回". "1,000" may not break, as its comma is not wide, and Hangul
        // is left out by its Alphabetic class although it is wide.
        allowed = wide_a || wide_b;
      }
      if (allowed)
        result[i] = !japanese || BetweenPhrases(a, before_code, b, c, spaces) ? Break::Preferred
                                                                              : Break::Allowed;
    }
    if (b == BreakClass::Mandatory) {
      // The next line starts afresh, with nothing before it to break from.
      have_before = false;
      spaces = false;
    } else if (b == BreakClass::Space) {
      // Spaces that open a line give no break after them, so an indent stays with its first word.
      // Otherwise the break falls after the last of the spaces: "a  b" breaks only before "b".
      spaces = have_before;
    } else {
      have_before = true;
      before = b;
      before_code = c;
      spaces = false;
    }
  }
  return result;
}

}  // namespace engine::text
