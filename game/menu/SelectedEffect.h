#pragma once

#include "engine/behaviour.h"

namespace engine {
class Image;
}

// The highlight of a setting button: a pulsing scale, a white tint when
// chosen and a grey one otherwise, and the select and deselect clicks. The
// buttons of one setting share a parent, and choosing one clears the
// highlights of everything under that parent.
class SelectedEffect : public engine::Behaviour {
 public:
  static constexpr const char* kSoundContainerPath = "Abstract/MenuButtonSoundContainer";

  // Copied from kSoundContainerPath when the scene starts: source 0 the
  // select click, source 1 the deselect click.
  engine::Object* sound_container = nullptr;
  bool is_animation_booked = false;

  void OnSceneStart() override;
  void OnFrame() override;
  const engine::MessageTable* Messages() const override;

  // Chooses this button in its group, with the select click.
  void ButtonIsSelected();
  // Chooses this button in its group, silently.
  void InitSelectedStatus();
  void AddSelectedEffectWithSound();
  void RemoveSelectedEffectWitSound();
  // Also the message that clears a group.
  void RemoveSelectedEffect();

 private:
  void SelectInGroup(bool with_click);
  void AddAnimation();
  void RemoveAnimation();
  void Animate();
  void PlayClick(int source);
  engine::Image* ButtonImage() const;
};
