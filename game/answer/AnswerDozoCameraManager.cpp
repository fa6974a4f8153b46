/*
 * Places the camera on request: along the row, measured from the position saved at scene start so
 * that repeated calls do not add up, or at one fixed local place.
 */
#include "game/answer/AnswerDozoCameraManager.h"

#include "engine/world.h"

void AnswerDozoCameraManager::OnSceneStart() {
  init_pos = object()->Position();
}

const engine::MessageTable* AnswerDozoCameraManager::Messages() const {
  static const engine::MessageTable table = {
      {"SetDozoPosition", engine::Handler(&AnswerDozoCameraManager::SetDozoPosition)},
      {"MoveDozoClearPosition", engine::Handler(&AnswerDozoCameraManager::MoveDozoClearPosition)},
  };
  return &table;
}

void AnswerDozoCameraManager::SetDozoPosition(float num) {
  // The camera starts framing the place one step before creature 0.
  object()->SetPosition(init_pos + glm::vec3(0.0f, 0.0f, kDozoSpacing * (num + 1.0f)));
}

void AnswerDozoCameraManager::MoveDozoClearPosition() {
  object()->SetLocalPosition(kClearPosition);
}
