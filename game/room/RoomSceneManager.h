#pragma once

#include <vector>

#include "engine/behaviour.h"
#include "engine/components.h"
#include "game/core/GameDefine.h"

class PageController;

// Runs the room's guidance show on the first visit of a game: the page that
// the stage is being prepared, the challenge and hint pages as the card
// setting asks, and the request to put the phone into the goggle, each change
// under a covered screen. Also greets the first extra look and offers the
// operations that the pages' buttons call.
//
// Its own sound sources: 0, the guidance music; 1, the greeting of the first
// extra look.
class RoomSceneManager : public engine::Behaviour {
 public:
  static constexpr float kPracticeVisoroTime = 10.0f;
  static constexpr float kVisoroTime = 6.0f;
  static constexpr float kGeneratingTime = 2.5f;
  static constexpr float kAdditionalGreetingDelay = 3.0f;

  // The screen overlay that carries the PageController.
  engine::Object* canvas = nullptr;
  std::vector<engine::SoundSource*> audio_sources;

  void OnSceneStart() override;
  const engine::MessageTable* Messages() const override;

  void StartDemo();
  // True on the visit that opens the extra-look phase.
  bool IsStartedAddtionalAttempt() const;
  void MoveToChallenge();
  void MoveToHint();
  void MoveToVisoro();
  void EndThisGame();

  engine::Sequence GeneratingSequence();
  engine::Sequence VisoroSequence(float waiting_time);

 private:
  void ShowPage(GameDefine::GUIDANCE page_type);
  void DeleteAllPages();
  // Covers the screen in black over `cover` seconds, keeps it covered for
  // `hold` and uncovers it over `uncover`; the scene runs on underneath.
  void StartScreenFade(float cover, float hold, float uncover);
  engine::SoundSource* Source(int index) const;
  PageController* Pages();
};
