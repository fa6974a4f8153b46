#pragma once

#include "engine/behaviour.h"
#include "game/text/GameText.h"

namespace engine {
class Label;
}

// Tells the player, in a short notice over every scene, when the play
// records could not be saved or were found damaged and set aside. It
// watches the settings store; the game goes on either way. Each notice is
// also an event "notice" naming its text.
class RecordsNotice : public engine::Behaviour {
 public:
  // How long a notice stays on the screen, in seconds.
  static constexpr float SHOW_SECONDS = 6.0f;

  // The notice's overlay (inactive while nothing is told) and its label.
  engine::Object* notice = nullptr;
  engine::Label* label = nullptr;

  void OnCreate() override;
  void OnFrame() override;

  // The text on screen, or NOT_SELECTED when nothing is shown.
  GameText::kind shown() const { return shown_; }

  // Puts `text` up for SHOW_SECONDS, laid out for the screen as it is now.
  void Show(GameText::kind text);

 private:
  int told_failures_ = 0;
  bool told_damaged_ = false;
  double hide_at_ = 0.0;
  GameText::kind shown_ = GameText::kind::NOT_SELECTED;
};
