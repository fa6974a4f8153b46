#pragma once

#include <array>
#include <string>

#include "engine/behaviour.h"

namespace engine {
class Image;
}

// The icon of a summary row: shows one of sixteen pictures.
class SummaryIconSelector : public engine::Behaviour {
 public:
  static constexpr int kIconCount = 16;

  // In this order: sizes EASY, NORMAL, HARD; times 999, 90, 60, 40, 20;
  // extra looks 3, 2, 1, 0; hint cards used, challenge cards used, hint cards
  // not used, challenge cards not used.
  std::array<std::string, kIconCount> icons;
  engine::Image* image = nullptr;

  void OnSceneStart() override;

  void LevelEasy() { Show(0); }
  void LevelNormal() { Show(1); }
  void LevelHard() { Show(2); }
  void TimeEternal() { Show(3); }
  void Time90() { Show(4); }
  void Time60() { Show(5); }
  void Time40() { Show(6); }
  void Time20() { Show(7); }
  void Additional3() { Show(8); }
  void Additional2() { Show(9); }
  void Additional1() { Show(10); }
  void Additional0() { Show(11); }
  void HintCardFull() { Show(12); }
  void ChallengeCard() { Show(13); }
  void HintCardLimited() { Show(14); }
  void NoChallengeCard() { Show(15); }

 private:
  void Show(int index);
};
