#include <gtest/gtest.h>

#include "engine/world.h"
#include "game/core/Condition.h"
#include "game/core/GameScenes.h"
#include "game/core/SceneLoader.h"

namespace {

using GameDefine::SCENE;

// The room and the look are seen through the goggle; the menu, the answer
// and the credits are held in the hand. Each scene says so when it is built.
TEST(ViewerScenesTest, OnlyTheRoomAndTheLookGoToTheViewer) {
  Condition::Reset();
  SceneLoader::start_scene = SCENE::MENU;
  engine::World world;
  InstallGame(world);
  world.LoadScene(static_cast<int>(SCENE::BOOT));
  for (int i = 0; i < 61; ++i) world.Step(1.0f / 60.0f);
  const struct {
    SCENE scene;
    bool viewer;
  } cases[] = {{SCENE::ROOM, true},    {SCENE::MENU, false},   {SCENE::GAME, true},
               {SCENE::ANSWER, false}, {SCENE::CREDIT, false}, {SCENE::ROOM, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(GameDefine::SceneName(c.scene));
    world.LoadScene(static_cast<int>(c.scene));
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(world.render_environment().viewer, c.viewer);
  }
}

}  // namespace
