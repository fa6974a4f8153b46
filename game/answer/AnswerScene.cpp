#include "game/answer/AnswerScene.h"

#include <algorithm>
#include <cmath>

#include <string>

#include "engine/world.h"
#include "game/answer/AnswerCameraController.h"
#include "game/answer/AnswerDozoCameraManager.h"
#include "game/answer/AnswerDozoGenerator.h"
#include "game/answer/AnswerOverlay.h"
#include "game/answer/AnswerSceneManager.h"
#include "game/answer/AnswerUiManager.h"
#include "game/answer/AnswerWidgets.h"
#include "game/world/MapLoader.h"
#include "game/world/MaterializeMap.h"

namespace {

using engine::Object;
using engine::World;

constexpr float kCameraHeight = 110.0f;
// Wide enough to take in the largest stage from the camera's height.
constexpr float kMainFieldOfView = 75.0f;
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

struct RuinView {
  float field_of_view = kMainFieldOfView;
  float screen_offset = 0.0f;
};

// The narrowest view from above that shows the whole ruin in the screen's
// part the overlay leaves free: between the two columns on a sideways screen,
// above them on an upright one, the camera being over the ruin's centre
// (moved towards the screen's bottom on an upright one).
RuinView RuinViewFor(World& world, const Object* map) {
  const auto* ruin = map->Get<MaterializeMap>();
  if (ruin == nullptr || ruin->map.blocks.empty()) return {};
  const glm::vec3 centre = AnswerCameraController::GetMapCenterPosition(ruin->map.blocks);
  float half_x = 0.0f, half_z = 0.0f;
  const float hex = static_cast<float>(GameDefine::HEX_SIZE);
  for (const Block& b : ruin->map.blocks) {
    half_x = std::max(half_x, std::abs(b.x * hex - centre.x));
    half_z = std::max(half_z, std::abs(b.y * hex - centre.z));
  }
  // A tile's reach beyond its centre, and a margin.
  half_x = (half_x + hex) * 1.08f;
  half_z = (half_z + hex) * 1.08f;
  const glm::vec2 screen(world.screen_size());
  const float aspect = screen.y > 0.0f ? screen.x / screen.y : 16.0f / 9.0f;
  const float distance = AnswerCameraController::kCameraHeight - GameDefine::MAP_BOTTOM_HEIGHT;
  // The angle spans the screen's height. Sideways, the columns take a quarter
  // of the width at each side: half of the width is the ruin's room. Upright,
  // the ruin has the whole width and the share of the height above the
  // columns.
  float tangent = 0.0f;
  float share = 1.0f;
  if (!answer_widgets::IsUpright(screen)) {
    tangent = std::max(half_z / distance, half_x / (distance * aspect * 0.5f));
  } else {
    share = std::max(answer_widgets::RuinHeightShare(screen), 0.1f);
    tangent = std::max(half_x / (distance * aspect), half_z / (distance * share));
  }
  RuinView view;
  view.field_of_view = std::clamp(2.0f * glm::degrees(std::atan(tangent)), 20.0f, kMainFieldOfView);
  // The free part's middle stands (1 - share) / 2 of the screen's height
  // above the screen's middle.
  const float half_height = distance * std::tan(glm::radians(view.field_of_view) * 0.5f);
  view.screen_offset = (1.0f - share) * half_height;
  return view;
}

// The ruin view: the camera over the ruin's centre and a backdrop below it.
void SetUpRuinView(World& world, Object* camera, const Object* map) {
  auto* lens = camera->Get<engine::Camera>();
  const RuinView view = RuinViewFor(world, map);
  lens->field_of_view = view.field_of_view;
  lens->clear_colour = kSeaDeep;
  Object* backdrop = world.CreateObject("RuinBackdrop");
  auto* renderer = backdrop->Add<engine::MeshRenderer>();
  renderer->mesh = engine::shapes::Box(glm::vec3(2000.0f, 1.0f, 2000.0f));
  renderer->colour = kSeaDeep;
  renderer->unlit = true;
  auto* controller = camera->Add<AnswerCameraController>();
  controller->bg = backdrop;
  controller->screen_offset = view.screen_offset;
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
  SetUpRuinView(world, camera, map);
  Object* dozo_camera = BuildLineUp(world, *manager);

  AnswerUiManager& ui = answer_overlay::BuildCanvas(world, *manager, dozo_camera);
  answer_overlay::BuildStepColumn(world, *manager, ui);
  answer_overlay::BuildCreatureColumn(world, *manager, ui);
  answer_overlay::BuildCentre(world, *manager);
}
