/*
 * Makes the game known to the world by registering the templates and then pairing each scene
 * number with the function that builds it. Nothing is built here; SceneLoader later queues a load
 * by the same number.
 */
#include "game/core/GameScenes.h"

#include "engine/world.h"
#include "game/answer/AnswerScene.h"
#include "game/answer/AnswerTemplates.h"
#include "game/core/BootScene.h"
#include "game/core/GameDefine.h"
#include "game/creatures/CreatureTemplates.h"
#include "game/creatures/ShowcaseScene.h"
#include "game/explore/ExploreTemplates.h"
#include "game/explore/GameScene.h"
#include "game/menu/MenuScene.h"
#include "game/menu/MenuTemplates.h"
#include "game/room/RoomScene.h"
#include "game/room/RoomTemplates.h"
#include "game/world/WorldTemplates.h"

void InstallGame(engine::World& world) {
  RegisterWorldTemplates();
  RegisterCreatureTemplates();
  RegisterMenuTemplates();
  RegisterExploreTemplates();
  RegisterAnswerTemplates();
  RegisterRoomTemplates();
  using GameDefine::SCENE;
  // Takes the number and the printed name from one enumerator, so the two cannot drift apart.
  auto add = [&world](SCENE scene, engine::SceneBuilder builder) {
    world.RegisterScene(static_cast<int>(scene), GameDefine::SceneName(scene), std::move(builder));
  };
  add(SCENE::BOOT, BuildBootScene);
  add(SCENE::MENU, BuildMenuScene);
  add(SCENE::ROOM, BuildRoomScene);
  add(SCENE::GAME, BuildGameScene);
  add(SCENE::ANSWER, BuildAnswerScene);
  add(SCENE::CREDIT, BuildCreditScene);
  // Registered directly because it has no SCENE enumerator; its number, 100, stays clear of 0 to
  // 5.
  world.RegisterScene(SHOWCASE_SCENE, "SHOWCASE", BuildShowcaseScene);
}
