#pragma once

#include "engine/behaviour.h"
#include "game/core/GameDefine.h"

// Every scene change of the game goes through here. It lives on the
// persistent root, and when the boot scene starts it changes to the menu
// (or to `start_scene`, which the developer option --start sets).
class SceneLoader : public engine::Behaviour {
 public:
  static inline GameDefine::SCENE start_scene = GameDefine::SCENE::MENU;

  void OnSceneStart() override;

  // Starts the change and returns at once; the change completes over the
  // following frames. The old scene's buttons stop reacting at once.
  void ChangeScene(GameDefine::SCENE scene, GameDefine::TRANSITION transition);

  // The loader on the persistent root, or nullptr when there is none.
  static SceneLoader* Find();
};
