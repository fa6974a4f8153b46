/*
 * Sets an object's letter spacing and text once, at scene start, so a later change of language
 * does not reach it from here.
 */
#include "game/text/TextHolder.h"

#include "engine/world.h"

void TextHolder::OnSceneStart() {
  // Spacing that is already on the object is kept.
  if (object()->Get<engine::LetterSpacing>() == nullptr) {
    object()->Add<engine::LetterSpacing>()->spacing =
        static_cast<float>(GetTextSpacingByLanguage());
  }
  // This comes after the spacing, so a holder without a key still gets that.
  if (request_text == GameText::kind::NOT_SELECTED) return;
  if (auto* text = object()->Get<engine::Text3D>()) text->text = GameText::GetText(request_text);
  if (auto* label = object()->Get<engine::Label>()) label->text = GameText::GetText(request_text);
}

std::int32_t TextHolder::GetTextSpacingByLanguage() const {
  return GameText::GetTextSpacingByLanguage();
}
