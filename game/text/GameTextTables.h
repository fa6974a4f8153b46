#pragma once

// The six language tables behind GameText; only the text folder reads them.
#include "game/text/GameText.h"

namespace game_text {

struct TextEntry {
  GameText::kind key;
  const char* text;  // nullptr: the key has no text
};

using TextTable = TextEntry[GameText::KIND_COUNT];

extern const TextTable kJapanese;
extern const TextTable kEnglish;
extern const TextTable kDutch;
extern const TextTable kSimplifiedChinese;
extern const TextTable kTraditionalChinese;
extern const TextTable kKorean;

// Checked when each table is compiled: entry i holds key i, and every key but
// NOT_SELECTED has a non-empty text.
constexpr bool IsWellFormed(const TextTable& table) {
  for (int i = 0; i < GameText::KIND_COUNT; ++i) {
    if (static_cast<int>(table[i].key) != i) return false;
    const bool wants_text = table[i].key != GameText::kind::NOT_SELECTED;
    const bool has_text = table[i].text != nullptr && table[i].text[0] != '\0';
    if (wants_text != has_text) return false;
  }
  return true;
}

}  // namespace game_text
