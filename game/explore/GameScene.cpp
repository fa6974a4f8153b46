#include "game/explore/GameScene.h"

#include "engine/world.h"
#include "game/world/MapLoader.h"
#include "game/world/MaterializeMap.h"
#include "game/world/Teleportation.h"

namespace {

// The ruin, built from the current stage's map when the scene is created.
void BuildRuin(engine::World& world) {
  engine::Object* map = world.CreateObject("Map");
  map->Add<MapLoader>();
  map->Add<MaterializeMap>();
}

// The player, put above the chosen view point when the scene starts; its first
// child is the viewing camera.
void BuildPlayer(engine::World& world) {
  engine::Object* player = world.CreateObject("Player");
  player->set_tag("Player");
  player->SetPosition(glm::vec3(0.0f, GameDefine::PLAYER_HIGH_POS, 0.0f));
  player->Add<Teleportation>();
  engine::Object* camera = world.CreateObject("Camera", player);
  camera->Add<engine::Camera>()->stereo_capable = true;
}

}  // namespace

void BuildGameScene(engine::World& world) {
  BuildRuin(world);
  BuildPlayer(world);
}
