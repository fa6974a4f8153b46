#pragma once

#include <cstdint>

#include "engine/behaviour.h"
#include "game/text/GameText.h"

// Fills its label with a text of the selected language when its scene
// starts, and gives it a letter spacing that suits the language.
class TextHolder : public engine::Behaviour {
 public:
  GameText::kind request_text = GameText::kind::NOT_SELECTED;

  void OnSceneStart() override;
  std::int32_t GetTextSpacingByLanguage() const;
};
