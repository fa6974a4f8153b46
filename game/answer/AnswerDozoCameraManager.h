#pragma once

#include <glm/glm.hpp>

#include "engine/behaviour.h"

// The camera that films the creature line-up for the creature picture: in
// front of one creature of the row before its walk, and at a fixed place for
// the formation of the judgment.
class AnswerDozoCameraManager : public engine::Behaviour {
 public:
  // The line-up's spacing: one creature further along the row.
  static constexpr float kDozoSpacing = 10.0f;
  // Where the formation is filmed from, beside the line-up.
  static constexpr glm::vec3 kClearPosition{-17.0f, 2.0f, 0.0f};

  // The camera's world position when its scene starts.
  glm::vec3 init_pos{0.0f};

  void OnSceneStart() override;
  const engine::MessageTable* Messages() const override;

  // In front of creature `num` (0..2) of the row.
  void SetDozoPosition(float num);
  void MoveDozoClearPosition();
};
