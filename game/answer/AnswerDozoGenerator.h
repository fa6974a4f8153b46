#pragma once

#include <array>
#include <string>

#include "engine/behaviour.h"
#include "engine/sequence.h"

// The stage's three creatures in a line-up of their own, built with the same
// genomes as during the looks, for the creature picture: a row along +z,
// then a small formation for the judgment, and after a success a flight up,
// one creature a second, spinning.
class AnswerDozoGenerator : public engine::Behaviour {
 public:
  static constexpr int kDozoCount = 3;
  static constexpr float kLineSpacing = 10.0f;
  static constexpr float kFlySpeed = 11.0f;        // units a second, along the own up axis
  static constexpr float kFlyTurnSpeed = 300.0f;   // degrees a second, about the own up axis
  static constexpr float kTakeOffInterval = 1.0f;  // seconds between two take-offs

  // The creature template (with a DozoDozoGenerator), by resource path.
  std::string seed;
  std::array<engine::Object*, kDozoCount> dozo_list{};
  std::array<bool, kDozoCount> is_flying_list{};
  bool is_flying_sequence = false;

  void OnSceneStart() override;
  void OnFrame() override;
  const engine::MessageTable* Messages() const override;

  void MakeDozoLine();
  void MakeDozoFormation();
  void FlyAsOrder();
  engine::Sequence FlyAsOrderSequence();

 private:
  void Place(int id, glm::vec3 offset);
};
