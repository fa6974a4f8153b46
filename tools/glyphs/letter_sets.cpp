#include "letter_sets.h"

#include <string_view>

#include "engine/text/utf8.h"
#include "game/text/GameText.h"

namespace glyphs {

namespace {

constexpr const char* kLanguages[kLanguageCount] = {"ja", "en", "nl", "zh-CN", "zh-TW", "ko"};

void AddTexts(GameDefine::LANG lang, std::set<char32_t>& letters) {
  for (const auto& [key, text] : GameText::Table(lang)) {
    // The printed kit's texts never show on the screen.
    if (std::string_view(key).rfind("KIT_", 0) == 0) continue;
    for (char32_t c : engine::text::DecodeUtf8(text))
      if (c != U'\n') letters.insert(c);
  }
}

}  // namespace

const char* const* Languages() {
  return kLanguages;
}

std::set<char32_t> LettersOf(const std::string& language) {
  std::set<char32_t> letters;
  for (char32_t c = 0x20; c < 0x7F; ++c) letters.insert(c);
  // Signs the scenes write themselves: infinity for no time limit, a star.
  for (char32_t c : std::u32string_view(U"…×°·∞★")) letters.insert(c);
  AddTexts(GameDefine::LANG::EN, letters);
  for (int i = 0; i < kLanguageCount; ++i)
    if (language == kLanguages[i]) AddTexts(static_cast<GameDefine::LANG>(i), letters);
  return letters;
}

}  // namespace glyphs
