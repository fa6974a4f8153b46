/*
 * Puts the game-wide behaviours on one root object, tagged GAME_ROOT because SceneLoader::Find
 * looks it up by that tag, with Singleton there to keep it through scene loads.
 */
#include "game/core/BootScene.h"

#include "engine/world.h"
#include "game/core/FrameRateManager.h"
#include "game/core/LangSelector.h"
#include "game/core/SceneLoader.h"
#include "game/core/Singleton.h"
#include "game/records/RecordsNotice.h"
#include "game/records/SaveStorageManager.h"

void BuildBootScene(engine::World& world) {
  engine::Object* root = world.CreateObject("GAME_ROOT");
  root->set_tag("GAME_ROOT");
  root->Add<Singleton>();
  root->Add<SceneLoader>();
  root->Add<SaveStorageManager>();
  root->Add<LangSelector>();
  root->Add<FrameRateManager>();
  root->Add<RecordsNotice>();
}
