#pragma once

#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/components.h"

// Lets the player hear the nearest of the stage's three creatures call:
// louder the closer it is to this object, silent from 20 units away, and
// muted while the player is under water.
class DozoVoiceObject : public engine::Behaviour {
 public:
  // voices[i] is the call of the i-th creature found.
  std::vector<std::string> voices;
  // The creatures tagged "DozoDozo", found when the scene starts.
  std::vector<engine::Object*> dozo_list;
  engine::SoundSource* audio_source = nullptr;
  engine::Object* player = nullptr;

  void OnSceneStart() override;
  void OnFrame() override;

  // Index 0..2 of the nearest creature; of two equally near, the lower one.
  int GetNearestDozoId() const;
  // The player is above the water (its height is greater than 0).
  bool IsOverWater() const;

 private:
  float DistanceTo(int index) const;
  int CreatureCount() const;
};
