// The world's small facilities on their own: timed removals and the scene
// list with its load requests.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/world.h"

namespace {

using engine::Object;
using engine::SceneLoading;
using engine::TimedDestruction;
using engine::World;
using testing::ElementsAre;

constexpr float kFrame = 1.0f / 60.0f;

TEST(TimedDestructionTest, HandsOutWhatIsDueInTheOrderItWasAddedOnce) {
  World world;
  Object* a = world.CreateObject("a");
  Object* b = world.CreateObject("b");
  Object* c = world.CreateObject("c");
  TimedDestruction timed;
  timed.Add(b, 0.5);
  timed.Add(nullptr, 0.1);  // nothing to remove
  timed.Add(a, 0.3);
  timed.Add(c, 1.0);
  EXPECT_TRUE(timed.TakeDue(0.2).empty());
  // Frame times add up with rounding: a hair before the time counts.
  EXPECT_THAT(timed.TakeDue(0.5 - 1e-9), ElementsAre(b, a));
  EXPECT_TRUE(timed.TakeDue(0.6).empty());
  EXPECT_THAT(timed.TakeDue(1.0), ElementsAre(c));
  EXPECT_TRUE(timed.empty());
}

TEST(TimedDestructionTest, AnObjectRemovedBeforeItsTimeLeavesNoEntryBehind) {
  World world;
  Object* early = world.CreateObject("early");
  Object* parent = world.CreateObject("parent");
  Object* child = world.CreateObject("child", parent);
  world.DestroyAfter(early, 0.1f);
  world.DestroyAfter(child, 0.1f);
  world.Destroy(early);
  world.Destroy(parent);  // the child goes with it
  world.Step(kFrame);
  ASSERT_TRUE(world.objects().empty());
  // Were the entries kept, these frames would reach freed objects.
  for (int i = 0; i < 12; ++i) world.Step(kFrame);
  EXPECT_TRUE(world.objects().empty());
}

TEST(SceneLoadingTest, RegistersByNumberAndKeepsTheLastRequest) {
  SceneLoading scenes;
  scenes.Register(1, "menu", nullptr);
  scenes.Register(2, "room", nullptr);
  scenes.Register(1, "title", nullptr);  // replaces the first
  ASSERT_NE(scenes.Find(1), nullptr);
  EXPECT_EQ(scenes.Find(1)->name, "title");
  EXPECT_EQ(scenes.Find(3), nullptr);
  EXPECT_EQ(scenes.Name(2), "room");
  EXPECT_EQ(scenes.Name(7), "7");
  EXPECT_EQ(scenes.Number("title"), 1);
  EXPECT_EQ(scenes.Number("menu"), std::nullopt);

  EXPECT_EQ(scenes.TakeRequest(), std::nullopt);
  scenes.Request(2);
  scenes.Request(1);
  EXPECT_EQ(scenes.TakeRequest(), 1);
  EXPECT_EQ(scenes.TakeRequest(), std::nullopt);
}

}  // namespace
