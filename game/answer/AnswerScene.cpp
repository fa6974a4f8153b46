#include "game/answer/AnswerScene.h"

#include <string>

#include "engine/world.h"
#include "game/answer/AnswerCameraController.h"
#include "game/answer/AnswerDozoCameraManager.h"
#include "game/answer/AnswerDozoGenerator.h"
#include "game/answer/AnswerOverlay.h"
#include "game/answer/AnswerSceneManager.h"
#include "game/answer/AnswerUiManager.h"
#include "game/core/VoiceClip.h"
#include "game/world/MapLoader.h"
#include "game/world/MaterializeMap.h"

namespace {

using engine::Object;
using engine::World;

constexpr float kCameraHeight = 110.0f;
const glm::vec4 kSeaDeep{0.06f, 0.14f, 0.20f, 1.0f};

// The line-up stands far from the ruin, out of the main camera's sight.
const glm::vec3 kLineUpPosition{5000.0f, 0.0f, 5000.0f};
// Beside the row, framing the place one spacing before creature 0.
const glm::vec3 kDozoCameraStart{-17.0f, 2.0f, -10.0f};
constexpr float kDozoFieldOfView = 30.0f;
const glm::vec4 kSky{0.62f, 0.82f, 0.95f, 1.0f};
const glm::vec4 kMeadow{0.55f, 0.74f, 0.42f, 1.0f};

// The ruin, built from the current stage's map when the scene is created.
Object* BuildRuin(World& world) {
  Object* map = world.CreateObject("Map");
  map->Add<MapLoader>();
  map->Add<MaterializeMap>();
  return map;
}

// The main camera high above the ruin, looking straight down with map up
// (+z) at the top of the screen.
Object* BuildMainCamera(World& world) {
  Object* camera = world.CreateObject("Main Camera");
  camera->set_tag("MainCamera");
  camera->SetPosition(glm::vec3(0.0f, kCameraHeight, 0.0f));
  camera->SetRotation(engine::LookRotation(-engine::kUp, engine::kForward));
  camera->Add<engine::Camera>();
  return camera;
}

// The manager's sounds, by AnswerSceneManager's source numbers.
void AddManagerSounds(Object* map) {
  const std::string clips[AnswerSceneManager::kSoundCount] = {
      "Sound/answer_success", "Sound/answer_failure", "Sound/ufo_fly",
      VoiceClip("stop"),      "Sound/answer_back",    "Sound/game_clear",
  };
  for (const std::string& clip : clips) map->Add<engine::SoundSource>()->clip = clip;
}

// The ruin view: the camera, fitted to the ruin when the scene starts (the
// map is read once the scene is built), and a backdrop below the ruin.
void SetUpRuinView(World& world, Object* camera) {
  auto* lens = camera->Get<engine::Camera>();
  lens->field_of_view = AnswerCameraController::kWidestView;
  lens->clear_colour = kSeaDeep;
  Object* backdrop = world.CreateObject("RuinBackdrop");
  auto* renderer = backdrop->Add<engine::MeshRenderer>();
  renderer->mesh = engine::shapes::Box(glm::vec3(2000.0f, 1.0f, 2000.0f));
  renderer->colour = kSeaDeep;
  renderer->unlit = true;
  auto* controller = camera->Add<AnswerCameraController>();
  controller->bg = backdrop;
}

// The creature line-up on its meadow and the camera that films it; returns
// the camera.
Object* BuildLineUp(World& world, AnswerSceneManager& manager) {
  Object* line_up = world.CreateObject("DozoLineUp");
  line_up->SetPosition(kLineUpPosition);
  line_up->Add<AnswerDozoGenerator>()->seed = "Answer/dozo_seed";
  manager.dozo_generator = line_up;

  Object* meadow = world.CreateObject("LineUpMeadow", line_up);
  meadow->SetLocalPosition(glm::vec3(0.0f, -0.1f, 10.0f));
  auto* grass = meadow->Add<engine::MeshRenderer>();
  grass->mesh = engine::shapes::Box(glm::vec3(80.0f, 0.2f, 80.0f));
  grass->colour = kMeadow;

  Object* camera = world.CreateObject("DozoCamera", line_up);
  camera->SetLocalPosition(kDozoCameraStart);
  camera->SetLocalRotation(engine::LookRotation(engine::kRight));
  auto* lens = camera->Add<engine::Camera>();
  lens->field_of_view = kDozoFieldOfView;
  lens->clear_colour = kSky;
  lens->target_picture = answer_overlay::kDozoPicture;
  camera->Add<AnswerDozoCameraManager>();
  return camera;
}

}  // namespace

void BuildAnswerRuin(World& world) {
  BuildRuin(world);
  BuildMainCamera(world);
}

void BuildAnswerScene(World& world) {
  // The ruin in daylight seen from above: the light from above a little from
  // the top left of the screen, no fog, so that it reads on a phone in the
  // hand.
  engine::RenderEnvironment look;
  look.ambient = 0.42f;
  look.sky = 0.18f;
  look.key_strength = 0.55f;
  world.set_render_environment(look);
  Object* map = BuildRuin(world);
  Object* camera = BuildMainCamera(world);
  AddManagerSounds(map);
  auto* manager = map->Add<AnswerSceneManager>();
  SetUpRuinView(world, camera);
  Object* dozo_camera = BuildLineUp(world, *manager);

  AnswerUiManager& ui = answer_overlay::BuildCanvas(world, *manager, dozo_camera);
  answer_overlay::BuildStepColumn(world, *manager, ui);
  answer_overlay::BuildCreatureColumn(world, *manager, ui);
  answer_overlay::BuildCentre(world, *manager);
}
