#include "game/answer/AnswerCameraController.h"

#include "engine/world.h"
#include "game/core/GameDefine.h"

void AnswerCameraController::GotoMapCenter(const Map& map) {
  if (map.blocks.empty()) {
    world().Log("AnswerCameraController: the map has no tiles; the camera stays where it is");
    return;
  }
  const glm::vec3 centre = GetMapCenterPosition(map.blocks);
  // The camera looks down with the screen's top towards +z.
  object()->SetPosition(glm::vec3(centre.x, kCameraHeight, centre.z - screen_offset));
  if (bg) bg->SetPosition(glm::vec3(centre.x, kBackgroundHeight, centre.z));
}

glm::vec3 AnswerCameraController::GetMapCenterPosition(const std::vector<Block>& blocks) {
  if (blocks.empty()) return glm::vec3(0.0f);
  glm::vec3 sum(0.0f);
  const float hex = static_cast<float>(GameDefine::HEX_SIZE);
  for (const Block& block : blocks) sum += glm::vec3(block.x * hex, 0.0f, block.y * hex);
  return sum / static_cast<float>(blocks.size());
}
