#include "game/explore/GameScene.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/mesh.h"
#include "engine/world.h"
#include "game/core/Condition.h"
#include "game/core/UiBuilder.h"
#include "game/core/VoiceClip.h"
#include "game/creatures/DozoVoiceObject.h"
#include "game/effects/ParticleLooks.h"
#include "game/explore/BubbleManager.h"
#include "game/explore/ExitManager.h"
#include "game/explore/ExitSetter.h"
#include "game/explore/ExploreTemplates.h"
#include "game/explore/FadeObjectManager.h"
#include "game/explore/GameSceneManager.h"
#include "game/explore/SoundAutoPlay.h"
#include "game/explore/SubmarineEffectManager.h"
#include "game/explore/SubmarineEngine.h"
#include "game/explore/SubmarineScope.h"
#include "game/explore/TimeBoard.h"
#include "game/explore/Tutorial.h"
#include "game/explore/WaveMotion.h"
#include "game/text/TextHolder.h"
#include "game/world/MapLoader.h"
#include "game/world/MaterializeMap.h"
#include "game/world/Teleportation.h"

namespace {

using engine::Object;
using engine::World;

// The cavern above the ruin is dark; the flame and the water give the light.
const glm::vec4 kCavernColour{0.10f, 0.085f, 0.07f, 1.0f};
const glm::vec4 kSurfaceColour{0.06f, 0.26f, 0.34f, 0.40f};
const glm::vec4 kCeilingColour{0.36f, 0.33f, 0.30f, 1.0f};
const glm::vec4 kLeafColour{0.25f, 0.62f, 0.30f, 1.0f};
const glm::vec4 kReticleColour{1.0f, 1.0f, 1.0f, 0.8f};
const glm::vec4 kBoardColour{0.98f, 0.90f, 0.62f, 1.0f};
const glm::vec4 kTutorialColour{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kBubbleColour{0.85f, 0.95f, 1.0f, 0.5f};

constexpr float kSurfaceSize = 800.0f;
constexpr float kCeilingHeight = 20.0f;
constexpr float kFlameHeight = 15.0f;
constexpr float kLeafHeight = 0.05f;
constexpr float kCoverSize = 8000.0f;

engine::SoundSource* AddSound(Object* o, const std::string& clip, bool loop = false) {
  auto* source = o->Add<engine::SoundSource>();
  source->clip = clip;
  source->loop = loop;
  return source;
}

engine::MeshRenderer* Show(Object* o, std::shared_ptr<const engine::Mesh> mesh, glm::vec4 colour,
                           bool unlit = false) {
  auto* renderer = o->Add<engine::MeshRenderer>();
  renderer->mesh = std::move(mesh);
  renderer->colour = colour;
  renderer->unlit = unlit;
  return renderer;
}

// A flat quad lying in the horizontal plane at `height`.
Object* MakeHorizontalPlane(World& world, const std::string& name, float height, glm::vec4 colour,
                            engine::Surface surface) {
  Object* plane = world.CreateObject(name);
  plane->SetPosition(glm::vec3(0.0f, height, 0.0f));
  plane->SetRotation(engine::AngleAxis(90.0f, engine::kRight));
  Show(plane, engine::shapes::Quad(glm::vec2(kSurfaceSize)), colour)->surface = surface;
  return plane;
}

// The ruin, built from the current stage's map when the scene is created.
void BuildRuin(World& world) {
  Object* map = world.CreateObject("Map");
  map->Add<MapLoader>();
  map->Add<MaterializeMap>();
}

// The camera's reticle and the time board, which turn with the head.
void BuildCameraView(World& world, Object* camera, Object* controller) {
  Object* reticle = world.CreateObject("Reticle", camera);
  reticle->SetLocalPosition(glm::vec3(0.0f, 0.0f, 4.0f));
  Show(reticle, engine::shapes::Sphere(0.03f, 8, 6), kReticleColour, true);

  // Nearer than a creature beside the view point, and drawn over whatever
  // comes nearer still: the seconds left stay readable.
  Object* board = world.CreateObject("TimeBoard", camera);
  board->SetLocalPosition(glm::vec3(0.0f, -0.65f, 2.5f));
  // Read from the side its forward axis points to: toward the eye.
  board->SetLocalRotation(engine::AngleAxis(180.0f, engine::kUp));
  auto* text = board->Add<engine::Text3D>();
  text->colour = kBoardColour;
  text->character_size = 0.175f;
  text->in_front = true;
  board->Add<TimeBoard>()->manager = controller;
}

// The player, put above the chosen view point when the scene starts; its first
// child is the viewing camera. It dives and surfaces by jumps.
Object* BuildPlayer(World& world) {
  Object* player = world.CreateObject("Player");
  player->set_tag("Player");
  player->SetPosition(glm::vec3(0.0f, GameDefine::PLAYER_HIGH_POS, 0.0f));
  player->Add<Teleportation>();
  player->Add<SubmarineEngine>();
  AddSound(player, "Sound/water_in");
  AddSound(player, "Sound/water_out");
  AddSound(player, "Sound/bgm_water_in", true);
  AddSound(player, "Sound/bgm_water_out", true);
  auto* effects = player->Add<SubmarineEffectManager>();
  effects->bubble = explore_templates::kBubble;
  effects->splash = explore_templates::kSplash;

  Object* camera = world.CreateObject("Camera", player);
  auto* lens = camera->Add<engine::Camera>();
  lens->stereo_capable = true;
  lens->clear_colour = kCavernColour;
  camera->Add<SubmarineScope>();
  // The exit sound runs silently from the start; the gaze turns it up.
  AddSound(camera, "Sound/exit_kecha", true)->volume = 0.0f;
  camera->Add<SoundAutoPlay>()->source_index = 0;
  camera->Add<ExitManager>()->se_kecha_id = 0;

  // The creatures' calls are heard from where the player is.
  Object* voice = world.CreateObject("DozoVoice", player);
  AddSound(voice, "");
  voice->Add<DozoVoiceObject>()->voices = {VoiceClip("dozo_call_0"), VoiceClip("dozo_call_1"),
                                           VoiceClip("dozo_call_2")};
  return player;
}

// The water's surface at height 0, between the two resting heights, the
// cavern's ceiling, and what floats and bubbles around the player.
void BuildWater(World& world, Object* player) {
  MakeHorizontalPlane(world, "WaterSurface", 0.0f, kSurfaceColour, engine::Surface::Water);
  MakeHorizontalPlane(world, "Ceiling", kCeilingHeight, kCeilingColour, engine::Surface::Stone);

  Object* leaves = world.CreateObject("FloatingLeaves");
  leaves->SetPosition(glm::vec3(0.0f, kLeafHeight, 0.0f));
  leaves->Add<WaveMotion>()->target = player;
  const glm::vec3 spots[] = {
      {3.5f, 0.0f, 4.0f}, {-4.5f, 0.0f, 2.0f}, {1.0f, 0.0f, -5.5f}, {-2.5f, 0.0f, -3.5f}};
  for (int i = 0; i < 4; ++i) {
    Object* leaf = world.CreateObject("Leaf_" + std::to_string(i), leaves);
    leaf->SetLocalPosition(spots[i]);
    leaf->SetLocalRotation(engine::AngleAxis(37.0f * static_cast<float>(i), engine::kUp));
    Show(leaf, engine::shapes::Cylinder(0.7f, 0.05f, 10), kLeafColour);
  }

  Object* bubbles = world.CreateObject("Bubbles");
  auto* particles = bubbles->Add<engine::ParticleSystem>();
  particles->start_colour = kBubbleColour;
  particles->start_size = 0.8f;
  particles->emission_rate = 3.0f;
  particle_looks::Bubbles(*particles);
  particles->ceiling = 0.0f;  // the water's surface
  bubbles->Add<BubbleManager>();
}

// The flame at the ceiling; it takes its place above the player when the
// scene starts, after the player has been put at the view point.
void BuildExit(World& world) {
  Object* flame = world.Copy(explore_templates::kExitFlame);
  if (auto* setter = flame->Get<ExitSetter>()) setter->height = kFlameHeight;
}

Object* BuildController(World& world) {
  Object* controller = world.CreateObject("GameSceneManager");
  controller->set_tag("GameController");
  AddSound(controller, "Sound/extra_look", true);
  AddSound(controller, "");
  auto* manager = controller->Add<GameSceneManager>();
  for (int second = 1; second <= 5; ++second) {
    manager->count_down_voices.push_back(VoiceClip("count_" + std::to_string(second)));
  }
  return controller;
}

// The screen overlay: the tutorial's line, the white of the exit gaze, and
// the white cover that fades away as the look begins.
void BuildOverlay(World& world, Object* camera) {
  Object* canvas = world.CreateObject("GameCanvas");
  auto* layout = canvas->Add<engine::Canvas>();
  layout->reference_width = 1920.0f;
  layout->reference_height = 1080.0f;
  // The whole layout inside the overlay's part of the screen, which in the
  // goggle's viewer is about as tall as it is wide.
  const glm::vec2 area = world.overlay_area().size;
  layout->match_width = area.x * layout->reference_height < area.y * layout->reference_width;
  canvas->Add<engine::TapDispatcher>();

  Object* line = ui::MakeUi(world, "TutorialText", canvas, glm::vec2(0.0f, 220.0f),
                            glm::vec2(1700.0f, 140.0f), glm::vec2(0.5f, 0.0f));
  auto* label = line->Add<engine::Label>();
  label->font_size = 54.0f;
  label->colour = kTutorialColour;
  label->bold = true;
  line->Add<TextHolder>();
  AddSound(line, "");
  auto* tutorial = line->Add<Tutorial>();
  for (const char* name :
       {"tutorial_look_around", "tutorial_room_form", "tutorial_dizuradu", "tutorial_tunnel",
        "tutorial_jump", "tutorial_exit", "tutorial_water", "tutorial_relief",
        "tutorial_relief_kind", "tutorial_relief_rule", "tutorial_road", "tutorial_jump_return"}) {
    tutorial->voices.push_back(VoiceClip(name));
  }

  Object* panel = ui::MakeUi(world, "WhitePanel", canvas, glm::vec2(0.0f), glm::vec2(kCoverSize));
  auto* white = panel->Add<engine::Image>();
  white->colour = glm::vec4(1.0f, 1.0f, 1.0f, 0.0f);
  camera->Get<ExitManager>()->white_panel = white;

  Object* cover = ui::MakeUi(world, "FadeCover", canvas, glm::vec2(0.0f), glm::vec2(kCoverSize));
  cover->Add<engine::Image>();
  cover->Add<FadeObjectManager>()->is_black = false;
}

}  // namespace

// The cavern: its far reaches sink into a blue-black haze, the water is clear
// green-blue under its moving surface, and the flame above the player is the
// one warm light (see docs/LOOK.md).
engine::RenderEnvironment CavernLook() {
  engine::RenderEnvironment look;
  look.fog_colour = glm::vec3(kCavernColour);
  look.fog_density = 0.016f;
  look.has_water = true;
  look.water_height = 0.0f;
  look.water_fog_colour = glm::vec3(0.03f, 0.17f, 0.22f);
  look.water_fog_density = 0.032f;
  look.water_tint = glm::vec3(0.72f, 0.94f, 1.0f);
  // At the dive's speed a passage of about half a second.
  look.surface_band = 2.0f;
  look.wave_strength = 0.10f;
  look.ambient = 0.26f;
  look.sky = 0.16f;
  look.key_strength = 0.30f;
  return look;
}

void BuildGameScene(World& world) {
  // The ruin is seen through the goggle.
  engine::RenderEnvironment environment = CavernLook();
  environment.viewer = true;
  world.set_render_environment(environment);

  BuildRuin(world);
  Object* player = BuildPlayer(world);
  Object* camera = player->Child(0);
  BuildWater(world, player);
  BuildExit(world);
  Object* controller = BuildController(world);
  BuildCameraView(world, camera, controller);
  BuildOverlay(world, camera);
}
