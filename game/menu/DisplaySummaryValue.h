#pragma once

#include "engine/behaviour.h"

namespace engine {
class Label;
}
class SummaryIconSelector;

// One row of the settings summary: an icon and a short text for one setting,
// read from the shared game state each time the menu reaches the summary.
class DisplaySummaryValue : public engine::Behaviour {
 public:
  enum class SummaryType { Level = 0, Time = 1, Additional = 2, Card_Challenge = 3, Card_Hint = 4 };

  SummaryType summary_type = SummaryType::Level;
  engine::Object* image_object = nullptr;
  engine::Label* text = nullptr;
  SummaryIconSelector* selector = nullptr;

  void OnSceneStart() override;
  const engine::MessageTable* Messages() const override;

  // Refreshes the row; a value the row does not know leaves it unchanged.
  void UpdateSummary();

 private:
  void UpdateLevel();
  void UpdateTime();
  void UpdateAdditional();
  void UpdateCardChallenge();
  void UpdateCardHint();
  void SetText(const std::string& value);
};
