#pragma once

#include <string>

#include "engine/behaviour.h"

// A showcase field of a thousand assembled, hopping creatures: 50 rows of
// 20, five units apart.
class DozoDozoLand : public engine::Behaviour {
 public:
  // The creature template to copy (it carries a DozoDozoGenerator).
  std::string dizuradu = "dizuradu";

  void OnSceneStart() override;
};
