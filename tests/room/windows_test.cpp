/*
 * Checks the room's windows from outside: which views they offer, how a held look builds up, and
 * what the choice sets off. Tests set the shared Condition values, enter the room so that its
 * windows are made from them, then steer the head and step frames at 1/60 s. The gaze power
 * gathered by WindowWatcher is read directly, and the warp shows as a GAME change in the event
 * log. Sound, white panel, reticle and each window's fire are checked against the same looks.
 * Expected frame counts follow from a gain of 0.3 per second on a window and a loss of 0.5 on
 * nothing.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/room/WindowGenerator.h"
#include "game/room/WindowManager.h"
#include "game/room/WindowWatcher.h"
#include "tests/room/room_world.h"

namespace {

using room_templates::kWindowSeed;

// Views are numbered from 1 but WindowPosition counts from 0, so view 3 asks for index 2.
glm::vec3 Window(int view) {
  return WindowGenerator::WindowPosition(view - 1);
}
// Straight up there is nothing to hit.
const glm::vec3 kNothing(0.0f, 1.0f, 0.0f);

class WindowsTest : public testing::Test {
 protected:
  // On the practice map, whose guidance (at view count 0) has no hint page.
  void Enter(int complexity, int view_count) {
    // Set after RoomWorld is built, since its constructor resets Condition, and before the room
    // loads, since the choice of windows depends on them.
    Condition::stage_complexity = complexity;
    Condition::view_count = view_count;
    Condition::selected_level = 0;
    room.EnterRoom();
  }
  WindowWatcher& Watcher() { return *room.FindBehaviour<WindowWatcher>(); }
  glm::vec4 Reticle() { return room.Find("Reticle")->Get<engine::Image>()->colour; }
  // Counts from the start of the test, so after one warp LookUntilWarp would return 1 at once.
  int Warps() { return room.CountChanges("GAME", "WARP"); }
  // Frames of looking at `target` until the warp is asked for (at most `limit`).
  int LookUntilWarp(glm::vec3 target, int limit = 400) {
    room.LookAt(target);
    for (int f = 1; f <= limit; ++f) {
      room.Frames(1);
      if (Warps() > 0) return f;
    }
    // No warp within the limit gives -1, which fails the callers' frame counts instead of hanging.
    return -1;
  }

  RoomWorld room;
};

TEST_F(WindowsTest, OffersTheNextViewOrEveryViewOfTheStage) {
  // Below the stage's number of views just view_count + 1 is offered; from that number on, all
  // are. Complexity 0 has four views and 1 and 2 have six, so {0, 3} gives view 4 and {0, 4} gives
  // 1 to 4.
  const struct {
    int complexity, view_count;
    std::set<int> views;
  } cases[] = {
      {0, 0, {1}},
      {2, 0, {1}},
      {1, 2, {3}},
      {0, 3, {4}},
      {0, 4, {1, 2, 3, 4}},
      {0, 5, {1, 2, 3, 4}},
      {2, 6, {1, 2, 3, 4, 5, 6}},
      {1, 8, {1, 2, 3, 4, 5, 6}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("complexity " + std::to_string(c.complexity) + ", view count " +
                 std::to_string(c.view_count));
    // A new world for each case; building it resets Condition, so the case's values must come
    // after.
    RoomWorld fresh;
    Condition::stage_complexity = c.complexity;
    Condition::view_count = c.view_count;
    fresh.EnterRoom();
    std::set<int> views;
    for (engine::Object* w : fresh.CopiesOf(kWindowSeed)) {
      const int view = w->Get<WindowManager>()->GetViewNumber();
      views.insert(view);
      EXPECT_EQ(w->tag(), "ViewTarget");
      const glm::vec3 p = w->Position();
      EXPECT_NEAR(glm::distance(p, Window(view)), 0.0f, 1e-3f) << view;
      // Facing the room centre.
      EXPECT_NEAR(glm::dot(w->Forward(), glm::normalize(-p)), 1.0f, 1e-4f);
    }
    EXPECT_EQ(views, c.views);
  }
  // The windows stand on a circle of radius 12, 60 degrees apart. View 3 is at 120 degrees: x = 12
  // sin 120 = 10.392 and z = 12 cos 120 = -6.
  EXPECT_NEAR(Window(1).z, 12.0f, 1e-4f);
  EXPECT_NEAR(Window(3).x, 10.392f, 1e-3f);
  EXPECT_NEAR(Window(3).z, -6.0f, 1e-3f);
  EXPECT_NEAR(Window(5).x, -10.392f, 1e-3f);
}

TEST_F(WindowsTest, ASteadyLookChoosesAfterAThirdOfTenSeconds) {
  Enter(1, 2);
  room.LookAt(kNothing);
  // Half a second on nothing must leave the power at zero, not below, or the count that follows
  // would be longer.
  room.Frames(30);
  const int frames = LookUntilWarp(Window(3));
  // At 0.3 per second, 1.0 takes 3.33 s, which is 200 frames; rounding may shift it by one.
  EXPECT_NEAR(frames, 200, 1);
  EXPECT_EQ(Condition::selected_view_number, 3);
  room.Frames(3);
  EXPECT_EQ(Warps(), 1);
  EXPECT_EQ(room.world.active_scene(), static_cast<int>(GameDefine::SCENE::GAME));
}

TEST_F(WindowsTest, TheChosenViewFollowsThePhase) {
  const struct {
    int complexity, view_count, looked_at, chosen;
  } cases[] = {
      {0, 0, 1, 1},  // the first visit
      {1, 2, 3, 3},  // a normal visit: the next view in order
      {0, 4, 2, 2},  // extra looks: the window looked at
      {2, 7, 6, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("view count " + std::to_string(c.view_count));
    RoomWorld fresh;
    Condition::stage_complexity = c.complexity;
    Condition::view_count = c.view_count;
    Condition::selected_level = 0;
    fresh.EnterRoom();
    fresh.LookAt(Window(c.looked_at));
    // Just past the 200 frames that a full look needs.
    fresh.Frames(205);
    EXPECT_EQ(Condition::selected_view_number, c.chosen);
    EXPECT_EQ(fresh.CountChanges("GAME", "WARP"), 1);
  }
}

// In the normal phase the views go in order, whatever window reports.
TEST_F(WindowsTest, TheNormalPhaseGoesInOrder) {
  Enter(1, 2);
  // Calls the watcher directly with a view that this room does not offer; view_count 2 still makes
  // it 3.
  Watcher().StartGameWithViewNumber(5);
  EXPECT_EQ(Condition::selected_view_number, 3);
  EXPECT_EQ(Warps(), 1);
}

TEST_F(WindowsTest, LookingAwayCostsAndOtherThingsPause) {
  Enter(0, 4);
  // A plain collider straight ahead.
  engine::Object* pillar = room.world.CreateObject("plain");
  // Nearer than window 1, which stands at z = 12 in the same direction, so the look meets the
  // pillar first.
  pillar->SetPosition(glm::vec3(0.0f, 0.0f, 5.0f));
  pillar->Add<engine::BoxCollider>();
  const glm::vec3 plain(0.0f, 0.0f, 1.0f);
  const glm::vec3 figure = room.Find("TuvrelKun")->TransformPoint(glm::vec3(0.0f, 2.2f, 0.0f));
  ASSERT_EQ(room.Find("TuvrelKun")->tag(), "ViewExit");
  const glm::vec4 white(1.0f), magenta(1.0f, 0.0f, 1.0f, 1.0f);

  room.LookAt(Window(2));
  room.Frames(120);
  // Two seconds at 0.3 per second.
  EXPECT_NEAR(Watcher().gaze_power, 0.6f, 1e-3f);
  EXPECT_EQ(Reticle(), magenta);
  room.LookAt(plain);
  room.Frames(60);
  EXPECT_NEAR(Watcher().gaze_power, 0.6f, 1e-3f);
  EXPECT_EQ(Reticle(), magenta);  // keeps its last colour
  room.LookAt(kNothing);
  room.Frames(60);
  // One second on nothing takes 0.5 from 0.6.
  EXPECT_NEAR(Watcher().gaze_power, 0.1f, 1e-3f);
  EXPECT_EQ(Reticle(), white);
  room.LookAt(plain);
  room.Frames(30);
  // White stays white here as magenta stayed before, so a plain object sets no colour of its own.
  EXPECT_EQ(Reticle(), white);
  room.LookAt(figure);
  room.Frames(30);
  // The figure colours the reticle like a window but adds no power.
  EXPECT_NEAR(Watcher().gaze_power, 0.1f, 1e-3f);
  EXPECT_EQ(Reticle(), magenta);
  EXPECT_EQ(Warps(), 0);
  // The rest of the way: 0.9 at 0.3 per second.
  EXPECT_NEAR(LookUntilWarp(Window(2)), 180, 1);
  EXPECT_EQ(Condition::selected_view_number, 2);
}

TEST_F(WindowsTest, PowerVolumeAndPanelNeverGoBelowZero) {
  Enter(1, 1);
  auto* fire = room.Find("Main Camera")->Get<engine::SoundSource>();
  auto* panel = room.Find("WhitePanel")->Get<engine::Image>();
  ASSERT_TRUE(fire->IsPlaying());
  EXPECT_TRUE(fire->loop);
  room.LookAt(Window(2));
  room.Frames(60);
  EXPECT_FALSE(Condition::is_low_frame_allowed);
  // The volume follows the gaze power, 0.3 after one second.
  EXPECT_NEAR(fire->volume, 0.3f, 1e-3f);
  // No white yet: the window's fire is seen growing.
  EXPECT_EQ(panel->colour.a, 0.0f);
  room.Frames(60);
  EXPECT_GT(panel->colour.a, 0.0f);
  EXPECT_LT(panel->colour.a, 0.1f);
  room.LookAt(kNothing);
  // From 0.6 the power needs 72 frames to reach zero, so the rest press against the floor.
  // Checking each frame catches a dip that the end value would hide.
  for (int f = 0; f < 120; ++f) {
    room.Frames(1);
    ASSERT_GE(Watcher().gaze_power, 0.0f);
    ASSERT_GE(fire->volume, 0.0f);
    ASSERT_GE(panel->colour.a, 0.0f);
  }
  EXPECT_EQ(Watcher().gaze_power, 0.0f);
  EXPECT_TRUE(Condition::is_low_frame_allowed);
}

TEST_F(WindowsTest, NothingChangesAfterTheChoice) {
  Enter(1, 1);
  LookUntilWarp(Window(2));
  // Hold the room on screen, as if the warp were slow, and look on.
  room.world.fade().Clear();
  // Kept as read, because the last step may carry the power a little past 1.
  const float power = Watcher().gaze_power;
  auto* fire = room.Find("Main Camera")->Get<engine::SoundSource>();
  auto* panel = room.Find("WhitePanel")->Get<engine::Image>();
  EXPECT_GE(power, 1.0f);
  EXPECT_GE(panel->colour.a, 1.0f);
  // Still looking at the window, which would add 0.3; the second look, at nothing, would take 0.5.
  room.Frames(60);
  room.LookAt(kNothing);
  room.Frames(60);
  EXPECT_EQ(Watcher().gaze_power, power);
  EXPECT_EQ(fire->volume, power);
  EXPECT_EQ(panel->colour.a, 1.0f);
  EXPECT_EQ(Warps(), 1);
}

TEST_F(WindowsTest, TheFireGrowsWithTheLookAndTheEyesOpenAboveTwo) {
  Enter(2, 0);
  engine::Object* window = room.CopiesOf(kWindowSeed).at(0);
  auto* manager = window->Get<WindowManager>();
  engine::ParticleSystem& fire = *manager->particle_fire;
  EXPECT_EQ(fire.start_size, 0.0f);
  EXPECT_EQ(fire.start_colour.a, 0.0f);
  // Left alone for long, it still lights up at once.
  room.LookAt(kNothing);
  // Ten seconds unwatched: a size that kept falling would delay the growth checked next.
  room.Frames(600);
  room.LookAt(Window(1));
  room.Frames(60);
  EXPECT_NEAR(fire.start_colour.a, 0.8f, 0.02f);
  EXPECT_NEAR(fire.start_size, 1.44f, 0.05f);
  EXPECT_EQ(fire.emission_rate, 28.0f);
  EXPECT_FALSE(manager->right_eye->ActiveSelf());
  room.Frames(30);  // past 2 after about 1.4 s
  EXPECT_TRUE(manager->right_eye->ActiveSelf());
  EXPECT_TRUE(manager->left_eye->ActiveSelf());

  // Exactly 2 keeps the eyes shut; a frame of no time changes nothing else.
  room.LookAt(kNothing);
  fire.start_size = 2.0f;
  // With no time passing the size stays as set, so only the eyes' threshold is tested.
  room.world.Step(0.0f);
  EXPECT_EQ(fire.start_size, 2.0f);
  EXPECT_FALSE(manager->right_eye->ActiveSelf());
  EXPECT_FALSE(manager->left_eye->ActiveSelf());
  fire.start_size = 2.001f;
  room.world.Step(0.0f);
  EXPECT_TRUE(manager->left_eye->ActiveSelf());

  // Unwatched it shrinks to about nothing and stops there.
  room.Frames(120);
  EXPECT_LE(fire.start_size, 0.0f);
  // The shrinking may end slightly below zero, but the colour's alpha must be exactly zero.
  EXPECT_GT(fire.start_size, -0.031f);
  EXPECT_EQ(fire.start_colour.a, 0.0f);
  EXPECT_FALSE(manager->right_eye->ActiveSelf());
}

}  // namespace
