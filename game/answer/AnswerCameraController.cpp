#include "game/answer/AnswerCameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/world.h"
#include "game/answer/AnswerWidgets.h"
#include "game/core/GameDefine.h"

AnswerCameraController::View AnswerCameraController::ViewFor(const std::vector<Block>& blocks,
                                                             glm::vec2 screen) {
  if (blocks.empty() || screen.x <= 0.0f || screen.y <= 0.0f) return {};
  const glm::vec3 centre = GetMapCenterPosition(blocks);
  float half_x = 0.0f, half_z = 0.0f;
  const float hex = static_cast<float>(GameDefine::HEX_SIZE);
  for (const Block& b : blocks) {
    half_x = std::max(half_x, std::abs(b.x * hex - centre.x));
    half_z = std::max(half_z, std::abs(b.y * hex - centre.z));
  }
  // A tile's reach beyond its centre, and a margin.
  half_x = (half_x + hex) * 1.08f;
  half_z = (half_z + hex) * 1.08f;
  const float aspect = screen.x / screen.y;
  const float distance = kCameraHeight - GameDefine::MAP_BOTTOM_HEIGHT;
  // The angle spans the screen's height. Sideways, the columns take a quarter
  // of the width at each side: half of the width is the ruin's room. Upright,
  // the ruin has the whole width and the share of the height above the
  // columns.
  float tangent = 0.0f;
  float share = 1.0f;
  if (!answer_widgets::IsUpright(screen)) {
    tangent = std::max(half_z / distance, half_x / (distance * aspect * 0.5f));
  } else {
    share = std::max(answer_widgets::RuinHeightShare(screen), 0.1f);
    tangent = std::max(half_x / (distance * aspect), half_z / (distance * share));
  }
  View view;
  view.field_of_view = std::clamp(2.0f * glm::degrees(std::atan(tangent)), 20.0f, kWidestView);
  const float widest = std::tan(glm::radians(kWidestView) * 0.5f);
  const float seen_from = tangent > widest ? distance * tangent / widest : distance;
  view.height = seen_from + GameDefine::MAP_BOTTOM_HEIGHT;
  // The free area's middle stands (1 - share) / 2 of the screen's height
  // above the screen's middle.
  const float half_height = seen_from * std::tan(glm::radians(view.field_of_view) * 0.5f);
  view.screen_offset = (1.0f - share) * half_height;
  return view;
}

void AnswerCameraController::GotoMapCenter(const Map& map) {
  if (map.blocks.empty()) {
    world().Log("AnswerCameraController: the map has no tiles; the camera stays where it is");
    return;
  }
  const View view = ViewFor(map.blocks, glm::vec2(world().screen_size()));
  if (auto* lens = object()->Get<engine::Camera>()) lens->field_of_view = view.field_of_view;
  screen_offset = view.screen_offset;
  const glm::vec3 centre = GetMapCenterPosition(map.blocks);
  // The camera looks down with the screen's top towards +z.
  object()->SetPosition(glm::vec3(centre.x, view.height, centre.z - screen_offset));
  if (bg) bg->SetPosition(glm::vec3(centre.x, kBackgroundHeight, centre.z));
}

glm::vec3 AnswerCameraController::GetMapCenterPosition(const std::vector<Block>& blocks) {
  if (blocks.empty()) return glm::vec3(0.0f);
  glm::vec3 sum(0.0f);
  const float hex = static_cast<float>(GameDefine::HEX_SIZE);
  for (const Block& block : blocks) sum += glm::vec3(block.x * hex, 0.0f, block.y * hex);
  return sum / static_cast<float>(blocks.size());
}
