// Finding objects by tag and name, and by-name messages.

#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/world.h"

namespace {

using engine::Behaviour;
using engine::MessageTable;
using engine::Object;
using engine::World;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(FindTest, TagsSeeOnlyActiveObjectsInCreationOrder) {
  World world;
  Object* a = world.CreateObject("a");
  Object* hidden = world.CreateObject("hidden");
  Object* parent = world.CreateObject("parent");
  Object* under_inactive = world.CreateObject("under_inactive", parent);
  Object* b = world.CreateObject("b");
  Object* untagged = world.CreateObject("untagged");
  // The parent and the untagged object are left out, so the parent cannot turn up in the results
  // when it becomes active later.
  for (Object* o : {a, hidden, under_inactive, b}) o->set_tag("ViewPoint");
  hidden->SetActive(false);
  // The object under this parent is still active itself. It drops out of the search because an
  // ancestor is not.
  parent->SetActive(false);

  EXPECT_THAT(world.FindAllWithTag("ViewPoint"), ElementsAre(a, b));
  EXPECT_EQ(world.FindWithTag("ViewPoint"), a);
  EXPECT_EQ(world.FindWithTag("Player"), nullptr);
  EXPECT_EQ(untagged->tag(), "Untagged");

  // No Step runs between these changes and the searches, so a search has to see the new activity
  // at once.
  a->SetActive(false);
  EXPECT_EQ(world.FindWithTag("ViewPoint"), b);
  // The object found again comes before b because it was created earlier. When it became active
  // does not matter.
  parent->SetActive(true);
  EXPECT_THAT(world.FindAllWithTag("ViewPoint"), ElementsAre(under_inactive, b));
}

TEST(FindTest, ByNameTheFirstActiveObjectOfThatName) {
  World world;
  Object* first = world.CreateObject("twin");
  Object* second = world.CreateObject("twin");
  // Both objects carry the name, so creation order decides, and the second is found once the first
  // is inactive.
  EXPECT_EQ(world.FindByName("twin"), first);
  first->SetActive(false);
  EXPECT_EQ(world.FindByName("twin"), second);
  EXPECT_EQ(world.FindByName("nobody"), nullptr);
}

// Handles messages with each kind of argument and notes what it got.
class Receiver : public Behaviour {
 public:
  std::vector<std::string> got;

  void Poke() { got.push_back("Poke"); }
  void SetCount(int n) { got.push_back("SetCount " + std::to_string(n)); }
  // std::to_string writes six decimals, so 0.5f is noted as "SetSpeed 0.500000".
  void SetSpeed(float s) { got.push_back("SetSpeed " + std::to_string(s)); }
  void Rename(std::string name) { got.push_back("Rename " + name); }
  // Notes nothing before it throws, so a failed call leaves its trace in the log lines and not in
  // `got`.
  void Break() { throw std::runtime_error("receiver jammed"); }

  const MessageTable* Messages() const override {
    // Built at the first call and shared by all Receivers. The entries hold member pointers and no
    // object, and the static lifetime keeps the returned pointer valid.
    static const MessageTable table = {
        {"Poke", engine::Handler(&Receiver::Poke)},
        {"SetCount", engine::Handler(&Receiver::SetCount)},
        {"SetSpeed", engine::Handler(&Receiver::SetSpeed)},
        {"Rename", engine::Handler(&Receiver::Rename)},
        {"Break", engine::Handler(&Receiver::Break)},
    };
    return &table;
  }
};

class MessageTest : public testing::Test {
 protected:
  void SetUp() override {
    // Collects what the world logs, so that a test can also check that nothing was logged.
    world_.set_log_observer([this](const std::string& line) { lines_.push_back(line); });
  }
  World world_;
  std::vector<std::string> lines_;
};

TEST_F(MessageTest, AHandledMessageCallsTheOperationWithItsArgument) {
  Object* o = world_.CreateObject("target");
  Receiver* r = o->Add<Receiver>();
  o->SendMessage("Poke");
  o->SendMessage("SetCount", 7);
  o->SendMessage("SetSpeed", 0.5f);
  o->SendMessage("Rename", std::string("window 3"));
  EXPECT_THAT(r->got, ElementsAre("Poke", "SetCount 7", "SetSpeed 0.500000", "Rename window 3"));
  EXPECT_TRUE(lines_.empty());
}

TEST_F(MessageTest, EveryBehaviourOfTheObjectThatHandlesItIsCalled) {
  Object* o = world_.CreateObject("target");
  Receiver* first = o->Add<Receiver>();
  // Sits between the two receivers to show that a behaviour without a handler does not stop the
  // message on its way to the next.
  o->Add<Behaviour>();  // handles nothing
  Receiver* second = o->Add<Receiver>();
  o->SendMessage("Poke");
  EXPECT_THAT(first->got, ElementsAre("Poke"));
  EXPECT_THAT(second->got, ElementsAre("Poke"));
}

TEST_F(MessageTest, AMessageNobodyHandlesWritesOneLineAndChangesNothing) {
  Object* o = world_.CreateObject("target");
  Receiver* r = o->Add<Receiver>();
  // The Receiver has a table but no entry of this name. The argument makes no difference: the one
  // line names the message and the object.
  o->SendMessage("Unknown", 3);
  EXPECT_TRUE(r->got.empty());
  EXPECT_THAT(lines_, ElementsAre(AllOf(HasSubstr("Unknown"), HasSubstr("target"))));
  lines_.clear();
  o->BroadcastMessage("Unknown");
  EXPECT_THAT(lines_, ElementsAre(AllOf(HasSubstr("Unknown"), HasSubstr("target"))));
}

TEST_F(MessageTest, ABroadcastReachesEveryDescendant) {
  Object* root = world_.CreateObject("root");
  // Has no behaviour of its own, so the broadcast must pass through it to reach the grandchild.
  // That gap is no failure either, as no line is logged.
  Object* child = world_.CreateObject("child", root);
  Object* grandchild = world_.CreateObject("grandchild", child);
  Object* outside = world_.CreateObject("outside");
  Receiver* at_root = root->Add<Receiver>();
  Receiver* at_grandchild = grandchild->Add<Receiver>();
  Receiver* at_outside = outside->Add<Receiver>();
  root->BroadcastMessage("SetCount", 2);
  EXPECT_THAT(at_root->got, ElementsAre("SetCount 2"));
  EXPECT_THAT(at_grandchild->got, ElementsAre("SetCount 2"));
  EXPECT_TRUE(at_outside->got.empty());
  EXPECT_TRUE(lines_.empty());
  // Sent after the check for an empty log, since a message that its object does not handle writes
  // a line.
  child->SendMessage("Poke");  // a plain message does not go down
  EXPECT_THAT(at_grandchild->got, ElementsAre("SetCount 2"));
}

TEST_F(MessageTest, AHandlerThatThrowsIsLoggedAndTheOthersStillRun) {
  Object* o = world_.CreateObject("target");
  o->Add<Receiver>();
  Receiver* second = o->Add<Receiver>();
  struct Breaker : Behaviour {
    const MessageTable* Messages() const override {
      // The entry is a plain lambda that takes the behaviour as an argument, so a table can also
      // be filled without engine::Handler.
      static const MessageTable table = {
          {"Poke", [](Behaviour&, const engine::MessageArg&) { throw std::logic_error("bent"); }}};
      return &table;
    }
  };
  o->Add<Breaker>();
  // Both Receivers throw here, which gives two lines. The Poke that follows is noted by both and
  // then fails in the Breaker, added last, which gives the third.
  o->SendMessage("Break");
  o->SendMessage("Poke");
  EXPECT_THAT(
      lines_,
      ElementsAre(AllOf(HasSubstr("Receiver"), HasSubstr("Break"), HasSubstr("receiver jammed")),
                  AllOf(HasSubstr("Receiver"), HasSubstr("Break"), HasSubstr("receiver jammed")),
                  AllOf(HasSubstr("Breaker"), HasSubstr("Poke"), HasSubstr("bent"))));
  // Holds Poke alone, because Break threw without noting anything and the failure did not shut the
  // behaviour out of later messages.
  EXPECT_THAT(second->got, ElementsAre("Poke"));
}

}  // namespace
