#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/components.h"
#include "game/core/GameDefine.h"

// One look into the ruin: its time limit with the countdown of the last five
// seconds, and the end of the look by time, by the exit or by the space key.
// A counted look leads back to the room, or on to the answer scene once all
// looks are used. Lives on the object tagged "GameController".
class GameSceneManager : public engine::Behaviour {
 public:
  // Whole seconds left in this look.
  std::int32_t game_rest_time = 0;
  // Clip i is said when i + 1 seconds are left.
  std::vector<std::string> count_down_voices;

  void OnSceneStart() override;
  void OnFrame() override;
  const engine::MessageTable* Messages() const override;

  std::int32_t GetRestTime() const { return game_rest_time; }
  bool IsAddtionalAttempt() const;
  bool IsEndAttempts() const;
  // Counts the finished look and changes the scene.
  void SelectScene(bool is_form_exit);
  // The player looked at the exit flame long enough.
  void SelectSceneFormExit();
  void PlayCoundDownVoice(int id);

 private:
  engine::Sequence ReduceTime();
  void ChangeScene(GameDefine::SCENE scene, GameDefine::TRANSITION transition);

  // Source 0: the sound of an extra look; source 1: the countdown voice.
  engine::SoundSource* additional_sound_ = nullptr;
  engine::SoundSource* voice_ = nullptr;
};
