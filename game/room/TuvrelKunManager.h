#pragma once

#include <cstdint>

#include "engine/behaviour.h"

// The room figure: in the extra-look phase its speech balloon shows how many
// extra looks are still to come; otherwise the balloon is hidden.
class TuvrelKunManager : public engine::Behaviour {
 public:
  engine::Object* fukidashi = nullptr;
  // The three-dimensional label inside the balloon.
  engine::Object* least_of_addtional = nullptr;

  void OnSceneStart() override;

  std::int32_t GetLeastOfAdditionalNumber() const;
  bool IsAddtionalAttempt() const;
};
