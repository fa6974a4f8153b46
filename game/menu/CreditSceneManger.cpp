/*
 * Handles the way out of the credits: ReturnMenuScene plays the click and asks the SceneLoader for
 * the menu. OnSceneStart has to run first, since it collects the sound sources.
 */
#include "game/menu/CreditSceneManger.h"

#include "engine/world.h"
#include "game/core/Condition.h"
#include "game/core/SceneLoader.h"

void CreditSceneManger::OnSceneStart() {
  Condition::is_low_frame_allowed = false;
  audio_sources = object()->GetAll<engine::SoundSource>();
}

const engine::MessageTable* CreditSceneManger::Messages() const {
  static const engine::MessageTable table = {
      {"ReturnMenuScene", engine::Handler(&CreditSceneManger::ReturnMenuScene)},
  };
  return &table;
}

void CreditSceneManger::ReturnMenuScene() {
  // Index 1 needs at least two sources; with fewer, the click is dropped but the scene change
  // still goes ahead.
  if (audio_sources.size() > 1) {
    audio_sources[1]->Play();
  } else {
    world().Log("CreditSceneManger on '" + object()->name() + "': no sound source 1");
  }
  if (SceneLoader* loader = SceneLoader::Find()) {
    loader->ChangeScene(GameDefine::SCENE::MENU, GameDefine::TRANSITION::BASIC);
  } else {
    world().Log("CreditSceneManger: no SceneLoader on the object tagged GAME_ROOT");
  }
}
