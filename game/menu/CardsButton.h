#pragma once

#include "engine/behaviour.h"

class SelectedEffect;

// An on/off toggle for one kind of physical card. It sits under a parent of
// its own, so that its highlight never touches another button.
class CardsButton : public engine::Behaviour {
 public:
  enum class CardType { CHALLENGE = 0, IS_FULL_HINT = 1 };

  CardType card_type = CardType::CHALLENGE;

  void OnCreate() override;
  void OnSceneStart() override;
  const engine::MessageTable* Messages() const override;

  // Tap operations: each inverts its flag and shows the new state.
  void UpdateIsUsedChallenge();
  void UpdateIsUsedFullHint();

  void ChnageSelectedEffect(bool is_selected);
  void ChnageSelectedEffectAtStart(bool is_selected);

  SelectedEffect* effect() const { return effect_; }

 private:
  SelectedEffect* effect_ = nullptr;
};
