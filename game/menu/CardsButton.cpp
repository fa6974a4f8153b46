/*
 * Toggles one of two card flags in Condition and keeps the button's SelectedEffect in step with
 * it. OnCreate adds the effect, OnSceneStart sets it from the stored flag, and each tap message
 * inverts its flag and passes the new value on.
 */
#include "game/menu/CardsButton.h"

#include <string>

#include "engine/world.h"
#include "game/core/Condition.h"
#include "game/menu/SelectedEffect.h"

namespace {

std::string TrueOrFalse(bool value) {
  return value ? "True" : "False";
}

}  // namespace

void CardsButton::OnCreate() {
  effect_ = object()->Add<SelectedEffect>();
}

void CardsButton::OnSceneStart() {
  // card_type matters only here. The tap handlers pick their flag by message, so a button's type
  // and the message sent to it must agree.
  const bool flag = card_type == CardType::CHALLENGE ? Condition::is_used_challenge
                                                     : Condition::is_used_full_hint;
  ChnageSelectedEffectAtStart(flag);
}

const engine::MessageTable* CardsButton::Messages() const {
  static const engine::MessageTable table = {
      {"UpdateIsUsedChallenge", engine::Handler(&CardsButton::UpdateIsUsedChallenge)},
      {"UpdateIsUsedFullHint", engine::Handler(&CardsButton::UpdateIsUsedFullHint)},
  };
  return &table;
}

void CardsButton::UpdateIsUsedChallenge() {
  // Inverted first, because the log and the highlight below read the new value.
  Condition::is_used_challenge = !Condition::is_used_challenge;
  world().Log("Challenge : " + TrueOrFalse(Condition::is_used_challenge));
  ChnageSelectedEffect(Condition::is_used_challenge);
}

void CardsButton::UpdateIsUsedFullHint() {
  Condition::is_used_full_hint = !Condition::is_used_full_hint;
  world().Log("FullHint : " + TrueOrFalse(Condition::is_used_full_hint));
  ChnageSelectedEffect(Condition::is_used_full_hint);
}

void CardsButton::ChnageSelectedEffect(bool is_selected) {
  if (is_selected) {
    effect_->AddSelectedEffectWithSound();
  } else {
    effect_->RemoveSelectedEffectWitSound();
  }
}

void CardsButton::ChnageSelectedEffectAtStart(bool is_selected) {
  if (is_selected) {
    effect_->InitSelectedStatus();
  } else {
    // An unset flag also makes a call, so the effect is put into its unselected state explicitly.
    effect_->RemoveSelectedEffect();
  }
}
