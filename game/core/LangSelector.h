#pragma once

#include <string>

#include "engine/behaviour.h"
#include "engine/world.h"
#include "game/core/GameDefine.h"

// Chooses the language of all texts from the system language.
class LangSelector : public engine::Behaviour {
 public:
  void OnCreate() override;

  // "ja", "nl-BE", "zh-Hant", "zh_TW", ... as the system reports it. Chinese
  // without a script or region reads as English.
  static GameDefine::LANG LangFromSystemLanguage(const std::string& system_language);

  // What the platform draws in the language: the glyph atlas's language and
  // its own help (the hint line and the controls, one per line).
  static engine::World::PlatformTexts PlatformTexts(GameDefine::LANG lang);
};
