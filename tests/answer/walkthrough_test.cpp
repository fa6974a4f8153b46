// The whole walkthrough by its buttons, the line-up and its camera, the
// judgment and the rescue flight.

#include <string>
#include <vector>

#include "answer_fixture.h"
#include "game/creatures/DozoDozoGenerator.h"

namespace {

using answer_test::AnswerTest;

class WalkthroughTest : public AnswerTest {
 protected:
  void SetUp() override {
    AnswerTest::SetUp();
    WriteMap(1, answer_test::WalkMap());
  }
  // Lets a button that just appeared finish popping in, then taps it.
  void TapShown(engine::Object* button) {
    Frames(12);
    Tap(button);
  }
  glm::vec3 DozoPosition(int i) { return LineUp().dozo_list[i]->Position(); }
  glm::vec3 LineUpAt() { return Manager().dozo_generator->Position(); }
};

// The walks of the WalkMap's creatures last 14.5, 8 and 14.5 s.
constexpr double kWalkSeconds[] = {14.5, 8.0, 14.5};

TEST_F(WalkthroughTest, ButtonsLeadThroughAllThreeCreaturesToTheJudgment) {
  LoadAnswer(1);
  AnswerSceneManager& m = Manager();
  engine::Object* opening = world_.FindByName("OpeningPanel");
  ASSERT_NE(opening, nullptr);
  EXPECT_FALSE(Active(m.next_lapa_button));
  EXPECT_FALSE(Active(m.start_button));
  EXPECT_FALSE(Active(m.back_to_menu_button));
  EXPECT_TRUE(Condition::is_low_frame_allowed);

  TapShown(world_.FindByName("OpeningStartButton"));
  EXPECT_FALSE(Active(opening));
  const glm::vec3 camera_start = DozoCamera().Position();
  engine::Object* marker = nullptr;
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE("creature " + std::to_string(k));
    EXPECT_EQ(LabelOf(m.dozo_id_text), std::to_string(k + 1));
    EXPECT_EQ(Active(m.repeat_button), k > 0);
    if (k == 1) {
      // The creature just walked, again: same picture, same camera, and
      // then the same announcement.
      const glm::vec3 filmed_from = DozoCamera().Position();
      TapShown(m.repeat_button);
      EXPECT_EQ(m.dozo_number, 0);
      EXPECT_TRUE(Active(Ui().dozo_display));
      EXPECT_EQ(LabelOf(Ui().dozo_id_text), "1");
      EXPECT_EQ(DozoCamera().Position(), filmed_from);
      EXPECT_EQ(GuideText(), "One step forward");
      Seconds(kWalkSeconds[0]);
      EXPECT_EQ(LabelOf(m.dozo_id_text), "2");
      EXPECT_TRUE(Active(m.next_lapa_button));
    }
    TapShown(m.next_lapa_button);
    EXPECT_FALSE(Condition::is_low_frame_allowed);
    EXPECT_EQ(m.dozo_number, k);
    EXPECT_TRUE(Active(Ui().dozo_display));
    EXPECT_EQ(LabelOf(Ui().dozo_id_text), std::to_string(k + 1));
    EXPECT_NEAR(
        glm::distance(DozoCamera().Position(), camera_start + glm::vec3(0, 0, 10 * (k + 1))), 0.0f,
        1e-3f);
    // The camera frames creature k of the row.
    EXPECT_NEAR(DozoCamera().Position().z, DozoPosition(k).z, 1e-3f);
    EXPECT_FALSE(Active(m.next_lapa_button));
    TapShown(m.start_button);
    EXPECT_FALSE(Active(m.start_button));
    if (k == 0) marker = m.lapa_icon;
    EXPECT_EQ(m.lapa_icon, marker);
    Seconds(kWalkSeconds[k]);
  }
  EXPECT_EQ(CopiesOf("Answer/goal"), 1u);

  // The judgment: the formation is a triangle, filmed from beside it.
  EXPECT_TRUE(Active(Ui().step_judgment));
  EXPECT_FALSE(Active(Ui().step_normal));
  for (engine::Object* b : {Ui().btn_yes, Ui().btn_no, Ui().btn_last_repeat})
    EXPECT_TRUE(Active(b));
  const glm::vec3 at = LineUpAt();
  EXPECT_NEAR(glm::distance(DozoPosition(2), at), 0.0f, 1e-3f);
  EXPECT_NEAR(glm::distance(DozoPosition(1), at + glm::vec3(5, 0, -4)), 0.0f, 1e-3f);
  EXPECT_NEAR(glm::distance(DozoPosition(0), at + glm::vec3(5, 0, 4)), 0.0f, 1e-3f);
  EXPECT_NEAR(glm::distance(DozoCamera().LocalPosition(), glm::vec3(-17, 2, 0)), 0.0f, 1e-4f);

  // Walking the third creature again keeps the judgment on screen and the
  // creature picture as it is, and ends in the judgment again.
  const glm::vec3 judged_from = DozoCamera().Position();
  TapShown(Ui().btn_last_repeat);
  EXPECT_EQ(GuideText(), "One step forward");
  EXPECT_TRUE(Active(Ui().btn_yes));
  EXPECT_TRUE(Active(Ui().btn_no));
  EXPECT_EQ(LabelOf(Ui().dozo_id_text), "3");
  EXPECT_EQ(DozoCamera().Position(), judged_from);
  Seconds(kWalkSeconds[2]);
  EXPECT_TRUE(Active(Ui().step_judgment));
  EXPECT_EQ(CopiesOf("Answer/goal"), 1u);
}

// YES: the saucer at once, its beam after 0.7 s, the creatures fly from
// 1.3 s on, one a second, the title from 4.3 s to 7.3 s (their picture gone),
// then the end.
TEST_F(WalkthroughTest, SuccessPlaysTheRescue) {
  LoadAnswer(1);
  AnswerSceneManager& m = Manager();
  m.dozo_number = 2;
  m.ShowJudment();
  TapShown(Ui().btn_yes);
  EXPECT_TRUE(Condition::is_judgment_selected);
  EXPECT_TRUE(Active(m.ufo));
  EXPECT_FALSE(Active(m.ufo_beam));
  for (engine::Object* b : {Ui().btn_yes, Ui().btn_no, Ui().btn_last_repeat})
    EXPECT_FALSE(Active(b));
  EXPECT_EQ(ClipsOf("Map"), std::vector<std::string>{"Sound/answer_success"});

  Seconds(0.7);
  EXPECT_TRUE(Active(m.ufo_beam));
  EXPECT_FALSE(LineUp().is_flying_sequence);
  Seconds(0.6);
  EXPECT_TRUE(LineUp().is_flying_sequence);
  EXPECT_EQ(ClipsOf("Map").back(), "Sound/ufo_fly");
  Seconds(3.0);
  EXPECT_TRUE(Active(m.text_game_clear));
  EXPECT_FALSE(Active(Ui().dozo_display));
  EXPECT_FALSE(Active(Ui().step_judgment));
  EXPECT_TRUE(Active(Ui().step_normal));
  EXPECT_EQ(ClipsOf("Map").back(), "Sound/game_clear");
  Seconds(1.0);
  EXPECT_FALSE(LineUp().is_flying_sequence);
  Seconds(2.0);
  EXPECT_FALSE(Active(m.text_game_clear));
  for (engine::Object* b : {m.back_to_menu_button, m.reset_button, m.play_again_button})
    EXPECT_TRUE(Active(b));
  EXPECT_FALSE(Active(Ui().dozo_display));
  EXPECT_FALSE(AnswerUiManager::IsPictureShown(Ui().bg));
}

// The rescue has the screen: the question's panel and the number badge go with
// YES, the saucer flies off over the top when the title comes, and at the end
// only the end buttons are left, no saucer and no guidance.
TEST_F(WalkthroughTest, TheRescueClearsTheScreenForTheEndButtons) {
  LoadAnswer(1);
  AnswerSceneManager& m = Manager();
  m.dozo_number = 2;
  m.ShowJudment();
  TapShown(Ui().btn_yes);
  EXPECT_FALSE(Active(Ui().step_judgment));
  EXPECT_FALSE(Active(Ui().dozo_badge));
  Seconds(1.3 + 3.0);
  ASSERT_TRUE(Active(m.ufo));
  EXPECT_FALSE(Active(m.ufo_beam));
  const float resting = m.ufo->LocalPosition().y;
  Seconds(1.0);
  EXPECT_GT(m.ufo->LocalPosition().y, resting + 1500.0f);
  Seconds(2.0);
  for (engine::Object* b : {m.back_to_menu_button, m.reset_button, m.play_again_button})
    EXPECT_TRUE(Active(b));
  EXPECT_FALSE(Active(m.ufo));
  EXPECT_FALSE(Active(Ui().step_normal));
}

TEST_F(WalkthroughTest, FailureGoesStraightToTheEnd) {
  LoadAnswer(1);
  AnswerSceneManager& m = Manager();
  m.ShowJudment();
  TapShown(Ui().btn_no);
  EXPECT_FALSE(Condition::is_judgment_selected);
  EXPECT_EQ(ClipsOf("Map"), std::vector<std::string>{"Sound/answer_failure"});
  EXPECT_FALSE(Active(Ui().step_judgment));
  EXPECT_FALSE(Active(m.ufo));
  for (engine::Object* b : {m.back_to_menu_button, m.reset_button, m.play_again_button})
    EXPECT_TRUE(Active(b));
}

// Later looks and the answer rebuild creatures 0 to 2 from their genomes;
// the row runs along +z, 10 apart, every creature facing -x.
TEST_F(WalkthroughTest, LineUpRebuildsTheStoredCreatures) {
  Condition::view_count = 4;
  for (int i = 0; i < 3; ++i) Condition::dozo_storage[i] = DozoDozo{2 * i + 1, 3, i, i, 2 * i, 0};
  LoadAnswer(1);
  const glm::vec3 at = LineUpAt();
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    engine::Object* dozo = LineUp().dozo_list[i];
    ASSERT_NE(dozo, nullptr);
    EXPECT_EQ(dozo->Parent(), Manager().dozo_generator);
    EXPECT_EQ(dozo->name(), "dizuradu_" + std::to_string(i));
    const DozoDozo& g = dozo->Get<DozoDozoGenerator>()->genome();
    EXPECT_EQ(g.leg, 2 * i + 1);
    EXPECT_EQ(g.body, i);
    EXPECT_NEAR(glm::distance(dozo->Position(), at + glm::vec3(0, 0, 10 * i)), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::dot(dozo->Forward(), glm::vec3(-1, 0, 0)), 1.0f, 1e-4f);
  }
  EXPECT_FALSE(LoggedContaining("ERROR"));
}

// Creature 0 takes off at once, 1 after 1 s, 2 after 2 s; all stop at 4 s.
TEST_F(WalkthroughTest, FlightHeightsOneCreatureASecond) {
  LoadAnswer(1);
  AnswerDozoGenerator& line_up = LineUp();
  line_up.MakeDozoFormation();
  const float start = DozoPosition(0).y;
  line_up.FlyAsOrder();
  Seconds(1.0);
  EXPECT_TRUE(line_up.is_flying_list[1]);
  EXPECT_FALSE(line_up.is_flying_list[2]);
  EXPECT_NEAR(DozoPosition(1).y - start, 0.0f, 1e-4f);
  Seconds(3.0);
  EXPECT_FALSE(line_up.is_flying_sequence);
  const float expected[] = {44.0f, 33.0f, 22.0f};
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(DozoPosition(i).y - start, expected[i], 0.01f) << i;
  // They turned as they rose, and stay where they stopped.
  EXPECT_LT(glm::dot(line_up.dozo_list[0]->Forward(), glm::vec3(-1, 0, 0)), 0.999f);
  Seconds(1.0);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(DozoPosition(i).y - start, expected[i], 0.01f) << i;
}

}  // namespace
