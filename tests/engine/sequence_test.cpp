// Timed sequences: when their steps run, how they wait and how they end.

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/world.h"

namespace {

using engine::NextFrame;
using engine::Object;
using engine::Seconds;
using engine::Sequence;
using engine::Until;
using engine::World;
using testing::ElementsAre;
using testing::HasSubstr;

// Steps a World by hand at a fixed frame time and compares the notes that coroutines leave in a
// log, each stamped with its frame number. A Timed method makes a Sequence, StartSequence runs it
// to its first wait, and later calls of Step resume it. The frame count is -1 until the first
// step; the fixture takes that step in SetUp, so its own world starts at frame 0, while tests that
// build another World may see -1.
constexpr float kFrame = 1.0f / 60.0f;

// Notes "<step>@<frame>" for each step of its sequences.
class Timed : public engine::Behaviour {
 public:
  explicit Timed(std::vector<std::string>& log) : log(log) {}
  std::vector<std::string>& log;

  Sequence WaitSeconds(float seconds) {
    Note("begin");
    co_await Seconds{seconds};
    Note("end");
  }
  Sequence WaitFrame() {
    Note("begin");
    co_await NextFrame{};
    Note("end");
  }
  // Taken by pointer so that a test can change the flag while the sequence waits; the flag must
  // outlive the wait.
  Sequence WaitUntil(const bool* flag) {
    Note("begin");
    co_await Until{[flag] { return *flag; }};
    Note("end");
  }
  // The name is taken by value so that the coroutine keeps its own copy. A reference to the
  // temporary made from "tick" would dangle after the first wait.
  Sequence Tick(std::string name) {
    for (;;) {
      Note(name);
      co_await NextFrame{};
    }
  }
  Sequence Fail() {
    // Waiting first makes the exception come out during a later Step instead of inside
    // StartSequence.
    co_await NextFrame{};
    throw std::runtime_error("gear slipped");
  }

 private:
  void Note(const std::string& step) {
    log.push_back(step + "@" + std::to_string(world().frame_count()));
  }
};

class SequenceTest : public testing::Test {
 protected:
  void SetUp() override {
    timed_ = world_.CreateObject("timed")->Add<Timed>(log_);
    world_.Step(kFrame);  // frame 0, time 0
  }
  void StepTo(long long frame) {
    while (world_.frame_count() < frame) world_.Step(kFrame);
  }
  World world_;
  std::vector<std::string> log_;
  Timed* timed_ = nullptr;
};

TEST_F(SequenceTest, TheFirstStepRunsInsideStartSequence) {
  timed_->StartSequence(timed_->WaitSeconds(1.0f));
  EXPECT_THAT(log_, ElementsAre("begin@0"));
  EXPECT_EQ(world_.running_sequences(), 1u);
}

TEST_F(SequenceTest, WaitsResumeAtTheirFrame) {
  struct Case {
    const char* name;
    long long start_frame;
    std::function<Sequence(Timed&)> make;
    long long end_frame;
  };
  // At 60 frames a second, one second from frame 10 ends at 10 + 60 = 70. A wait of zero seconds
  // still gives up the current frame, so 5 becomes 6.
  const Case cases[] = {
      {"one second from frame 0", 0, [](Timed& t) { return t.WaitSeconds(1.0f); }, 60},
      {"one second from frame 10", 10, [](Timed& t) { return t.WaitSeconds(1.0f); }, 70},
      {"half a second", 0, [](Timed& t) { return t.WaitSeconds(0.5f); }, 30},
      {"no seconds waits a frame", 5, [](Timed& t) { return t.WaitSeconds(0.0f); }, 6},
      {"next frame", 5, [](Timed& t) { return t.WaitFrame(); }, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    std::vector<std::string> log;
    Timed* timed = world.CreateObject("t")->Add<Timed>(log);
    do world.Step(kFrame);
    while (world.frame_count() < c.start_frame);
    timed->StartSequence(c.make(*timed));
    while (world.frame_count() < c.end_frame + 5) world.Step(kFrame);
    // Five frames beyond the expected end have run by now, so a repeated note would show as an
    // extra element.
    EXPECT_THAT(log, ElementsAre("begin@" + std::to_string(c.start_frame),
                                 "end@" + std::to_string(c.end_frame)));
  }
}

TEST_F(SequenceTest, UntilIsCheckedOnceAFrameFromTheNextFrameOn) {
  bool ready = true;  // already true: still waits for the next frame
  timed_->StartSequence(timed_->WaitUntil(&ready));
  world_.Step(kFrame);
  EXPECT_THAT(log_, ElementsAre("begin@0", "end@1"));

  log_.clear();
  ready = false;
  timed_->StartSequence(timed_->WaitUntil(&ready));
  // The flag is false at the checks of frames 2 to 10 and set after frame 10 has run, so frame 11
  // is the first to see it.
  StepTo(10);
  ready = true;
  world_.Step(kFrame);
  EXPECT_THAT(log_, ElementsAre("begin@1", "end@11"));
  EXPECT_EQ(world_.running_sequences(), 0u);
}

TEST_F(SequenceTest, ASequenceEndsWithItsObject) {
  struct Case {
    const char* name;
    std::function<void(World&, Object*)> end;
    std::vector<std::string> ticks;
    bool reactivate;  // afterwards: which does not bring the sequence back
  };
  const Case cases[] = {
      // A destroyed object lives until the end of its frame, and so do its
      // sequences; a deactivated one stops them at once.
      {"destroyed",
       [](World& w, Object* o) { w.Destroy(o); },
       {"tick@-1", "tick@0", "tick@1"},
       false},
      {"deactivated", [](World&, Object* o) { o->SetActive(false); }, {"tick@-1", "tick@0"}, true},
      {"parent deactivated",
       [](World&, Object* o) { o->Parent()->SetActive(false); },
       {"tick@-1", "tick@0"},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    std::vector<std::string> log;
    Object* parent = world.CreateObject("parent");
    Object* object = world.CreateObject("t", parent);
    Timed* timed = object->Add<Timed>(log);
    // Started before any step, hence the first note at -1. The step after it gives tick@0, and
    // whether tick@1 follows depends on how the object is ended.
    timed->StartSequence(timed->Tick("tick"));
    world.Step(kFrame);
    c.end(world, object);
    world.Step(kFrame);
    EXPECT_EQ(world.running_sequences(), 0u);
    if (c.reactivate) {
      // Both are switched on because the cases switch off different ones. A revived sequence would
      // then add a tick in the last step.
      parent->SetActive(true);
      object->SetActive(true);
    }
    world.Step(kFrame);
    EXPECT_EQ(log, c.ticks);
  }
}

TEST_F(SequenceTest, StopSequenceEndsOnlyThatSequence) {
  engine::SequenceId a = timed_->StartSequence(timed_->Tick("a"));
  timed_->StartSequence(timed_->Tick("b"));
  world_.Step(kFrame);
  timed_->StopSequence(a);
  world_.Step(kFrame);
  // The stop comes between frames 1 and 2, so b alone has a note for frame 2.
  EXPECT_THAT(log_, ElementsAre("a@0", "b@0", "a@1", "b@1", "b@2"));
  EXPECT_EQ(world_.running_sequences(), 1u);
  timed_->StopAllSequences();
  world_.Step(kFrame);
  EXPECT_EQ(world_.running_sequences(), 0u);
}

TEST_F(SequenceTest, AFailingSequenceIsLoggedAndTheOthersGoOn) {
  std::vector<std::string> lines;
  world_.set_log_observer([&](const std::string& line) { lines.push_back(line); });
  timed_->StartSequence(timed_->Fail());
  timed_->StartSequence(timed_->Tick("tick"));
  world_.Step(kFrame);
  world_.Step(kFrame);
  // Exactly one line, though two steps ran: the failed sequence is not resumed again. The line
  // must name the behaviour's class and carry the exception's text.
  EXPECT_THAT(lines, ElementsAre(AllOf(HasSubstr("Timed"), HasSubstr("gear slipped"))));
  EXPECT_THAT(log_, ElementsAre("tick@0", "tick@1", "tick@2"));
  EXPECT_EQ(world_.running_sequences(), 1u);
}

TEST_F(SequenceTest, AFailingConditionEndsItsSequence) {
  std::vector<std::string> lines;
  world_.set_log_observer([&](const std::string& line) { lines.push_back(line); });
  struct Waiter : engine::Behaviour {
    Sequence Wait() {
      // The return type is spelled out because a body that only throws would be deduced as void,
      // which cannot serve as a condition. The throw happens when the World checks the condition
      // in the next Step, not when the sequence starts.
      co_await Until{[]() -> bool { throw std::runtime_error("no signal"); }};
    }
  };
  Waiter* w = world_.CreateObject("waiter")->Add<Waiter>();
  w->StartSequence(w->Wait());
  world_.Step(kFrame);
  EXPECT_THAT(lines, ElementsAre(AllOf(HasSubstr("Waiter"), HasSubstr("no signal"))));
  EXPECT_EQ(world_.running_sequences(), 0u);
}

}  // namespace
