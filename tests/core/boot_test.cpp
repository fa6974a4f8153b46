/*
 * Runs the installed game in a bare world, one fixed frame at a time, and checks how it boots and
 * changes scenes. SceneLoader::ChangeScene begins a fade, the new scene becomes active partway
 * through it, and the fade stays busy until the screen is clear. The tests therefore count frames
 * from the call, and most boot first and let 61 frames pass to reach an idle menu. A separate
 * table checks how system language codes map to the game's languages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/world.h"
#include "game/core/Condition.h"
#include "game/core/GameScenes.h"
#include "game/core/LangSelector.h"
#include "game/core/SceneLoader.h"

namespace {

using GameDefine::SCENE;
using GameDefine::TRANSITION;

constexpr float kFrame = 1.0f / 60.0f;

class BootTest : public testing::Test {
 protected:
  // Condition and start_scene are static and outlive a test, so both are set back before the game
  // is installed.
  void SetUp() override {
    Condition::Reset();
    SceneLoader::start_scene = SCENE::MENU;
    InstallGame(world_);
    world_.set_log_observer([this](const std::string& line) { log_.push_back(line); });
  }
  void TearDown() override { SceneLoader::start_scene = SCENE::MENU; }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world_.Step(kFrame);
  }
  SceneLoader& Loader() { return *SceneLoader::Find(); }

  engine::World world_;
  std::vector<std::string> log_;
};

TEST_F(BootTest, RootSurvivesAndBootChangesToMenu) {
  world_.LoadScene(static_cast<int>(SCENE::BOOT));
  engine::Object* root = world_.FindWithTag("GAME_ROOT");
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(root->persistent());
  EXPECT_NE(Condition::selected_lang, GameDefine::LANG::NOT_DECIDE);
  Frames(1);
  EXPECT_EQ(log_.front(), "GetSaveData");
  // With the frame above this makes 61: one in which booting starts, then the 60 that a BASIC
  // change needs to be clear again.
  Frames(60);
  EXPECT_EQ(world_.active_scene(), static_cast<int>(SCENE::MENU));
  EXPECT_EQ(world_.FindWithTag("GAME_ROOT"), root);
  EXPECT_EQ(world_.fade().cover(), 0.0f);
}

// Frames counted from the frame in which ChangeScene is called: the frame of
// the load, the first frame fully covered, and the first frame clear again.
struct Timeline {
  TRANSITION transition;
  int load;
  int covered;
  int clear;
};

TEST_F(BootTest, EachTransitionRunsAsTimed) {
  // At 60 frames a second BASIC loads after half a second and is clear after one. The -1 for
  // WHITE_TO_BLACK means that the cover never reaches 1.
  const Timeline cases[] = {
      {TRANSITION::BASIC, 30, 30, 60},
      {TRANSITION::LONG, 78, 78, 138},
      {TRANSITION::WARP, 1, 1, 2},
      {TRANSITION::END_LONG, 78, 78, 318},
      {TRANSITION::WHITE_TO_BLACK, 1, -1, 1},
  };
  world_.LoadScene(static_cast<int>(SCENE::BOOT));
  Frames(61);  // in the menu, fade done
  for (const Timeline& c : cases) {
    SCOPED_TRACE(GameDefine::TransitionName(c.transition));
    // The target alternates between ROOM and MENU so that it is never the scene already active,
    // which would count as loaded on frame 1.
    const SCENE target =
        world_.active_scene() == static_cast<int>(SCENE::ROOM) ? SCENE::MENU : SCENE::ROOM;
    const long long start = world_.frame_count();
    Loader().ChangeScene(target, c.transition);
    int load = -1, covered = -1, clear = -1;
    // The cap lies above the longest case, 318 frames, so a fade that never ends fails the checks
    // below instead of hanging the test.
    for (int f = 1; f <= 400 && world_.fade().busy(); ++f) {
      Frames(1);
      if (load < 0 && world_.active_scene() == static_cast<int>(target)) load = f;
      if (covered < 0 && world_.fade().cover() == 1.0f) covered = f;
      // The screen is also clear before a fade has begun, so clear counts only once the load is
      // seen. Load is tested first because both can fall in one frame, as in WHITE_TO_BLACK.
      if (load >= 0 && clear < 0 && world_.fade().cover() == 0.0f) clear = f;
    }
    EXPECT_EQ(load, c.load);
    EXPECT_EQ(covered, c.covered);
    EXPECT_EQ(clear, c.clear);
    EXPECT_FALSE(world_.fade().busy()) << "started at frame " << start;
  }
}

TEST_F(BootTest, ChangeDisablesTheOldScenesTapsAndQueuesASecondChange) {
  world_.LoadScene(static_cast<int>(SCENE::BOOT));
  Frames(61);
  engine::TapDispatcher* taps = world_.tap_dispatcher();
  ASSERT_NE(taps, nullptr);
  Loader().ChangeScene(SCENE::ROOM, TRANSITION::BASIC);
  EXPECT_FALSE(taps->enabled);
  Loader().ChangeScene(SCENE::CREDIT, TRANSITION::WARP);
  // Frame 30 is the load of the BASIC change. ROOM being active here shows that the second call
  // did not replace the first; its WARP follows once the first fade is over, within the next 40
  // frames.
  Frames(30);
  EXPECT_EQ(world_.active_scene(), static_cast<int>(SCENE::ROOM));
  Frames(40);
  EXPECT_EQ(world_.active_scene(), static_cast<int>(SCENE::CREDIT));
  // Asked for again, since the pointer taken above belongs to the scene that was left.
  EXPECT_TRUE(world_.tap_dispatcher()->enabled);
}

TEST_F(BootTest, StartSceneReplacesTheMenu) {
  SceneLoader::start_scene = SCENE::CREDIT;
  world_.LoadScene(static_cast<int>(SCENE::BOOT));
  Frames(31);
  EXPECT_EQ(world_.active_scene(), static_cast<int>(SCENE::CREDIT));
}

TEST(LangSelectorTest, SystemLanguageTable) {
  using GameDefine::LANG;
  // Hyphen and underscore both separate the parts. Chinese needs a script or region to be chosen,
  // so plain "zh" gives English, and "jav" shows that a code merely starting with "ja" is not
  // Japanese.
  const std::pair<const char*, LANG> cases[] = {
      {"ja", LANG::JA},
      {"ja_JP", LANG::JA},
      {"nl-BE", LANG::NL},
      {"ko_KR", LANG::KO},
      {"zh-Hans", LANG::ZH_CN},
      {"zh_CN", LANG::ZH_CN},
      {"zh-Hant-HK", LANG::ZH_TW},
      {"zh_TW", LANG::ZH_TW},
      {"zh", LANG::EN},
      {"en_US", LANG::EN},
      {"fr", LANG::EN},
      {"", LANG::EN},
      {"jav", LANG::EN},
  };
  for (const auto& [code, lang] : cases)
    EXPECT_EQ(LangSelector::LangFromSystemLanguage(code), lang) << code;
}

}  // namespace
