#pragma once

#include <cstdint>

#include "game/menu/GroupSelectButton.h"

// An extra-look button: how many views may be revisited after the regular
// looks.
class AdditionalSelectButton : public GroupSelectButton {
 public:
  std::int32_t additional_count = 3;

  bool IsSelectedValue() const override;
  const engine::MessageTable* Messages() const override;

  // Tap operation.
  void UpdateAddtionalCount();

 protected:
  void WriteValueAtStart() override;
};
