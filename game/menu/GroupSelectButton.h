#pragma once

#include "engine/behaviour.h"

class SelectedEffect;

// What the setting buttons of a group share: each carries a SelectedEffect,
// and when the menu starts the button whose value is the current setting
// highlights itself and writes its value once more.
class GroupSelectButton : public engine::Behaviour {
 public:
  void OnCreate() override;
  void OnSceneStart() override;

  // True when the button's value is the setting it writes.
  virtual bool IsSelectedValue() const = 0;

  SelectedEffect* effect() const { return effect_; }

 protected:
  // Writes the value again when the menu starts with this button chosen.
  virtual void WriteValueAtStart() = 0;

 private:
  SelectedEffect* effect_ = nullptr;
};
