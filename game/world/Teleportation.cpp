#include "game/world/Teleportation.h"

#include "engine/world.h"
#include "game/core/Condition.h"
#include "game/world/ViewPointProperty.h"

void Teleportation::OnSceneStart() {
  for (engine::Object* point : world().FindAllWithTag("ViewPoint")) {
    auto* property = point->Get<ViewPointProperty>();
    if (!property || !property->IsDestination(Condition::selected_view_number)) continue;
    object()->SetPosition(point->Position() +
                          glm::vec3(0.0f, GameDefine::PLAYER_START_HEIGHT, 0.0f));
    return;
  }
}
