// What the answer scene records in the statistics, and where its end
// buttons lead.

#include <algorithm>
#include <string>
#include <vector>

#include "answer_fixture.h"

namespace {

using answer_test::AnswerTest;
using answer_test::SCENE;

class RecordsTest : public AnswerTest {
 protected:
  void SetUp() override {
    AnswerTest::SetUp();
    WriteMap(1, answer_test::WalkMap());
  }
  int Stored(const std::string& key) { return world_.store().GetInt(key); }
  int Plays() { return Stored("total_play_count"); }
  int Successes() { return Stored("total_success_count"); }
  // Changes the scene as the game does, and waits for the new one.
  void GoTo(SCENE scene) {
    SceneLoader::Find()->ChangeScene(scene, GameDefine::TRANSITION::LONG);
    WaitForScene(scene);
  }
  void Reset() {
    Manager().ResetThisScene();
    WaitForScene(SCENE::ANSWER);
  }
};

TEST_F(RecordsTest, ThePlayAndItsSettingsAreCountedWhenTheSceneStarts) {
  BootIntoAnswer(1);
  EXPECT_EQ(Plays(), 1);
  for (const char* key : {"total_easy", "total_time_60", "total_additional_3", "total_hint"})
    EXPECT_EQ(Stored(key), 1) << key;
  EXPECT_EQ(Stored("total_challenge"), 0);
  EXPECT_EQ(Successes(), 0);
}

// After a failure the reset counts the play again; after a success neither
// the play nor a second success is counted.
TEST_F(RecordsTest, ResetAfterFailureAndAfterSuccess) {
  BootIntoAnswer(1);
  Manager().Failure();
  Reset();
  EXPECT_EQ(Plays(), 2);
  EXPECT_EQ(Successes(), 0);

  Manager().Success();
  EXPECT_EQ(Successes(), 1);
  Seconds(8.0);
  Reset();
  EXPECT_EQ(Plays(), 2);
  Manager().Success();
  EXPECT_EQ(Successes(), 1);
  EXPECT_EQ(Stored("total_easy"), 2);
}

// Playing the same stage again keeps the judgment flag: after a success the
// next answer records nothing until the menu clears it; after a failure it
// records the play as usual.
TEST_F(RecordsTest, PlayAgainKeepsTheJudgment) {
  for (bool success : {true, false}) {
    SCOPED_TRACE(success ? "after a success" : "after a failure");
    Condition::is_judgment_selected = false;
    if (world_.active_scene() != static_cast<int>(SCENE::ANSWER)) {
      BootIntoAnswer(1);
    } else {
      Reset();
    }
    const int plays = Plays(), successes = Successes();
    success ? Manager().Success() : Manager().Failure();
    Condition::view_count = 6;
    Manager().PlaySameLevel();
    WaitForScene(SCENE::ROOM);
    EXPECT_EQ(Condition::view_count, 0);
    EXPECT_EQ(Condition::is_judgment_selected, success);
    GoTo(SCENE::ANSWER);
    EXPECT_EQ(Plays(), success ? plays : plays + 1);
    Manager().Success();
    EXPECT_EQ(Successes(), successes + 1);
  }
}

TEST_F(RecordsTest, EndButtonsLeaveTheScene) {
  struct Case {
    const char* button;
    SCENE scene;
    const char* transition;
  };
  const Case cases[] = {{"BackToMenuButton", SCENE::MENU, "BASIC"},
                        {"ResetButton", SCENE::ANSWER, "LONG"},
                        {"PlayAgainButton", SCENE::ROOM, "LONG"}};
  BootIntoAnswer(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    if (world_.active_scene() != static_cast<int>(SCENE::ANSWER)) GoTo(SCENE::ANSWER);
    Manager().Failure();
    Frames(12);
    Tap(world_.FindByName(c.button));
    const auto change = Events("change").back();
    EXPECT_EQ(change["scene"], GameDefine::SceneName(c.scene));
    EXPECT_EQ(change["transition"], c.transition);
    WaitForScene(c.scene);
  }
  const std::vector<std::string> clips = ClipsOf("Map");
  EXPECT_EQ(std::count(clips.begin(), clips.end(), "Sound/answer_back"), 1);
}

}  // namespace
