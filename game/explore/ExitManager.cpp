/*
 * Builds up a gaze power while the camera looks up and lets it drain while it looks away, then
 * copies it to the sound's volume and the white panel's opacity. At 1 it either opens the
 * confirmation window or reports the exit to the game controller and removes this component.
 */
#include "game/explore/ExitManager.h"

#include <string>
#include <vector>

#include "engine/world.h"
#include "game/core/GameDefine.h"

void ExitManager::OnSceneStart() {
  player = world().FindWithTag("Player");
  const std::vector<engine::SoundSource*> sources = object()->GetAll<engine::SoundSource>();
  // An index out of range leaves no sound, and the gaze then works silently.
  se_kecha = se_kecha_id >= 0 && se_kecha_id < static_cast<std::int32_t>(sources.size())
                 ? sources[se_kecha_id]
                 : nullptr;
  const std::string who = "ExitManager on '" + object()->name() + "': ";
  if (!player) world().Log("ERROR: " + who + "no object tagged \"Player\"; the exit never opens");
  if (!se_kecha) {
    world().Log("ERROR: " + who + "se_kecha_id " + std::to_string(se_kecha_id) + " but " +
                std::to_string(sources.size()) + " sound sources");
  }
  if (!white_panel) world().Log("ERROR: " + who + "no white panel");
}

void ExitManager::OnFrame() {
  // Under water the gaze power, the volume and the panel all keep their last values; a height of
  // exactly 0 counts as above.
  if (!player || player->Position().y < 0.0f) return;  // under water
  const float dt = world().delta_time();
  if (IsGazingExit()) {
    gaze_power += dt * GameDefine::GAZE_INCREASE_FORCE;
    if (gaze_power >= 1.0f) {
      if (IsSetConfirmationWindow()) {
        ShowConfirmationWindow();
        // Starting again from 0 means the window is shown again only after another full look.
        gaze_power = 0.0f;
      } else {
        world().events().Emit("exit_gaze", {{"gaze_power", gaze_power}});
        if (engine::Object* controller = world().FindWithTag("GameController")) {
          controller->SendMessage("SelectSceneFormExit");
        }
        // The method still runs on to its end, leaving the sound and the panel at full strength.
        world().Destroy(this);
      }
    }
  } else {
    gaze_power -= dt * GameDefine::GAZE_DECREASE_FORCE;
  }
  // Draining can overshoot 0, so this comes before the value is used as volume and opacity.
  if (gaze_power < 0.0f) gaze_power = 0.0f;
  if (se_kecha) se_kecha->volume = gaze_power;
  if (white_panel) white_panel->colour = glm::vec4(1.0f, 1.0f, 1.0f, gaze_power);
}

const engine::MessageTable* ExitManager::Messages() const {
  static const engine::MessageTable table = {
      {"ResetGazePower", engine::Handler(&ExitManager::ResetGazePower)},
  };
  return &table;
}

bool ExitManager::IsGazingExit() const {
  return IsLookingUp(object()->Forward());
}

void ExitManager::ShowConfirmationWindow() {
  if (confirmation_window) confirmation_window->SetActive(true);
}

void ExitManager::ResetGazePower() {
  gaze_power = 0.0f;
}
