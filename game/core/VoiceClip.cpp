/*
 * Reads the selected language on each call, so earlier paths keep their old language.
 */
#include "game/core/VoiceClip.h"

#include "game/core/Condition.h"

std::string VoiceClip(const std::string& name) {
  std::string lang = GameDefine::LangCode(Condition::selected_lang);
  if (lang.empty()) lang = GameDefine::LangCode(GameDefine::LANG::EN);
  return "Voice/" + lang + "/" + name;
}
