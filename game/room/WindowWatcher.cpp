/*
 * Turns the direction of the camera into a choice of view. Each frame casts a ray forward, and the
 * tag of what it hits decides whether the gaze power rises, falls or stays. The power then sets
 * the fire sound's volume and the white panel's opacity. At 1 it starts the scene change, which
 * can also be asked for by message.
 */
#include "game/room/WindowWatcher.h"

#include <algorithm>

#include "engine/world.h"
#include "game/core/Condition.h"
#include "game/core/SceneLoader.h"
#include "game/room/WindowManager.h"

namespace {

const glm::vec4 kWhite(1.0f, 1.0f, 1.0f, 1.0f);
const glm::vec4 kMagenta(1.0f, 0.0f, 1.0f, 1.0f);
// The gaze power at which the white begins.
constexpr float kWhiteFrom = 0.45f;

}  // namespace

void WindowWatcher::OnSceneStart() {
  eye_image = eye_target ? eye_target->Get<engine::Image>() : nullptr;
  se_fire = object()->Get<engine::SoundSource>();
  white_image_ = white_panel ? white_panel->Get<engine::Image>() : nullptr;
  if (!eye_image || !se_fire || !white_image_) {
    world().Log("WindowWatcher on '" + object()->name() + "': missing" +
                (eye_image ? "" : " reticle image") + (se_fire ? "" : " fire sound") +
                (white_image_ ? "" : " white panel image"));
  }
}

const engine::MessageTable* WindowWatcher::Messages() const {
  static const engine::MessageTable table = {
      {"StartGameWithViewNumber", engine::Handler(&WindowWatcher::StartGameWithViewNumber)},
  };
  return &table;
}

void WindowWatcher::OnFrame() {
  // Nothing here clears the flag again, so after a choice the power, the sound and the white stay
  // at their last values while the scene changes.
  if (is_fading) return;
  const float dt = world().delta_time();
  auto hit = world().Raycast(object()->Position(), object()->Forward(), kGazeDistance);
  if (!hit) {
    SetReticleColour(kWhite);
    gaze_power -= dt * GameDefine::GAZE_DECREASE_FORCE;
  } else if (hit->object->tag() == "ViewTarget") {
    Condition::is_low_frame_allowed = false;
    gaze_power += dt * GameDefine::GAZE_INCREASE_FORCE;
    hit->object->SendMessage("StrengthenFire");
    SetReticleColour(kMagenta);
    if (gaze_power >= 1.0f) {
      auto* window = hit->object->Get<WindowManager>();
      StartGameWithViewNumber(window ? window->GetViewNumber() : -1);
    }
  } else if (hit->object->tag() == "ViewExit") {
    // The exit colours the reticle but leaves the gaze power as it is, neither building nor
    // draining it.
    SetReticleColour(kMagenta);
  }
  // Low frame rate is allowed again only once the power has drained fully, not as soon as the gaze
  // leaves a window.
  if (gaze_power < 0.0f) {
    Condition::is_low_frame_allowed = true;
    gaze_power = 0.0f;
  }
  if (se_fire) se_fire->volume = gaze_power;
  if (white_image_) white_image_->colour = glm::vec4(1.0f, 1.0f, 1.0f, WhiteFor(gaze_power));
}

float WindowWatcher::WhiteFor(float gaze_power) {
  // Squaring makes the white come in slowly: a power of 0.725 gives t = 0.5 and an opacity of
  // 0.25, while 0.45 or less gives 0.
  const float t = std::clamp((gaze_power - kWhiteFrom) / (1.0f - kWhiteFrom), 0.0f, 1.0f);
  return t * t;
}

void WindowWatcher::StartGameWithViewNumber(std::int32_t view_number) {
  is_fading = true;
  // Until every view of the stage has been seen, the next one in order is taken and the argument
  // is ignored: a view_count of 2 selects view 3. Afterwards the window's own number counts.
  if (Condition::view_count < Condition::StageViewCount()) {
    Condition::selected_view_number = Condition::view_count + 1;
  } else {
    Condition::selected_view_number = view_number;
  }
  if (SceneLoader* loader = SceneLoader::Find()) {
    loader->ChangeScene(GameDefine::SCENE::GAME, GameDefine::TRANSITION::WARP);
  } else {
    world().Log(
        "WindowWatcher.StartGameWithViewNumber: no scene loader on the object tagged "
        "GAME_ROOT");
  }
}

void WindowWatcher::SetReticleColour(glm::vec4 colour) {
  if (eye_image) eye_image->colour = colour;
}
