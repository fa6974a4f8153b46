// One creature's guided walk: its timeline, texts, pictures, voices and waits.

#include <string>
#include <vector>

#include "answer_fixture.h"
#include "game/answer/GuideBoard.h"

namespace {

using answer_test::AnswerTest;

constexpr float kHex = 11.0f;

class WalkTest : public AnswerTest {
 protected:
  void SetUp() override {
    AnswerTest::SetUp();
    WriteMap(1, answer_test::WalkMap());
    LoadAnswer(1);
  }
  // Starts the walk of creature `n` as if the ones before had been walked.
  void Walk(int n) {
    Manager().ReadyNextLapa();
    Manager().dozo_number = n - 1;
    WalkNext();
    walked_frames_ = 0;
  }
  // Runs on to `seconds` after the walk started.
  void Until(double seconds) {
    const long long frame = std::llround(seconds * 60.0);
    ASSERT_GE(frame, walked_frames_);
    for (; walked_frames_ < frame; ++walked_frames_) Frames(1);
  }
  static constexpr double kJustBefore = 1.0 / 60.0;

  glm::vec3 Marker() { return Manager().lapa_icon->Position(); }
  static glm::vec3 Above(float x, float y) { return glm::vec3(x * kHex, 2.0f, y * kHex); }
  bool Shown(engine::Object* o) { return AnswerUiManager::IsPictureShown(o); }
  engine::Object* Wall(GameDefine::COLOR c) { return Ui().walls[static_cast<int>(c)]; }
  bool AnyWallShown() {
    for (engine::Object* wall : Ui().walls)
      if (Shown(wall)) return true;
    return false;
  }
  bool AnyButtonShown() {
    AnswerSceneManager& m = Manager();
    for (engine::Object* b : {m.start_button, m.repeat_button, m.back_to_menu_button,
                              m.next_lapa_button, m.reset_button, m.play_again_button})
      if (Active(b)) return true;
    return false;
  }

  long long walked_frames_ = 0;
};

// Water, water, land, water: the example timeline of 0, 5, 7.5, 11.5 and 14.5 s.
TEST_F(WalkTest, FourTilesFollowTheTimeline) {
  Walk(0);
  AnswerSceneManager& m = Manager();
  EXPECT_EQ(GuideText(), "One step forward");
  EXPECT_NEAR(glm::distance(Marker(), Above(0, 1.75f)), 0.0f, 1e-4f);
  EXPECT_TRUE(Shown(Ui().go_ahead));
  EXPECT_EQ(ClipsOf("GoAheadPicture"), std::vector<std::string>{"Voice/en/go_ahead"});
  EXPECT_FALSE(Active(m.jump_guide));
  EXPECT_FALSE(AnyButtonShown());

  Until(5.0 - kJustBefore);
  EXPECT_EQ(GuideText(), "");  // the first text is gone after 4.5 s
  EXPECT_FALSE(AnyWallShown());
  Until(5.0);
  EXPECT_EQ(GuideText(), "To the red wall");
  EXPECT_TRUE(Shown(Wall(GameDefine::COLOR::RED)));
  EXPECT_FALSE(Shown(Ui().go_ahead));
  EXPECT_EQ(ClipsOf("WallPicture_red"), std::vector<std::string>{"Voice/en/wall_red_first"});
  EXPECT_NEAR(glm::distance(Marker(), Above(0, 3.5f)), 0.0f, 1e-4f);
  EXPECT_FALSE(Active(m.jump_guide));

  // The marker moved onto land: 2.5 s, then the piece passes through it.
  Until(7.5 - kJustBefore);
  EXPECT_FALSE(Active(m.jump_guide));
  Until(7.5);
  EXPECT_TRUE(Active(m.jump_guide));
  EXPECT_TRUE(Logged("skip"));
  EXPECT_TRUE(Shown(Wall(GameDefine::COLOR::RED)));  // the last picture stays
  EXPECT_NEAR(glm::distance(Marker(), Above(0, 5.25f)), 0.0f, 1e-4f);
  EXPECT_FALSE(AnyButtonShown());

  // The marker moved onto water: 4 s.
  Until(11.5 - kJustBefore);
  EXPECT_NE(GuideText(), "Stop there!");
  Until(11.5);
  EXPECT_EQ(GuideText(), "Stop there!");
  EXPECT_FALSE(Active(m.jump_guide));
  EXPECT_FALSE(AnyWallShown());
  EXPECT_EQ(ClipsOf("Map"), std::vector<std::string>{"Voice/en/stop"});

  Until(14.5 - kJustBefore);
  EXPECT_FALSE(Active(m.next_lapa_button));
  Until(14.5);
  EXPECT_TRUE(Active(m.next_lapa_button));
  EXPECT_TRUE(Active(m.repeat_button));
  EXPECT_EQ(LabelOf(m.dozo_id_text), "2");
  EXPECT_FALSE(Active(Ui().dozo_display));
}

TEST_F(WalkTest, TwoTilesGoStraightToStop) {
  Walk(1);
  EXPECT_EQ(GuideText(), "One step forward");
  bool wall = false, jump = false;
  for (int i = 1; i <= 300; ++i) {
    Until(i / 60.0);
    wall = wall || AnyWallShown();
    jump = jump || Active(Manager().jump_guide);
    if (i < 300) {
      EXPECT_NE(GuideText(), "Stop there!") << "at frame " << i;
    }
  }
  EXPECT_EQ(GuideText(), "Stop there!");
  EXPECT_FALSE(wall);
  EXPECT_FALSE(jump);
}

// Walls at steps 1 and 2: only the first uses the first-colour voice. The
// last tile is land, so "Stop there!" comes 2.5 s after the wall text, and
// the wall text's timer empties the label 1 s later.
TEST_F(WalkTest, FirstColourVoiceOnlyAtStepOneAndAShortStop) {
  Walk(2);
  Until(5.0);
  EXPECT_EQ(GuideText(), "To the black wall");
  EXPECT_EQ(ClipsOf("WallPicture_black"), std::vector<std::string>{"Voice/en/wall_black_first"});
  Until(9.0);
  EXPECT_EQ(GuideText(), "To the blue wall");
  EXPECT_TRUE(Shown(Wall(GameDefine::COLOR::BLUE)));
  EXPECT_FALSE(Shown(Wall(GameDefine::COLOR::BLACK)));
  EXPECT_EQ(ClipsOf("WallPicture_blue"), std::vector<std::string>{"Voice/en/wall_blue"});
  Until(11.5);
  EXPECT_EQ(GuideText(), "Stop there!");
  Until(12.5 - kJustBefore);
  EXPECT_EQ(GuideText(), "Stop there!");
  Until(12.5);
  EXPECT_EQ(GuideText(), "");
  EXPECT_FALSE(Active(Ui().step_judgment));
  // The third creature's walk ends in the judgment.
  Until(14.5);
  EXPECT_TRUE(Active(Ui().step_judgment));
  EXPECT_FALSE(Active(Ui().step_normal));
  EXPECT_FALSE(AnyButtonShown());
}

TEST_F(WalkTest, GuideTextsAndTheirClearingTimes) {
  GuideBoard& guide = *Manager().guide_board->Get<GuideBoard>();
  struct Case {
    int color;
    const char* text;
  };
  const Case cases[] = {
      {0, "To the black wall"}, {5, "To the yellow wall"}, {-1, "NOT_SET"}, {6, "NOT_SET"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.color);
    guide.ShowWallColorInfo(c.color);
    EXPECT_EQ(GuideText(), c.text);
    Seconds(3.5 - kJustBefore);
    EXPECT_EQ(GuideText(), c.text);
    Frames(1);
    EXPECT_EQ(GuideText(), "");
  }
  // A colour without a picture shows none.
  Ui().ShowWallPicture(6, true);
  EXPECT_FALSE(AnyWallShown());
  EXPECT_TRUE(Logged("AnswerUiManager: no wall picture for colour 6"));
}

// The same wall twice in a row slides in again from x = 1000 and speaks again.
TEST_F(WalkTest, SameWallAgainSlidesInAgain) {
  engine::Object* red = Wall(GameDefine::COLOR::RED);
  const float rest = red->LocalPosition().x;
  Ui().ShowWallPicture(3, false);
  Seconds(1.0);
  EXPECT_FLOAT_EQ(red->LocalPosition().x, rest);
  Ui().ShowWallPicture(3, false);
  EXPECT_FLOAT_EQ(red->LocalPosition().x, AnswerUiManager::kSlideInFromX);
  Seconds(0.5);
  // Ease-out cubic: seven eighths of the way after half the time.
  EXPECT_NEAR(red->LocalPosition().x, 1000.0f + (rest - 1000.0f) * 0.875f, 1.0f);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(red->LocalPosition().x, rest);
  EXPECT_EQ(ClipsOf("WallPicture_red").size(), 2u);
  // The end hides walls, creature picture and background, not the sign.
  Ui().ShowGoAheadPicture();
  Ui().HideAllPicturesAndBg();
  EXPECT_TRUE(Shown(Ui().go_ahead));
  EXPECT_FALSE(Shown(Ui().bg));
  EXPECT_FALSE(AnyWallShown());
}

// A creature the map does not have is reported and skipped, not read.
TEST_F(WalkTest, MissingCreatureIsSkipped) {
  Walk(3);
  EXPECT_TRUE(Logged("ERROR: AnswerDemo: the map has no creature 3 (it has 3)"));
  EXPECT_EQ(GuideText(), "");
  EXPECT_TRUE(Active(Manager().next_lapa_button));
}

}  // namespace
