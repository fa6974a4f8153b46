#pragma once

#include <cstdint>

#include "game/menu/GroupSelectButton.h"

// A time-limit button: the seconds of one look, 999 for no limit.
class TimeSelectButton : public GroupSelectButton {
 public:
  std::int32_t game_time = 60;

  bool IsSelectedValue() const override;
  const engine::MessageTable* Messages() const override;

  // Tap operation.
  void UpdateNormalGameTime();

 protected:
  void WriteValueAtStart() override;
};
