#include "game/explore/FadeObjectManager.h"

#include "engine/world.h"

void FadeObjectManager::OnSceneStart() {
  image_ = object()->Get<engine::Image>();
  if (!image_) {
    world().Log("ERROR: FadeObjectManager on '" + object()->name() + "': no image");
    return;
  }
  image_->colour = glm::vec4(Shade(), 1.0f);
}

void FadeObjectManager::FadeOut() {
  if (!image_ || removed()) return;
  const float a = image_->colour.a - kFadeSpeed * world().delta_time();
  if (a < 0.0f) {
    // Gone: a trace of it left over the whole screen would still be drawn.
    image_->colour.a = 0.0f;
    world().Destroy(this);
    return;
  }
  image_->colour = glm::vec4(Shade(), a);
}
