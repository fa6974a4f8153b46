#pragma once

#include <string>

#include "engine/behaviour.h"
#include "game/core/GameDefine.h"

// One hint card of the hint page: takes its place in the row face down and
// turns face up at its time, showing the passage kind of its land tile.
class HintCardSeedManager : public engine::Behaviour {
 public:
  // Pixels above the row's anchor.
  static constexpr float kRowHeight = 75.0f;
  static constexpr float kCardScale = 0.8f;

  GameDefine::LANDTYPE land_type = GameDefine::LANDTYPE::DEAD_END;
  std::string hint_card_straight;
  std::string hint_card_curve;
  std::string hint_card_dead_end;
  std::string hint_card_back;

  const engine::MessageTable* Messages() const override;

  // `id` is the card's place in the row, from 1; `width` the distance between
  // neighbouring cards in pixels.
  void SetUp(GameDefine::LANDTYPE requested_land_type, int id, float width);
  void InitSpriteTransform(float distance);
  engine::Sequence WaiteTimeForFaceingUp(float waiting_time);
  void ShowLandTypeHint();
  void MoveLeft(float distance);
};
