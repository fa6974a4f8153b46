// The narrated tutorial of the practice map.

#include <cmath>
#include <string>
#include <vector>

#include "explore_fixture.h"
#include "game/explore/Tutorial.h"

namespace {

using explore_test::ExploreTest;
using State = SubmarineEngine::State;

class TutorialTest : public ExploreTest {
 protected:
  void StartPractice() {
    Condition::normal_game_time = 999;
    Start(0);
  }
  std::string Label() { return Find("TutorialText")->Get<engine::Label>()->text; }
  // The lines shown so far, as "up 0", "under 3"...
  std::vector<std::string> Lines() {
    std::vector<std::string> out;
    for (const auto& e : Events("tutorial"))
      out.push_back(e["list"].get<std::string>() + " " + std::to_string(e["line"].get<int>()));
    return out;
  }
  std::vector<std::string> Voices() {
    std::vector<std::string> out;
    for (const auto& s : Sounds("TutorialText"))
      if (s["op"] == "one_shot") out.push_back(s["clip"]);
    return out;
  }
};

TEST_F(TutorialTest, AboveWaterTheLinesComeEvery8SecondsAndTheSeventhIsTheFirstAgain) {
  StartPractice();
  EXPECT_EQ(Label(), "");
  RunUntil(1.95);
  EXPECT_EQ(Label(), "");
  RunUntil(2.0);
  EXPECT_EQ(Label(), "Look around first");
  RunUntil(7.95);
  EXPECT_EQ(Label(), "Look around first");
  RunUntil(8.0);
  EXPECT_EQ(Label(), "");
  RunUntil(10.0);
  EXPECT_EQ(Label(), "The room is hexagon shaped");
  RunUntil(50.0);
  EXPECT_EQ(Lines(),
            (std::vector<std::string>{"up 0", "up 1", "up 2", "up 3", "up 4", "up 5", "up 0"}));
  const auto events = Events("tutorial");
  for (std::size_t i = 0; i < events.size(); ++i)
    EXPECT_NEAR(EventSceneTime(events[i]), 2.0 + 8.0 * static_cast<double>(i), 1e-3);
  const std::vector<std::string> voices = Voices();
  ASSERT_EQ(voices.size(), 7u);
  EXPECT_EQ(voices[0], "Voice/en/tutorial_look_around");
  EXPECT_EQ(voices[5], "Voice/en/tutorial_exit");
  EXPECT_EQ(voices[6], "Voice/en/tutorial_look_around");
}

// Each list goes on where it stopped: a dive after the second line brings
// under-water line 0, surfacing again the third above-water line.
TEST_F(TutorialTest, EachListGoesOnWhereItStopped) {
  StartPractice();
  // Where a line stands on the screen: the under-water ones as far from the
  // top as the others from the bottom, clear of the reliefs and the board.
  auto middle_y = [this] {
    const auto rect = world_.UiScreenRect(*Find("TutorialText"));
    return rect ? rect->min.y + rect->size.y * 0.5f : -1.0f;
  };
  RunUntil(11.0);
  const float up_y = middle_y();
  Jump();
  WaitFor(State::DIVED);
  RunUntil(19.0);
  const float under_y = middle_y();
  const float screen = world_.overlay_area().size.y;
  EXPECT_NEAR(up_y + under_y, 2.0f * world_.overlay_area().min.y + screen, 1.0f);
  EXPECT_GT(std::abs(up_y - under_y), 0.4f * screen);
  Jump();
  WaitFor(State::FLOATED);
  RunUntil(26.0);
  EXPECT_NEAR(middle_y(), up_y, 1e-3f);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"up 0", "up 1", "under 0", "up 2"}));
  EXPECT_EQ(Voices()[2], "Voice/en/tutorial_water");
  EXPECT_EQ(Events("tutorial")[2]["text"], "You are submerged now");
  EXPECT_EQ(Voices()[3], "Voice/en/tutorial_dizuradu");
}

TEST_F(TutorialTest, APlayerExactlyAtTheSurfaceHearsTheUnderWaterList) {
  StartPractice();
  WaitFor(State::FLOATED);  // resting: nothing moves the player now
  const glm::vec3 p = Player()->Position();
  Player()->SetPosition(glm::vec3(p.x, 0.0f, p.z));
  RunUntil(2.0);
  EXPECT_EQ(Lines(), std::vector<std::string>{"under 0"});
}

TEST_F(TutorialTest, OutsideThePracticeItSaysNothing) {
  Start(1);
  RunUntil(11.0);
  EXPECT_EQ(Label(), "");
  EXPECT_TRUE(Lines().empty());
  EXPECT_TRUE(Voices().empty());
  EXPECT_EQ(Find("TutorialText")->Get<Tutorial>(), nullptr);
}

}  // namespace
