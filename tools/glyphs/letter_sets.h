#pragma once

#include <set>
#include <string>

namespace glyphs {

// Every letter the game may show in `language` ("ja", "en", "nl", "zh-CN",
// "zh-TW", "ko"): its texts on screen, the English ones, printable ASCII for
// numbers and composed labels, the signs the scenes write themselves, and
// "…" for a text that must be cut.
std::set<char32_t> LettersOf(const std::string& language);

// The six languages, in the order of GameDefine::LANG.
const char* const* Languages();
constexpr int kLanguageCount = 6;

}  // namespace glyphs
