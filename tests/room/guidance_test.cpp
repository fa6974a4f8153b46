/*
 * Follows the guidance a player gets on entering the room: which pages appear, when, under what
 * screen cover, and with which sounds. Visit drives a RoomWorld one frame at a time, copies new
 * page events into its own list and taps the card pages' buttons as they become tappable. The
 * tests set Condition first, enter, run for some seconds and then compare the collected pages and
 * the event log with the expected course. The last test goes from the boot scene through the
 * guidance to the choice of a window.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/room/room_world.h"

namespace {

struct Shown {
  std::string page;
  double at;      // seconds after the scene started
  float covered;  // the screen's cover in that frame
};

// One visit to the room, run frame by frame, with the pages it showed.
class Visit {
 public:
  void Enter() {
    room.EnterRoom();
    start_ = room.world.time();
  }
  // Counts from start_, which Enter sets. A test that loads the scene without Enter leaves start_
  // at 0 and so gets the world's own time.
  double Now() const { return room.world.time() - start_; }

  // Runs until `seconds` after the start, tapping the challenge and hint
  // pages' buttons as soon as they can be tapped.
  void RunUntil(double seconds, bool press_buttons = true) {
    // The small margin keeps rounding in the summed frame times from adding one frame too many.
    while (Now() < seconds - 1e-6) {
      room.Frames(1);
      Collect();
      // Latched: a single frame with the reticle over a page marks the whole visit, even if it is
      // hidden again later.
      if (AnyPageShown() && room.Find("Reticle")->ActiveInHierarchy()) reticle_over_page = true;
      if (!press_buttons) continue;
      Press("PageChallenge", "ChallengeNextButton");
      Press("PageHint", "HintNextButton");
    }
  }
  std::vector<std::string> Pages() const {
    std::vector<std::string> names;
    for (const Shown& s : shown) names.push_back(s.page);
    return names;
  }
  std::vector<nlohmann::json> Sounds(const std::string& object, int source) {
    std::vector<nlohmann::json> out;
    for (const auto& e : room.Events("sound"))
      if (e["object"] == object && e["source"] == source) out.push_back(e);
    return out;
  }
  bool AnyPageShown() const {
    for (const char* page : {"PageGenerating", "PageChallenge", "PageHint", "PageVisoro"})
      if (room.Find(page)->ActiveSelf()) return true;
    return false;
  }

  RoomWorld room;
  std::vector<Shown> shown;
  // The gaze's reticle showed over a page at some frame.
  bool reticle_over_page = false;

 private:
  // The size of shown doubles as the cursor into the page log, so nothing else may add to or
  // remove from that list. The cover is read now, not taken from the event, which is why this has
  // to run after each frame and after each tap: a later call would pair the page with another
  // frame's cover.
  void Collect() {
    const auto pages = room.Events("page");
    for (std::size_t i = shown.size(); i < pages.size(); ++i)
      shown.push_back(
          {pages[i]["page"], pages[i]["time"].get<double>() - start_, room.world.fade().cover()});
  }
  void Press(const char* page, const char* button) {
    // The page and the button are both tested because a button can appear later than its page.
    // Tapping before that would not follow what a player can do.
    if (room.Find(page)->ActiveSelf() && room.Find(button)->ActiveInHierarchy()) {
      room.Tap(button);
      Collect();
    }
  }

  double start_ = 0.0;
};

// Leaves view_count as the caller set it, so the give-up test can also use it for a visit with
// view count 2.
void FirstVisitWith(Visit& visit, int level, bool challenge, bool hint) {
  Condition::selected_level = level;
  Condition::is_used_challenge = challenge;
  Condition::is_used_full_hint = hint;
  visit.Enter();
}

constexpr double kFrame = 1.0 / 60.0;

TEST(Guidance, PagesRunInTheOrderTheSettingsAsk) {
  const struct {
    const char* name;
    int level;
    bool challenge, hint;
    std::vector<std::string> pages;
  } cases[] = {
      {"practice", 0, true, true, {"VISORO", "none"}},
      {"both cards", 5, true, true, {"GENERATING", "CHALLENGE", "HINT", "VISORO", "none"}},
      {"challenge only", 5, true, false, {"GENERATING", "CHALLENGE", "VISORO", "none"}},
      {"hint only", 5, false, true, {"GENERATING", "HINT", "VISORO", "none"}},
      {"neither", 5, false, false, {"GENERATING", "VISORO", "none"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Visit visit;
    FirstVisitWith(visit, c.level, c.challenge, c.hint);
    // Long enough for the longest course: 3.25 s generating, the challenge page, about 6 s of hint
    // and 8.25 s for the last page, with time left for the screen to uncover.
    visit.RunUntil(40.0);
    // Fatal on a mismatch, since the gaps below are only meaningful for the right sequence. It
    // also ensures that front() has an element.
    ASSERT_EQ(visit.Pages(), c.pages);
    const auto& shown = visit.shown;
    for (std::size_t i = 1; i < shown.size(); ++i) {
      const double gap = shown[i].at - shown[i - 1].at;
      const std::string& from = shown[i - 1].page;
      SCOPED_TRACE(from + " to " + shown[i].page);
      if (from == "GENERATING") {
        // 3.25 s in all, and the next page must arrive while the screen is fully covered, so the
        // swap itself is not seen.
        EXPECT_NEAR(gap, 2.5 + 0.75, kFrame);
        EXPECT_EQ(shown[i].covered, 1.0f);
      } else if (from == "VISORO") {
        // Level 0 keeps this page longer: 10 + 2.25 = 12.25 s, against 6 + 2.25 = 8.25 s for the
        // other levels.
        EXPECT_NEAR(gap, (c.level == 0 ? 10.0 : 6.0) + 2.25, kFrame);
        EXPECT_EQ(shown[i].covered, 1.0f);
      } else if (from == "HINT") {
        // The button shows a second after the fifth card has turned.
        EXPECT_NEAR(gap, 6.0, 3 * kFrame);
      }
    }
    EXPECT_NEAR(shown.front().at, 0.0, kFrame);
    // Over: no page, the music stopped, the frame rate may drop; the screen
    // uncovers on the room. The reticle, hidden under every page, is back.
    EXPECT_FALSE(visit.AnyPageShown());
    EXPECT_FALSE(visit.reticle_over_page);
    EXPECT_TRUE(visit.room.Find("Reticle")->ActiveInHierarchy());
    // Source 0 of this object carries the music; source 1 carries the greeting tested further
    // down.
    const auto music = visit.Sounds("RoomSceneManager", 0);
    ASSERT_EQ(music.size(), 2u);
    EXPECT_EQ(music[0]["op"], "play");
    EXPECT_EQ(music[1]["op"], "stop");
    EXPECT_NEAR(music[1]["time"].get<double>(), visit.room.Events("page").back()["time"], 1e-9);
    EXPECT_TRUE(Condition::is_low_frame_allowed);
    EXPECT_EQ(visit.room.world.fade().cover(), 0.0f);
  }
}

TEST(Guidance, LaterVisitsShowNoPageAndPlayNoMusic) {
  Visit visit;
  Condition::selected_level = 5;
  Condition::view_count = 1;
  // Set to true beforehand so that the false expected after one frame can only come from the scene
  // start. The scene is loaded by hand instead of through Enter so that the head can be turned
  // before that first frame.
  Condition::is_low_frame_allowed = true;
  RoomWorld& room = visit.room;
  room.AddGameRoot();
  room.world.LoadScene(RoomWorld::kRoom);
  // Looking at the figure leaves the frame-rate permission to the scene start.
  room.LookAt(room.Find("TuvrelKun")->TransformPoint(glm::vec3(0.0f, 2.2f, 0.0f)));
  room.Frames(1);
  EXPECT_FALSE(Condition::is_low_frame_allowed);
  visit.RunUntil(20.0, false);
  EXPECT_TRUE(visit.shown.empty());
  EXPECT_TRUE(visit.Sounds("RoomSceneManager", 0).empty());
  EXPECT_FALSE(visit.AnyPageShown());
}

TEST(Guidance, TheFirstExtraLookIsGreetedAfterThreeSeconds) {
  const struct {
    int complexity, view_count;
    // Only the first extra look counts: view count 4 at complexity 0 and 6 at complexity 1. One
    // look later, or view count 4 at complexity 1, gives no greeting.
    bool greeted;
  } cases[] = {{0, 4, true}, {0, 5, false}, {1, 6, true}, {2, 7, false}, {1, 4, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE("complexity " + std::to_string(c.complexity) + ", view count " +
                 std::to_string(c.view_count));
    Visit visit;
    Condition::stage_complexity = c.complexity;
    Condition::view_count = c.view_count;
    visit.Enter();
    const auto greeting = visit.Sounds("RoomSceneManager", 1);
    ASSERT_EQ(greeting.size(), c.greeted ? 1u : 0u);
    if (c.greeted) {
      // The delay is part of the logged request, so the test need not run the three seconds.
      EXPECT_EQ(greeting[0]["op"], "play_delayed");
      EXPECT_EQ(greeting[0]["delay"], 3.0);
    }
  }
}

TEST(Guidance, TheGiveUpButtonLeadsToTheMenu) {
  for (int view_count : {0, 2}) {
    SCOPED_TRACE(view_count);
    Visit visit;
    Condition::view_count = view_count;
    FirstVisitWith(visit, 5, true, true);
    visit.room.Tap("EndGameButton");
    EXPECT_EQ(visit.room.CountChanges("MENU", "BASIC"), 1);
    // The change is logged at the tap, but the scene itself needs some frames to switch.
    visit.room.Frames(40);
    EXPECT_EQ(visit.room.world.active_scene(), static_cast<int>(GameDefine::SCENE::MENU));
  }
}

// As a headless run started at the room would go: boot, the guidance, then
// the head turns up to the offered window and holds.
TEST(Guidance, AHeadlessGameChoosesTheOfferedWindowOnce) {
  RoomWorld room;
  Condition::selected_level = 5;
  Condition::is_used_challenge = false;
  Condition::is_used_full_hint = false;
  SceneLoader::start_scene = GameDefine::SCENE::ROOM;
  room.world.LoadScene(static_cast<int>(GameDefine::SCENE::BOOT));
  // Without card pages the guidance takes 3.25 + 8.25 = 11.5 s, so 13 s also leaves room for
  // booting. No window may be chosen before the head turns up.
  room.Frames(60 * 13);
  EXPECT_EQ(room.CountChanges("GAME", "WARP"), 0);
  room.LookAt(glm::vec3(0.0f, 8.0f, 12.0f));
  // The gaze stays on the window for four seconds, yet the count below must be one: holding on
  // must not choose again.
  room.Frames(60 * 4);
  std::vector<std::string> order;
  for (const auto& e : room.Events())
    if (e["type"] == "page" || e["type"] == "change") order.push_back(e.dump());
  ASSERT_EQ(order.size(), 5u);
  EXPECT_NE(order[0].find("\"ROOM\""), std::string::npos);
  EXPECT_NE(order[1].find("GENERATING"), std::string::npos);
  EXPECT_NE(order[2].find("VISORO"), std::string::npos);
  EXPECT_NE(order[3].find("none"), std::string::npos);
  EXPECT_NE(order[4].find("WARP"), std::string::npos);
  EXPECT_EQ(room.CountChanges("GAME", "WARP"), 1);
  EXPECT_EQ(Condition::selected_view_number, 1);
  EXPECT_EQ(room.world.active_scene(), static_cast<int>(GameDefine::SCENE::GAME));
}

}  // namespace
