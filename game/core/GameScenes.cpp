#include "game/core/GameScenes.h"

#include "engine/world.h"
#include "game/core/BootScene.h"
#include "game/core/GameDefine.h"
#include "game/menu/MenuScene.h"
#include "game/room/RoomScene.h"

void InstallGame(engine::World& world) {
  using GameDefine::SCENE;
  auto add = [&world](SCENE scene, engine::SceneBuilder builder) {
    world.RegisterScene(static_cast<int>(scene), GameDefine::SceneName(scene), std::move(builder));
  };
  add(SCENE::BOOT, BuildBootScene);
  add(SCENE::MENU, BuildMenuScene);
  add(SCENE::ROOM, BuildRoomScene);
  add(SCENE::CREDIT, BuildCreditScene);
}
