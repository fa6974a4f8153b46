// Ray casts against sphere and box colliders.

#include <string>

#include <gtest/gtest.h>

#include "engine/world.h"

namespace {

using engine::BoxCollider;
using engine::Object;
using engine::SphereCollider;
using engine::World;

class RaycastTest : public testing::Test {
 protected:
  // Made far first, so that the nearest hit does not win by creation order.
  void SetUp() override {
    far_ = world_.CreateObject("far");
    far_->SetPosition({0.0f, 0.0f, 20.0f});
    far_box_ = far_->Add<BoxCollider>();
    far_box_->size = glm::vec3(4.0f);
    near_ = world_.CreateObject("near");
    near_->SetPosition({0.0f, 0.0f, 10.0f});
    near_sphere_ = near_->Add<SphereCollider>();
    near_sphere_->radius = 1.0f;
  }
  std::optional<engine::RaycastHit> Forward(float max_distance = 100.0f) {
    return world_.Raycast(glm::vec3(0.0f), {0.0f, 0.0f, 2.0f}, max_distance);
  }
  World world_;
  Object* far_ = nullptr;
  Object* near_ = nullptr;
  BoxCollider* far_box_ = nullptr;
  SphereCollider* near_sphere_ = nullptr;
};

TEST_F(RaycastTest, TheFirstColliderOnTheRayIsHit) {
  auto hit = Forward();
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, near_);
  EXPECT_EQ(hit->collider, near_sphere_);
  EXPECT_NEAR(hit->distance, 9.0f, 1e-4f);
  EXPECT_NEAR(hit->point.z, 9.0f, 1e-4f);
  EXPECT_FALSE(world_.Raycast(glm::vec3(0.0f), {0.0f, 1.0f, 0.0f}, 100.0f));  // nothing above
  EXPECT_FALSE(world_.Raycast(glm::vec3(0.0f), glm::vec3(0.0f), 100.0f));     // no direction
}

TEST_F(RaycastTest, TheMaximumLengthCutsTheRay) {
  EXPECT_FALSE(Forward(8.9f));
  EXPECT_TRUE(Forward(9.1f));
}

TEST_F(RaycastTest, DisabledCollidersAndInactiveObjectsAreNotHit) {
  near_sphere_->enabled = false;
  auto hit = Forward();
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, far_);
  EXPECT_NEAR(hit->distance, 18.0f, 1e-4f);

  near_sphere_->enabled = true;
  Object* holder = world_.CreateObject("holder");
  near_->SetParent(holder);
  holder->SetActive(false);
  hit = Forward();
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, far_);
}

TEST_F(RaycastTest, ABoxFollowsItsObjectsTurnAndScale) {
  near_sphere_->enabled = false;
  far_->SetRotation(engine::Euler(0.0f, 45.0f, 0.0f));
  far_->SetLocalScale(glm::vec3(0.5f));  // a box of side 2, turned: its corner faces the ray
  auto hit = Forward();
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 20.0f - std::sqrt(2.0f), 1e-3f);
  // A ray that starts inside a collider does not see it.
  EXPECT_FALSE(world_.Raycast({0.0f, 0.0f, 20.0f}, {0.0f, 0.0f, 1.0f}, 100.0f));
}

// A ray that starts inside a collider, of either kind, passes out of it and
// goes on to what lies beyond.
TEST_F(RaycastTest, ARayFromInsideAColliderDoesNotHitIt) {
  struct Case {
    const char* start_in;
    glm::vec3 origin, direction;
    const char* hit;  // nullptr: nothing
    float distance;
  };
  const Case cases[] = {
      {"sphere", {0.0f, 0.0f, 10.0f}, {0.0f, 0.0f, 1.0f}, "far", 8.0f},
      {"sphere", {0.0f, 0.0f, 9.1f}, {0.0f, 0.0f, 1.0f}, "far", 8.9f},
      {"sphere", {0.0f, 0.0f, 10.9f}, {0.0f, 0.0f, -1.0f}, nullptr, 0.0f},
      {"sphere", {0.5f, 0.5f, 10.0f}, {1.0f, 0.0f, 0.0f}, nullptr, 0.0f},
      {"box", {0.0f, 0.0f, 20.0f}, {0.0f, 0.0f, -1.0f}, "near", 9.0f},
      {"box", {0.0f, 0.0f, 18.1f}, {0.0f, 0.0f, 1.0f}, nullptr, 0.0f},
      {"box", {0.0f, 0.0f, 21.9f}, {0.0f, 0.0f, -1.0f}, "near", 10.9f},
      {"box", {1.9f, -1.9f, 20.0f}, {0.0f, 1.0f, 0.0f}, nullptr, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("from inside the ") + c.start_in + " at z " +
                 std::to_string(c.origin.z));
    auto hit = world_.Raycast(c.origin, c.direction, 100.0f);
    if (!c.hit) {
      EXPECT_FALSE(hit) << "hit " << hit->object->name() << " at " << hit->distance;
      continue;
    }
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), c.hit);
    EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
  }
}

}  // namespace
