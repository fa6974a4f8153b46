/*
 * Places one hint card in its row and turns it face up after a delay. SetUp starts both; turning
 * up and moving left can also be asked for by message, which is how the generator centres the row.
 */
#include "game/room/HintCardSeedManager.h"

#include "engine/world.h"

using GameDefine::LANDTYPE;

const engine::MessageTable* HintCardSeedManager::Messages() const {
  static const engine::MessageTable table = {
      {"MoveLeft", engine::Handler(&HintCardSeedManager::MoveLeft)},
      {"ShowLandTypeHint", engine::Handler(&HintCardSeedManager::ShowLandTypeHint)},
  };
  return &table;
}

void HintCardSeedManager::SetUp(LANDTYPE requested_land_type, int id, float width) {
  land_type = requested_land_type;
  // The card's number doubles as its delay in seconds, so cards turn up one after another: card 1
  // after one second, card 2 after two.
  StartSequence(WaiteTimeForFaceingUp(static_cast<float>(id)));
  InitSpriteTransform(static_cast<float>(id) * width);
}

// Clears the copied position first, so the offset counts from the parent's anchor: id 3 and width
// 200 give 600 across.
void HintCardSeedManager::InitSpriteTransform(float distance) {
  if (auto* rect = object()->Get<engine::UiRect>()) {
    rect->SetAnchoredPosition(glm::vec2(0.0f));
  } else {
    object()->SetLocalPosition(glm::vec3(0.0f));
  }
  object()->SetLocalScale(glm::vec3(kCardScale, kCardScale, 0.0f));
  object()->Translate(glm::vec3(distance, kRowHeight, 0.0f), engine::Space::Self);
}

engine::Sequence HintCardSeedManager::WaiteTimeForFaceingUp(float waiting_time) {
  co_await engine::Seconds{waiting_time};
  ShowLandTypeHint();
}

void HintCardSeedManager::ShowLandTypeHint() {
  auto* image = object()->Get<engine::Image>();
  if (!image) {
    world().Log("HintCardSeedManager on '" + object()->name() + "': no image to show");
    return;
  }
  switch (land_type) {
    case LANDTYPE::STRAIGHT:
      image->picture = hint_card_straight;
      return;
    case LANDTYPE::CURVE:
      image->picture = hint_card_curve;
      return;
    case LANDTYPE::DEAD_END:
      image->picture = hint_card_dead_end;
      return;
  }
  // Reached only by a value outside the three kinds; the card then keeps showing its back.
  image->picture = hint_card_back;
}

void HintCardSeedManager::MoveLeft(float distance) {
  object()->Translate(glm::vec3(-distance, 0.0f, 0.0f), engine::Space::Self);
}
