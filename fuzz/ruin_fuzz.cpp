// The ruin builder of the exploration scene (GAME) or of the answer scene
// (ANSWER), from a map file as the player's folder could hold it.
#include "engine/world.h"
#include "fuzz_world.h"
#include "game/answer/AnswerScene.h"
#include "game/core/GameDefine.h"
#include "game/core/SceneLoader.h"
#include "game/creatures/CreatureTemplates.h"
#include "game/explore/ExploreTemplates.h"
#include "game/explore/GameScene.h"
#include "game/world/WorldTemplates.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  RegisterWorldTemplates();
  RegisterExploreTemplates();
  RegisterCreatureTemplates();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Folder().Write(data, size);
  engine::World world;
  fuzz::SetUp(world);
  // The persistent root with the scene loader, as the boot scene leaves it.
  engine::Object* root = world.CreateObject("GAME_ROOT");
  root->set_tag("GAME_ROOT");
  root->Add<SceneLoader>();
  world.MarkPersistent(root);
  const int menu = static_cast<int>(GameDefine::SCENE::MENU);
  world.RegisterScene(menu, "MENU", [](engine::World& w) { w.CreateObject("menu"); });
#if TUVREL_FUZZ_ANSWER
  const int scene = static_cast<int>(GameDefine::SCENE::ANSWER);
  world.RegisterScene(scene, "ANSWER", BuildAnswerRuin);
#else
  const int scene = static_cast<int>(GameDefine::SCENE::GAME);
  world.RegisterScene(scene, "GAME", BuildGameScene);
#endif
  world.LoadScene(scene);
  for (int frame = 0; frame < 3; ++frame) world.Step(1.0f / 60.0f);
  return 0;
}
