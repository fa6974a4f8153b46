#include "game/room/RoomScene.h"

#include "engine/world.h"
#include "game/core/VoiceClip.h"
#include "game/room/LookUpInfoGenerator.h"
#include "game/room/PageController.h"
#include "game/room/RoomLook.h"
#include "game/room/RoomOverlay.h"
#include "game/room/RoomSceneManager.h"
#include "game/room/RoomScenery.h"
#include "game/room/RoomScope.h"
#include "game/room/RoomTemplates.h"
#include "game/room/WindowGenerator.h"
#include "game/room/WindowWatcher.h"

namespace {

// The player stands at the room centre; the camera turns with the head.
engine::Object* BuildCamera(engine::World& world, const room_overlay::Hud& hud) {
  engine::Object* camera = world.CreateObject("Main Camera");
  auto* lens = camera->Add<engine::Camera>();
  lens->field_of_view = 60.0f;
  lens->stereo_capable = true;
  // The burning fire loops from the start; its volume follows the gaze.
  auto* fire = camera->Add<engine::SoundSource>();
  fire->clip = room_look::kFireLoop;
  fire->loop = true;
  fire->volume = 0.0f;
  fire->Play();
  camera->Add<RoomScope>();
  auto* watcher = camera->Add<WindowWatcher>();
  watcher->eye_target = hud.reticle;
  watcher->white_panel = hud.white_panel;
  return camera;
}

}  // namespace

void BuildRoomScene(engine::World& world) {
  // The scene brings its templates along if boot has not registered them.
  if (!engine::Resources::FindTemplate(room_templates::kWindowSeed)) RegisterRoomTemplates();

  engine::Object* manager_object = world.CreateObject("RoomSceneManager");
  auto* guidance = manager_object->Add<engine::SoundSource>();
  guidance->clip = room_look::kGuidanceMusic;
  guidance->loop = true;
  manager_object->Add<engine::SoundSource>()->clip = VoiceClip(room_look::kAdditionalGreeting);
  auto* manager = manager_object->Add<RoomSceneManager>();

  // The room is seen through the goggle; its overlay is laid out for what
  // the viewer's lenses show, so the look is set first.
  engine::RenderEnvironment environment = room_scenery::RoomLook();
  environment.viewer = true;
  world.set_render_environment(environment);
  manager->canvas = room_overlay::BuildGuidanceCanvas(world, manager_object);
  room_scenery::BuildStoneRoom(world);
  room_scenery::BuildTuvrelKun(world);

  const room_overlay::Hud hud = room_overlay::BuildHud(world);
  BuildCamera(world, hud);
  if (auto* pages = manager->canvas->Get<PageController>()) pages->reticle = hud.reticle;

  engine::Object* windows = world.CreateObject("WindowGenerator");
  windows->Add<WindowGenerator>()->window_seed = room_templates::kWindowSeed;

  engine::Object* signs = world.CreateObject("LookUpInfoGenerator");
  auto* generator = signs->Add<LookUpInfoGenerator>();
  generator->look_up_info = room_templates::kLookUpInfo;
  generator->look_up_info_addtional = room_templates::kLookUpInfoAddtional;
}
