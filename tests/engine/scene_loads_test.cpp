// Scene loads asked for by the scene's own code: from a frame step, from a
// sequence and from a button's click. The caller finishes its step on a live
// object; the load follows at the end of the frame.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/world.h"

namespace {

using engine::Object;
using engine::Sequence;
using engine::World;
using testing::ElementsAre;

// Checks that a scene change requested while the scene's own code is running is put off to the end
// of that frame. Leaver asks by one of three routes and goes on using its object; Arrival notes
// when the next scene is built. Both write to one log owned by the test, so the order of its
// entries shows that the caller finished first. A second test makes two requests in one frame and
// expects just the later scene to be built.
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFirst = 1, kSecond = 2;

enum class Caller { FrameStep, Sequence, Click };

// Lives in the first scene and asks for the second; after asking it still
// reads its own object, as game code does.
class Leaver : public engine::Behaviour {
 public:
  Leaver(std::vector<std::string>& log, Caller caller) : log_(log), caller_(caller) {}

  void OnSceneStart() override {
    // The first part runs at once up to its wait, so the request itself comes one frame later.
    if (caller_ == Caller::Sequence) StartSequence(LeaveLater());
    if (caller_ == Caller::Click) {
      Object* canvas = world().CreateObject("canvas", object());
      canvas->Add<engine::Canvas>();
      canvas->Add<engine::TapDispatcher>();
      Object* leave = world().CreateObject("leave", canvas);
      leave->Add<engine::UiRect>()->size = {100.0f, 100.0f};  // the middle of the screen
      leave->Add<engine::Button>()->on_click = [this] { Leave("click"); };
    }
  }
  void OnFrame() override {
    if (caller_ == Caller::FrameStep && world().frame_count() == 1) Leave("frame step");
  }

 private:
  Sequence LeaveLater() {
    co_await engine::NextFrame{};
    Leave("sequence");
    co_await engine::NextFrame{};
    // Must not appear in the log: the load takes away the object, and its sequence with it, before
    // this wait is over.
    log_.push_back("the sequence took a step after the load");
  }
  void Leave(const std::string& how) {
    // Asking before reading is the point: the name must still be readable and the active scene
    // still 1 after the request.
    world().LoadScene(kSecond);
    log_.push_back(object()->name() + " left by " + how + " in scene " +
                   std::to_string(world().active_scene()));
  }

  std::vector<std::string>& log_;
  Caller caller_;
};

class Arrival : public engine::Behaviour {
 public:
  explicit Arrival(std::vector<std::string>& log) : log_(log) {}
  void OnCreate() override {
    log_.push_back("second built at frame " + std::to_string(world().frame_count()));
  }

 private:
  std::vector<std::string>& log_;
};

struct Case {
  Caller caller;
  const char* how;
};

TEST(SceneLoadsTest, ALoadAskedForByTheSceneItselfWaitsForTheEndOfTheFrame) {
  const Case cases[] = {
      {Caller::FrameStep, "frame step"}, {Caller::Sequence, "sequence"}, {Caller::Click, "click"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    // Declared before the World so that it outlives the behaviours holding a reference to it.
    std::vector<std::string> log;
    World world;
    engine::ScriptedInput input([](engine::InputState& s, long long frame) {
      s.pointer_position = {640.0f, 360.0f};
      // Press in frame 0 and release in frame 1 make the click land in frame 1, the same frame in
      // which the other two callers ask. One expected log therefore serves all three cases.
      s.pointer_pressed = s.pointer_held = frame == 0;
      s.pointer_released = frame == 1;
    });
    world.input().set_source(&input);
    world.RegisterScene(kFirst, "first",
                        [&](World& w) { w.CreateObject("leaver")->Add<Leaver>(log, c.caller); });
    world.RegisterScene(kSecond, "second",
                        [&](World& w) { w.CreateObject("arrival")->Add<Arrival>(log); });
    world.LoadScene(kFirst);
    // Frames 0, 1 and 2: the last one gives a sequence wrongly left over from the first scene a
    // chance to log.
    for (int frame = 0; frame < 3; ++frame) world.Step(kFrame);

    EXPECT_THAT(log, ElementsAre("leaver left by " + std::string(c.how) + " in scene 1",
                                 "second built at frame 1"));
    EXPECT_EQ(world.active_scene(), kSecond);
    EXPECT_EQ(world.FindByName("leaver"), nullptr);
    EXPECT_EQ(world.running_sequences(), 0u);
  }
}

TEST(SceneLoadsTest, TheLastRequestOfAFrameWins) {
  World world;
  std::vector<std::string> built;
  for (int n : {1, 2, 3})
    world.RegisterScene(n, "s" + std::to_string(n),
                        [&built, n](World&) { built.push_back("s" + std::to_string(n)); });
  // Outside a step the load does not wait for a frame's end: "s1" is expected in the list although
  // later requests follow.
  world.LoadScene(1);
  class Asker : public engine::Behaviour {
   public:
    void OnFrame() override {
      world().LoadScene(2);
      world().LoadScene(3);
    }
  };
  Object* asker = world.CreateObject("asker");
  world.MarkPersistent(asker);
  asker->Add<Asker>();
  world.Step(kFrame);
  EXPECT_THAT(built, ElementsAre("s1", "s3"));
  EXPECT_EQ(world.active_scene(), 3);
}

}  // namespace
