/*
 * Changes scenes by queueing steps on the world's screen fade and returning, so the load happens
 * later, when the fade reaches it. The boot scene's start triggers the first change; other code
 * reaches the loader through Find.
 */
#include "game/core/SceneLoader.h"

#include "engine/world.h"

namespace {

using Step = engine::ScreenFade::Step;
using Kind = engine::ScreenFade::Kind;

void QueueTransition(engine::ScreenFade& fade, GameDefine::TRANSITION transition, int scene) {
  auto cover = [&](float s) { fade.Queue({Kind::Cover, s, 0}); };
  auto load = [&] { fade.Queue({Kind::Load, 0.0f, scene}); };
  auto hold = [&](float s) { fade.Queue({Kind::Hold, s, 0}); };
  auto uncover = [&](float s) { fade.Queue({Kind::Uncover, s, 0}); };
  switch (transition) {
    case GameDefine::TRANSITION::BASIC:
      // The comma operator runs these left to right, which fixes the queue order: the load comes
      // after the screen is covered.
      cover(0.5f), load(), uncover(0.5f);
      break;
    case GameDefine::TRANSITION::LONG:
      cover(1.3f), load(), hold(0.5f), uncover(0.5f);
      break;
    case GameDefine::TRANSITION::WARP:
      cover(0.0f), load(), uncover(0.0f);
      break;
    case GameDefine::TRANSITION::END_LONG:
      cover(1.3f), load(), hold(1.0f), uncover(3.0f);
      break;
    case GameDefine::TRANSITION::WHITE_TO_BLACK:
      // This one queues no cover, so the load is the first step and only the uncovering is
      // gradual.
      load(), uncover(2.0f);
      break;
  }
}

}  // namespace

void SceneLoader::OnSceneStart() {
  // The loader outlives the boot scene, so this check keeps a later scene start from leading back
  // to start_scene.
  if (world().active_scene() == static_cast<int>(GameDefine::SCENE::BOOT)) {
    ChangeScene(start_scene, GameDefine::TRANSITION::BASIC);
  }
}

void SceneLoader::ChangeScene(GameDefine::SCENE scene, GameDefine::TRANSITION transition) {
  engine::World& w = world();
  w.events().Emit("change", {{"scene", GameDefine::SceneName(scene)},
                             {"transition", GameDefine::TransitionName(transition)}});
  if (engine::TapDispatcher* taps = w.tap_dispatcher()) taps->enabled = false;
  w.fade().set_colour(glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
  QueueTransition(w.fade(), transition, static_cast<int>(scene));
}

SceneLoader* SceneLoader::Find() {
  // Checked first because Current needs a world to return.
  if (!engine::World::HasCurrent()) return nullptr;
  engine::Object* root = engine::World::Current().FindWithTag("GAME_ROOT");
  return root ? root->Get<SceneLoader>() : nullptr;
}
