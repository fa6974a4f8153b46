// World::Current, for static helpers without an object, with two worlds
// alive: the world whose code runs, else the latest made of those alive.

#include <memory>

#include <gtest/gtest.h>

#include "engine/world.h"

namespace {

using engine::World;

constexpr float kFrame = 1.0f / 60.0f;

// Notes which world Current() names in its moments.
class Witness : public engine::Behaviour {
 public:
  World* seen_in_create = nullptr;
  World* seen_in_frame = nullptr;
  // Steps this world's frame from inside the own frame step, once.
  World* nested = nullptr;
  World* seen_after_nested = nullptr;

  void OnCreate() override { seen_in_create = &World::Current(); }
  void OnFrame() override {
    seen_in_frame = &World::Current();
    if (!nested) return;
    World* other = std::exchange(nested, nullptr);
    other->Step(kFrame);
    seen_after_nested = &World::Current();
  }
};

TEST(CurrentWorldTest, TheWorldWhoseCodeRunsIsCurrent) {
  World first;
  World second;  // made last
  Witness* a = first.CreateObject("a")->Add<Witness>();
  Witness* b = second.CreateObject("b")->Add<Witness>();
  EXPECT_EQ(a->seen_in_create, &first);
  EXPECT_EQ(b->seen_in_create, &second);

  a->nested = &second;
  first.Step(kFrame);
  EXPECT_EQ(a->seen_in_frame, &first);
  EXPECT_EQ(b->seen_in_frame, &second);
  EXPECT_EQ(a->seen_after_nested, &first);  // restored after the nested frame
  // Outside of any frame: the latest made.
  EXPECT_EQ(&World::Current(), &second);
}

TEST(CurrentWorldTest, DestroyingOneWorldLeavesTheOtherCurrent) {
  World first;
  {
    auto second = std::make_unique<World>();
    EXPECT_EQ(&World::Current(), second.get());
  }
  ASSERT_TRUE(World::HasCurrent());
  EXPECT_EQ(&World::Current(), &first);

  auto third = std::make_unique<World>();
  World* made_last = third.get();
  World fourth;
  third.reset();  // an earlier world goes: the latest stays current
  EXPECT_EQ(&World::Current(), &fourth);
  EXPECT_NE(&World::Current(), made_last);
}

}  // namespace
