/*
 * Turns the language reported by the system into one of the game's languages when the behaviour is
 * created, stores it in Condition for the rest of the game, and gives the platform its own texts
 * in that language.
 */
#include "game/core/LangSelector.h"

#include <algorithm>
#include <cctype>

#include "engine/world.h"
#include "game/core/Condition.h"
#include "game/text/GameText.h"

namespace {

std::string Lower(std::string text) {
  // The unsigned char matters, as std::tolower is undefined for negative values other than EOF.
  // "zh_TW" leaves here as "zh-tw".
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  std::replace(text.begin(), text.end(), '_', '-');
  return text;
}

// Matches whole parts after a hyphen, never the leading language: "tw" is found in "zh-tw" and
// "zh-hant-tw", but not in "zh-twx".
bool HasPart(const std::string& code, const std::string& part) {
  std::size_t at = 0;
  while ((at = code.find('-', at)) != std::string::npos) {
    ++at;
    if (code.compare(at, part.size(), part) == 0 &&
        (at + part.size() == code.size() || code[at + part.size()] == '-')) {
      return true;
    }
  }
  return false;
}

}  // namespace

GameDefine::LANG LangSelector::LangFromSystemLanguage(const std::string& system_language) {
  using GameDefine::LANG;
  const std::string code = Lower(system_language);
  // Without a hyphen, find gives npos and the whole code is the language.
  const std::string language = code.substr(0, code.find('-'));
  if (language == "ja") return LANG::JA;
  if (language == "nl") return LANG::NL;
  if (language == "ko") return LANG::KO;
  if (language == "zh") {
    if (HasPart(code, "hant") || HasPart(code, "tw") || HasPart(code, "hk") || HasPart(code, "mo"))
      return LANG::ZH_TW;
    if (HasPart(code, "hans") || HasPart(code, "cn") || HasPart(code, "sg")) return LANG::ZH_CN;
  }
  return LANG::EN;
}

void LangSelector::OnCreate() {
  const GameDefine::LANG lang = LangFromSystemLanguage(world().system().SystemLanguage());
  Condition::selected_lang = lang;
  world().set_platform_texts(PlatformTexts(lang));
}

engine::World::PlatformTexts LangSelector::PlatformTexts(GameDefine::LANG lang) {
  using K = GameText::kind;
  engine::World::PlatformTexts texts;
  texts.language = GameDefine::LangCode(lang);
  if (texts.language.empty()) texts.language = "en";
  texts.help_hint = GameText::GetText(K::DESKTOP_HINT, lang);
  // Walks the enumerators from DESKTOP_CONTROLS to DESKTOP_CLOSE inclusive, so a kind placed
  // between them becomes another help line.
  for (int k = static_cast<int>(K::DESKTOP_CONTROLS); k <= static_cast<int>(K::DESKTOP_CLOSE);
       ++k) {
    if (!texts.help_controls.empty()) texts.help_controls += '\n';
    texts.help_controls += GameText::GetText(static_cast<K>(k), lang);
  }
  return texts;
}
