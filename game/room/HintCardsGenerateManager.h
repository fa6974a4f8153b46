#pragma once

#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "game/core/GameDefine.h"

// On the hint page: each time the page is shown, lays out one face-down card
// per land tile of the stage's map in a row centred on `page`, and shows the
// button one second after the last card has turned face up. Needs a MapLoader
// on its own object. A map that cannot be read makes no cards: the player is
// told that the stage could not be read and the game goes back to the menu,
// as the ruin builder does.
class HintCardsGenerateManager : public engine::Behaviour {
 public:
  // Screen widths per card distance.
  static constexpr float kCardsPerScreen = 6.3f;
  // The most cards one row w apart holds on the screen; more go in two rows,
  // at most kTwoRowScale of the size, narrow enough for kTwoRowWidth card
  // distances, kTwoRowPitch card distances (at full size) from row to row,
  // the pair of rows kTwoRowDrop card distances lower than the single row.
  static constexpr int kMaxCardsInRow = 7;
  static constexpr float kTwoRowScale = 0.75f;
  static constexpr float kTwoRowWidth = 5.6f;
  static constexpr float kTwoRowPitch = 1.23f;
  static constexpr float kTwoRowDrop = -0.3f;

  // Template path of one card.
  std::string hint_card_seed;
  engine::Object* page = nullptr;
  engine::Object* button = nullptr;
  // The cards' room on the page, in pixels above the row's point: below the
  // page's text and above its button. The cards keep wholly within it,
  // smaller where they must, centred in it; none when band_top is not above
  // band_bottom.
  float band_top = 0.0f;
  float band_bottom = 0.0f;

  void OnEnable() override;
  void OnSceneStart() override;

  engine::Sequence OpeningHintsSequence(float wait_time);
  GameDefine::LANDTYPE GetLandTypeByGates(const std::vector<bool>& gates);
  int GetLandNumber(const std::vector<bool>& flags) const;

 private:
  void GenerateCards();
  void GiveUp(const std::string& error);
  std::vector<engine::Object*> Cards() const;
  void PlaceInTwoRows(float w);
  // Moves a single row to the band's middle, smaller if it is too high.
  void FitRowInBand();
};
