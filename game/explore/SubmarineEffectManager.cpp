#include "game/explore/SubmarineEffectManager.h"

#include <vector>

#include "engine/world.h"
#include "game/core/Condition.h"

void SubmarineEffectManager::OnSceneStart() {
  const std::vector<engine::SoundSource*> sources = object()->GetAll<engine::SoundSource>();
  if (sources.size() < 4) {
    world().Log("ERROR: SubmarineEffectManager on '" + object()->name() +
                "': " + std::to_string(sources.size()) + " sound sources (4 expected)");
  }
  auto source = [&sources](std::size_t i) { return i < sources.size() ? sources[i] : nullptr; };
  water_in_ = source(0);
  water_out_ = source(1);
  bgm_water_in_ = source(2);
  bgm_water_out_ = source(3);
  if (!IsAddtionalTime()) PlayWaterOutBGM();
}

const engine::MessageTable* SubmarineEffectManager::Messages() const {
  static const engine::MessageTable table = {
      {"GenerateBubble", engine::Handler(&SubmarineEffectManager::GenerateBubble)},
      {"GenerateSplash", engine::Handler(&SubmarineEffectManager::GenerateSplash)},
  };
  return &table;
}

void SubmarineEffectManager::GenerateBubble() {
  const glm::vec3 at = object()->Position() - glm::vec3(0.0f, kBubbleDepth, 0.0f);
  world().DestroyAfter(world().Copy(bubble, at), kBubbleLife);
  if (water_in_) water_in_->PlayDelayed(kWaterInDelay);
  if (!IsAddtionalTime()) PlayWaterInBGM();
}

void SubmarineEffectManager::GenerateSplash() {
  // On the water around the player, turned so that its forward axis points
  // up, out of the water: the eye is above it by now, in the middle of its
  // ring, and sees the droplets rise and fall whichever way it looks.
  const glm::quat up = engine::AngleAxis(-90.0f, engine::kRight);
  glm::vec3 at = object()->Position();
  at.y = world().render_environment().water_height;
  world().DestroyAfter(world().Copy(splash, at, up), kSplashLife);
  if (water_out_) water_out_->PlayDelayed(kWaterOutDelay);
  if (!IsAddtionalTime()) PlayWaterOutBGM();
}

void SubmarineEffectManager::PlayWaterInBGM() {
  if (bgm_water_in_) bgm_water_in_->Play();
  if (bgm_water_out_) bgm_water_out_->Stop();
}

void SubmarineEffectManager::PlayWaterOutBGM() {
  if (bgm_water_in_) bgm_water_in_->Stop();
  if (bgm_water_out_) bgm_water_out_->PlayDelayed(kWaterOutBgmDelay);
}

bool SubmarineEffectManager::IsAddtionalTime() const {
  return Condition::IsExtraLookPhase();
}
