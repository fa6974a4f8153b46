#pragma once

#include <string>

#include "engine/behaviour.h"
#include "engine/components.h"

// The bubbles and the splash of a dive and a surfacing, the plunge and
// surfacing sounds, and the music under and above the water (none in the
// extra-look phase). Reached by messages from the SubmarineEngine.
class SubmarineEffectManager : public engine::Behaviour {
 public:
  static constexpr float kBubbleDepth = 15.0f;
  static constexpr float kBubbleLife = 4.0f;
  static constexpr float kSplashLife = 2.0f;
  static constexpr float kWaterInDelay = 0.1f;
  static constexpr float kWaterOutDelay = 0.3f;
  static constexpr float kWaterOutBgmDelay = 1.0f;

  // Template paths (set in the scene).
  std::string bubble;
  std::string splash;

  void OnSceneStart() override;
  const engine::MessageTable* Messages() const override;

  void GenerateBubble();
  void GenerateSplash();
  void PlayWaterInBGM();
  void PlayWaterOutBGM();
  bool IsAddtionalTime() const;

 private:
  // The sources of this object, in their order: the plunge, the surfacing,
  // the music under water and the music above it.
  engine::SoundSource* water_in_ = nullptr;
  engine::SoundSource* water_out_ = nullptr;
  engine::SoundSource* bgm_water_in_ = nullptr;
  engine::SoundSource* bgm_water_out_ = nullptr;
};
