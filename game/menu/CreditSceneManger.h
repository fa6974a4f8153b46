#pragma once

#include <vector>

#include "engine/behaviour.h"

namespace engine {
class SoundSource;
}

// Runs the credits: its back button leads to the menu.
class CreditSceneManger : public engine::Behaviour {
 public:
  // Source 1 is the back button's click.
  std::vector<engine::SoundSource*> audio_sources;

  void OnSceneStart() override;
  const engine::MessageTable* Messages() const override;

  void ReturnMenuScene();
};
