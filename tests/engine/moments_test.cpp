// The moments of behaviours, removal at the end of a frame, scene loads, and
// what happens when a moment throws.

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/world.h"

namespace {

using engine::Behaviour;
using engine::Object;
using engine::World;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using Log = std::vector<std::string>;

constexpr float kFrame = 1.0f / 60.0f;

// Appends "object:moment" to a log for every moment it sees; `hook` runs
// after each entry so that a test can act from inside a moment.
class Recorder : public Behaviour {
 public:
  // The log is kept by reference, so it must outlive every moment this behaviour sees.
  explicit Recorder(Log& log) : log_(log) {}
  std::function<void(const std::string& moment)> hook;

  void OnCreate() override { Note("OnCreate"); }
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnSceneStart() override { Note("OnSceneStart"); }
  void OnFrame() override { Note("OnFrame"); }
  void OnGui() override { Note("OnGui"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const std::string& moment) {
    // The entry is written before the hook runs, so whatever the hook sets off is logged after the
    // moment that caused it.
    log_.push_back(object()->name() + ":" + moment);
    if (hook) hook(moment);
  }
  Log& log_;
};

// Keeps only the entries that are not per-frame, to read lifecycles easily.
Log WithoutFrames(const Log& log) {
  Log out;
  // The colon in the search text ties the match to the moment, so an object whose name merely
  // contains "OnFrame" is not dropped.
  for (const std::string& entry : log)
    if (entry.find(":OnFrame") == std::string::npos && entry.find(":OnGui") == std::string::npos)
      out.push_back(entry);
  return out;
}

class MomentsTest : public testing::Test {
 protected:
  Recorder* Make(const std::string& name, Object* parent = nullptr) {
    return world_.CreateObject(name, parent)->Add<Recorder>(log_);
  }
  World world_;
  Log log_;
};

TEST_F(MomentsTest, AnObjectMadeOutsideASceneRunsEveryMomentInOrder) {
  Recorder* a = Make("a");
  // Creation and enabling happen inside Add.
  EXPECT_THAT(log_, ElementsAre("a:OnCreate", "a:OnEnable"));
  log_.clear();

  // The scene start waits for this step, although creation and enabling were already done when Add
  // returned.
  world_.Step(kFrame);
  EXPECT_THAT(log_, ElementsAre("a:OnSceneStart", "a:OnFrame", "a:OnGui"));
  log_.clear();

  // Called between two frames, this only marks the object. Its disabling and removal follow at the
  // end of the next step.
  world_.Destroy(a->object());
  world_.Step(kFrame);
  // The destroyed object still runs the frame in which it was destroyed.
  EXPECT_THAT(log_, ElementsAre("a:OnFrame", "a:OnGui", "a:OnDisable", "a:OnDestroy"));
  EXPECT_TRUE(world_.objects().empty());
}

TEST_F(MomentsTest, ASceneCreatesItsObjectsAfterTheWholeBatchIsBuilt) {
  world_.RegisterScene(3, "batch", [this](World& w) {
    w.CreateObject("a")->Add<Recorder>(log_);
    w.CreateObject("b")->Add<Recorder>(log_);
    // Logged as the last act of the builder. That it comes before the first OnCreate shows that a
    // behaviour can find the whole batch when it is created.
    log_.push_back("built");
  });
  world_.LoadScene(3);
  world_.Step(kFrame);
  // After the creation of each object with its enabling, every later moment goes through all
  // objects before the next moment begins.
  EXPECT_THAT(log_, ElementsAre("built", "a:OnCreate", "a:OnEnable", "b:OnCreate", "b:OnEnable",
                                "a:OnSceneStart", "b:OnSceneStart", "a:OnFrame", "b:OnFrame",
                                "a:OnGui", "b:OnGui"));
}

TEST_F(MomentsTest, ACopyIsCreatedAfterItsTemplateIsBuiltAndPlaced) {
  // Starts at a value that differs from the expected position, so a hook that never ran would fail
  // the test.
  glm::vec3 seen_at(-1.0f);
  engine::Resources::RegisterTemplate("EngineTest/moments_pair", [&](World& w) {
    Object* root = w.CreateObject("root");
    Recorder* r = root->Add<Recorder>(log_);
    // The hook runs after the builder has returned, so the local `root` is captured by value.
    // `seen_at` belongs to the test and can be captured by reference.
    r->hook = [&seen_at, root](const std::string& m) {
      if (m == "OnCreate") seen_at = root->Position();
    };
    w.CreateObject("child", root)->Add<Recorder>(log_);
    log_.push_back("built");
    return root;
  });
  // No step follows: Copy itself runs OnCreate and OnEnable, and sets the position before them.
  world_.Copy("EngineTest/moments_pair", glm::vec3(1.0f, 2.0f, 3.0f));
  EXPECT_THAT(log_, ElementsAre("built", "root:OnCreate", "root:OnEnable", "child:OnCreate",
                                "child:OnEnable"));
  EXPECT_EQ(seen_at, glm::vec3(1.0f, 2.0f, 3.0f));
}

TEST_F(MomentsTest, AnObjectMadeDuringAFrameStartsBeforeItsFirstFrameStep) {
  Recorder* a = Make("a");
  world_.Step(kFrame);
  log_.clear();
  // Limits the hook to one object. Without it the second step would make another "late" and spoil
  // the expected log.
  bool made = false;
  a->hook = [&](const std::string& m) {
    if (m == "OnFrame" && !made) {
      made = true;
      Make("late");
    }
  };
  world_.Step(kFrame);
  // The new object is created and enabled on the spot, but it gets neither OnFrame nor OnGui in
  // the frame that made it.
  EXPECT_THAT(log_, ElementsAre("a:OnFrame", "late:OnCreate", "late:OnEnable", "a:OnGui"));
  log_.clear();
  world_.Step(kFrame);
  EXPECT_THAT(
      log_, ElementsAre("late:OnSceneStart", "a:OnFrame", "late:OnFrame", "a:OnGui", "late:OnGui"));
}

TEST_F(MomentsTest, AnInactiveObjectWaitsForItsFirstActivation) {
  Object* parent = world_.CreateObject("parent");
  // The parent is inactive before the child gets its behaviour, so even OnCreate is held back.
  parent->SetActive(false);
  Make("child", parent);
  world_.Step(kFrame);
  EXPECT_TRUE(log_.empty());

  // Activation delivers the held moments at once, without a step.
  parent->SetActive(true);
  EXPECT_THAT(log_, ElementsAre("child:OnCreate", "child:OnEnable"));
  world_.Step(kFrame);
  parent->SetActive(false);
  world_.Step(kFrame);
  // A second activation brings OnEnable again, but neither OnCreate nor OnSceneStart.
  parent->SetActive(true);
  world_.Step(kFrame);
  // The scene start runs once; deactivation disables without destroying.
  EXPECT_THAT(WithoutFrames(log_),
              ElementsAre("child:OnCreate", "child:OnEnable", "child:OnSceneStart",
                          "child:OnDisable", "child:OnEnable"));
  // No frame steps while inactive: frames 1 and 3 only.
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "child:OnFrame"), 2);
}

TEST_F(MomentsTest, ADisabledBehaviourSkipsFramesAndStartsWhenEnabled) {
  Object* o = world_.CreateObject("o");
  // On an active object Add would run OnEnable straight away. Being inactive leaves time to
  // disable the behaviour first.
  o->SetActive(false);
  Recorder* r = o->Add<Recorder>(log_);
  r->set_enabled(false);
  // OnCreate needs only an active object. OnEnable, the scene start and the frame moments also
  // wait for the behaviour to be enabled.
  o->SetActive(true);
  world_.Step(kFrame);
  EXPECT_THAT(log_, ElementsAre("o:OnCreate"));
  r->set_enabled(true);
  world_.Step(kFrame);
  r->set_enabled(false);
  world_.Step(kFrame);
  EXPECT_THAT(log_, ElementsAre("o:OnCreate", "o:OnEnable", "o:OnSceneStart", "o:OnFrame",
                                "o:OnGui", "o:OnDisable"));
}

// ------------------------------------------------------------ destruction

TEST_F(MomentsTest, AnObjectDestroyedMidFrameLivesUntilTheFrameEnds) {
  // Made first, so its OnFrame runs before the victim's, and the victim still has its own to come
  // when it is destroyed.
  Recorder* killer = Make("killer");
  Recorder* victim = Make("victim");
  Make("child", victim->object());
  world_.Step(kFrame);
  log_.clear();
  bool seen_during_frame = false;
  killer->hook = [&](const std::string& m) {
    if (m != "OnFrame") return;
    world_.Destroy(victim->object());
    // Looks straight after the Destroy call, where the object must still be found by name.
    seen_during_frame = world_.FindByName("victim") == victim->object();
  };
  world_.Step(kFrame);
  EXPECT_TRUE(seen_during_frame);
  // The child goes with its parent although only the parent was named. Each object is disabled and
  // destroyed before the next one's turn, parent first.
  EXPECT_THAT(log_, ElementsAre("killer:OnFrame", "victim:OnFrame", "child:OnFrame", "killer:OnGui",
                                "victim:OnGui", "child:OnGui", "victim:OnDisable",
                                "victim:OnDestroy", "child:OnDisable", "child:OnDestroy"));
  EXPECT_EQ(world_.FindByName("victim"), nullptr);
  EXPECT_EQ(world_.FindByName("child"), nullptr);
  EXPECT_EQ(world_.objects().size(), 1u);
}

TEST_F(MomentsTest, ARemovedBehaviourRunsNothingAfterItsFrame) {
  Recorder* r = Make("o");
  world_.Step(kFrame);
  log_.clear();
  // Given a behaviour, Destroy removes just that and leaves the object in the world with no
  // components. `r` must not be used after the next step.
  world_.Destroy(r);
  world_.Step(kFrame);
  world_.Step(kFrame);
  EXPECT_THAT(log_, ElementsAre("o:OnFrame", "o:OnGui", "o:OnDisable", "o:OnDestroy"));
  ASSERT_NE(world_.FindByName("o"), nullptr);
  EXPECT_TRUE(world_.FindByName("o")->components().empty());
}

TEST_F(MomentsTest, DestroyAfterRemovesTheObjectAtTheDueFrame) {
  Object* o = world_.CreateObject("timed");
  world_.DestroyAfter(o, 0.5f);  // at time 0: due at frame 30 of 60 a second
  // These steps are frames 0 to 29, the last at 29/60, about 0.483 seconds, which is short of the
  // 0.5 asked for. The step after the loop is frame 30, at 0.5.
  for (int frame = 0; frame < 30; ++frame) world_.Step(kFrame);
  EXPECT_NE(world_.FindByName("timed"), nullptr);
  world_.Step(kFrame);
  // 31 steps have run, yet the count is 30, because the first frame is number 0.
  EXPECT_EQ(world_.frame_count(), 30);
  EXPECT_EQ(world_.FindByName("timed"), nullptr);
}

// ------------------------------------------------------------ scenes

TEST_F(MomentsTest, LoadingASceneKeepsOnlyPersistentObjects) {
  world_.RegisterScene(1, "first", [this](World& w) {
    Object* keep = w.CreateObject("keep");
    keep->Add<Recorder>(log_);
    w.MarkPersistent(keep);
    Object* old = w.CreateObject("old");
    old->Add<Recorder>(log_);
    w.CreateObject("old_child", old)->Add<Recorder>(log_);
  });
  world_.RegisterScene(2, "second",
                       [this](World& w) { w.CreateObject("new")->Add<Recorder>(log_); });
  EXPECT_EQ(world_.active_scene(), -1);
  world_.LoadScene(1);
  world_.Step(kFrame);
  // Drops the entries of the first scene, so that the log below shows the second load alone.
  log_.clear();

  // Outside a step the load is complete when the call returns: the old objects are gone, and the
  // new one is created and enabled but not started.
  world_.LoadScene(2);
  EXPECT_EQ(world_.active_scene(), 2);
  EXPECT_THAT(log_, ElementsAre("old:OnDisable", "old:OnDestroy", "old_child:OnDisable",
                                "old_child:OnDestroy", "new:OnCreate", "new:OnEnable"));
  std::vector<std::string> names;
  for (const auto& o : world_.objects()) names.push_back(o->name());
  // The persistent object keeps its place at the front, and the log above has no entry for it: a
  // load runs none of its moments.
  EXPECT_THAT(names, ElementsAre("keep", "new"));
  EXPECT_EQ(world_.SceneName(2), "second");
  EXPECT_EQ(world_.SceneNumber("first"), 1);
  EXPECT_EQ(world_.SceneNumber("none"), std::nullopt);
}

TEST_F(MomentsTest, AnUnknownSceneIsLoggedAndChangesNothing) {
  Log lines;
  world_.set_log_observer([&](const std::string& line) { lines.push_back(line); });
  // Belongs to no scene and is not persistent, so a load that cleared the world before looking up
  // the number would lose it.
  world_.CreateObject("stays");
  world_.LoadScene(42);
  EXPECT_THAT(lines, ElementsAre(HasSubstr("42")));
  EXPECT_EQ(world_.active_scene(), -1);
  EXPECT_EQ(world_.objects().size(), 1u);
}

TEST_F(MomentsTest, ASceneLoadedFromAFrameStepKeepsTheOtherBehavioursRunning) {
  world_.RegisterScene(1, "crowd", [this](World& w) {
    for (const char* name : {"c1", "c2", "c3", "c4"}) w.CreateObject(name)->Add<Recorder>(log_);
  });
  world_.RegisterScene(2, "small", [this](World& w) { w.CreateObject("s")->Add<Recorder>(log_); });
  Recorder* loader = Make("loader");
  world_.MarkPersistent(loader->object());
  world_.LoadScene(1);
  // Four objects between the loader and this one vanish during the frame. A walk over the
  // behaviours that lost its place could skip this one or run it twice.
  Recorder* keeper = Make("keeper");  // after the crowd
  world_.MarkPersistent(keeper->object());
  world_.Step(kFrame);
  // The loader is persistent and keeps its hook, so without this flag the next frame would load
  // the scene again.
  bool loaded = false;
  loader->hook = [&](const std::string& m) {
    if (m == "OnFrame" && !loaded) {
      loaded = true;
      world_.LoadScene(2);
    }
  };
  log_.clear();
  world_.Step(kFrame);
  // The persistent keeper has its one frame step; the new scene's object
  // starts in the next frame.
  EXPECT_THAT(
      WithoutFrames(log_),
      ElementsAre("c1:OnDisable", "c1:OnDestroy", "c2:OnDisable", "c2:OnDestroy", "c3:OnDisable",
                  "c3:OnDestroy", "c4:OnDisable", "c4:OnDestroy", "s:OnCreate", "s:OnEnable"));
  // Exactly one: the keeper is neither passed over nor run twice when the objects before it go.
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "keeper:OnFrame"), 1);
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "keeper:OnGui"), 1);
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "s:OnFrame"), 0);
  log_.clear();
  world_.Step(kFrame);
  // The new object's scene start comes ahead of all frame steps, and the two persistent objects do
  // not start a second time.
  EXPECT_THAT(log_, ElementsAre("s:OnSceneStart", "loader:OnFrame", "keeper:OnFrame", "s:OnFrame",
                                "loader:OnGui", "keeper:OnGui", "s:OnGui"));
}

TEST_F(MomentsTest, ASceneLoadedFromASceneStartComesAfterTheWholeFrame) {
  world_.RegisterScene(2, "next", [this](World& w) { w.CreateObject("n")->Add<Recorder>(log_); });
  world_.RegisterScene(1, "boot", [&](World& w) {
    Object* root = w.CreateObject("boot");
    w.MarkPersistent(root);
    // `w` refers to the fixture's world, which is still there when the hook runs, long after the
    // builder has returned. The scene start comes once, so the hook needs no flag.
    root->Add<Recorder>(log_)->hook = [&w](const std::string& m) {
      if (m == "OnSceneStart") w.LoadScene(2);
    };
    Object* keeper = w.CreateObject("keeper");
    w.MarkPersistent(keeper);
    keeper->Add<Recorder>(log_);
    // Not persistent, so its OnDisable marks the moment of the change. It comes after all three
    // scene starts.
    w.CreateObject("boot_only")->Add<Recorder>(log_);
  });
  world_.LoadScene(1);
  world_.Step(kFrame);
  // The boot scene ran its whole first frame; the next scene was built at
  // its end and starts in the frame after.
  EXPECT_EQ(world_.active_scene(), 2);
  EXPECT_THAT(WithoutFrames(log_),
              ElementsAre("boot:OnCreate", "boot:OnEnable", "keeper:OnCreate", "keeper:OnEnable",
                          "boot_only:OnCreate", "boot_only:OnEnable", "boot:OnSceneStart",
                          "keeper:OnSceneStart", "boot_only:OnSceneStart", "boot_only:OnDisable",
                          "boot_only:OnDestroy", "n:OnCreate", "n:OnEnable"));
  world_.Step(kFrame);
  for (const char* start : {"boot:OnSceneStart", "keeper:OnSceneStart", "n:OnSceneStart"})
    EXPECT_EQ(std::count(log_.begin(), log_.end(), start), 1) << start;
  // One frame step shows that the boot scene finished its frame before it was cleared. The
  // persistent keeper has two, one for each step.
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "boot_only:OnFrame"), 1);
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "keeper:OnFrame"), 2);
}

// ------------------------------------------------------------ failures

// Throws from the one moment it is told to.
class Faulty : public Behaviour {
 public:
  explicit Faulty(std::string moment) : moment_(std::move(moment)) {}
  void OnCreate() override { Fail("OnCreate"); }
  void OnEnable() override { Fail("OnEnable"); }
  void OnDisable() override { Fail("OnDisable"); }
  void OnSceneStart() override { Fail("OnSceneStart"); }
  void OnFrame() override { Fail("OnFrame"); }
  void OnGui() override { Fail("OnGui"); }
  void OnDestroy() override { Fail("OnDestroy"); }

 private:
  void Fail(const std::string& moment) {
    // The text names the moment, so the test can tell from the log line that the exception's own
    // message was kept.
    if (moment == moment_) throw std::runtime_error("broken " + moment);
  }
  std::string moment_;
};

TEST_F(MomentsTest, AMomentThatThrowsIsLoggedAndTheGameGoesOn) {
  struct Case {
    const char* moment;
    std::size_t failures;  // the faulty object lives two frames
  };
  // OnFrame and OnGui fail in the first step and again in the second, at whose end the object is
  // removed. The other moments come once in its life.
  const Case cases[] = {{"OnCreate", 1}, {"OnEnable", 1}, {"OnDisable", 1}, {"OnSceneStart", 1},
                        {"OnFrame", 2},  {"OnGui", 2},    {"OnDestroy", 1}};
  for (const auto& [moment, failures] : cases) {
    SCOPED_TRACE(moment);
    // A new world for each case, so that neither objects nor log lines carry over to the next.
    World world;
    Log lines;
    Log log;
    world.set_log_observer([&](const std::string& line) { lines.push_back(line); });
    Object* faulty = world.CreateObject("faulty");
    // For OnCreate and OnEnable the exception is raised inside this call and must not get out of
    // it, or the test would end here.
    faulty->Add<Faulty>(moment);
    world.CreateObject("after")->Add<Recorder>(log);
    world.Step(kFrame);
    world.Destroy(faulty);
    world.Step(kFrame);
    // Runs without the faulty object. Had a failing OnDisable or OnDestroy kept it alive, it would
    // still be taking part here.
    world.Step(kFrame);
    EXPECT_EQ(lines.size(), failures);
    // Each also accepts an empty list, so the count checked above is what proves that the failure
    // was logged.
    EXPECT_THAT(lines, Each(AllOf(HasSubstr("Faulty"), HasSubstr(moment),
                                  HasSubstr(std::string("broken ") + moment))));
    // The same in every case. The faulty object was made first, so its failure comes before this
    // recorder's turn and must not cost it a moment.
    EXPECT_THAT(log, ElementsAre("after:OnCreate", "after:OnEnable", "after:OnSceneStart",
                                 "after:OnFrame", "after:OnGui", "after:OnFrame", "after:OnGui",
                                 "after:OnFrame", "after:OnGui"));
  }
}

}  // namespace
