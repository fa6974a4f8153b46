#include "game/answer/AnswerScene.h"

#include "engine/world.h"
#include "game/world/MapLoader.h"
#include "game/world/MaterializeMap.h"

namespace {

constexpr float kCameraHeight = 110.0f;

// The ruin, built from the current stage's map when the scene is created.
void BuildRuin(engine::World& world) {
  engine::Object* map = world.CreateObject("Map");
  map->Add<MapLoader>();
  map->Add<MaterializeMap>();
}

// The main camera high above the ruin, looking straight down with map up
// (+z) at the top of the screen.
void BuildMainCamera(engine::World& world) {
  engine::Object* camera = world.CreateObject("Main Camera");
  camera->set_tag("MainCamera");
  camera->SetPosition(glm::vec3(0.0f, kCameraHeight, 0.0f));
  camera->SetRotation(engine::LookRotation(-engine::kUp, engine::kForward));
  camera->Add<engine::Camera>();
}

}  // namespace

void BuildAnswerScene(engine::World& world) {
  BuildRuin(world);
  BuildMainCamera(world);
}
