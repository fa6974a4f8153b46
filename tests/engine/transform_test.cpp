// Placement in the scene graph: parents, turning to a point, moving and
// turning along the own axes, and the Euler angle convention.

#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/world.h"

namespace {

using engine::Euler;
using engine::EulerAngles;
using engine::Object;
using engine::Space;
using engine::World;

void ExpectNear(glm::vec3 got, glm::vec3 want, float tolerance = 1e-4f) {
  for (int a = 0; a < 3; ++a) EXPECT_NEAR(got[a], want[a], tolerance) << "axis " << a;
}

// The same turn, whichever sign the quaternion has.
void ExpectSameTurn(glm::quat got, glm::quat want) {
  EXPECT_NEAR(std::fabs(glm::dot(got, want)), 1.0f, 1e-5f);
}

class TransformTest : public testing::Test {
 protected:
  void SetUp() override {
    parent_ = world_.CreateObject("parent");
    parent_->SetPosition({10.0f, 0.0f, 0.0f});
    parent_->SetRotation(Euler(0.0f, 90.0f, 0.0f));
    parent_->SetLocalScale(glm::vec3(2.0f));
    child_ = world_.CreateObject("child");
    child_->SetPosition({1.0f, 2.0f, 3.0f});
    child_->SetRotation(Euler(10.0f, 20.0f, 30.0f));
  }
  World world_;
  Object* parent_ = nullptr;
  Object* child_ = nullptr;
};

TEST_F(TransformTest, SetParentKeepingTheWorldPlacement) {
  child_->SetParent(parent_, true);
  EXPECT_EQ(child_->Parent(), parent_);
  EXPECT_THAT(parent_->Children(), testing::ElementsAre(child_));
  ExpectNear(child_->Position(), {1.0f, 2.0f, 3.0f});
  ExpectSameTurn(child_->Rotation(), Euler(10.0f, 20.0f, 30.0f));
  ExpectNear(child_->LossyScale(), glm::vec3(1.0f));
  // The local placement is now relative to the turned, doubled parent: the
  // world z offset 3 lies along the parent's -x, the x offset -9 along its -z.
  ExpectNear(child_->LocalPosition(), {-1.5f, 1.0f, -4.5f});
}

TEST_F(TransformTest, SetParentKeepingTheLocalPlacement) {
  child_->SetParent(parent_, false);
  ExpectNear(child_->LocalPosition(), {1.0f, 2.0f, 3.0f});
  // The parent turns +x toward -z and +z toward +x, and doubles.
  ExpectNear(child_->Position(), {10.0f + 6.0f, 4.0f, -2.0f});
  ExpectSameTurn(child_->Rotation(), Euler(0.0f, 90.0f, 0.0f) * Euler(10.0f, 20.0f, 30.0f));

  child_->SetParent(nullptr, true);  // back to the root, where it is now
  EXPECT_EQ(child_->Parent(), nullptr);
  EXPECT_TRUE(parent_->Children().empty());
  ExpectNear(child_->Position(), {16.0f, 4.0f, -2.0f});
}

TEST_F(TransformTest, AnObjectCannotBecomeTheChildOfItsOwnDescendant) {
  child_->SetParent(parent_);
  parent_->SetParent(child_);
  EXPECT_EQ(parent_->Parent(), nullptr);
  EXPECT_EQ(child_->Parent(), parent_);
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTargetWithUpNearWorldUp) {
  struct Case {
    glm::vec3 from;
    glm::vec3 target;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 5}},   {{0, 0, 0}, {3, 0, 0}},   {{1, 2, 3}, {-4, 7, 1}},
      {{0, 0, 0}, {0, -1, 1}},  {{5, 5, 5}, {5, -20, 6}}, {{0, 0, 0}, {0, 10, 0}},
      {{0, 0, 0}, {0, -10, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.target.x << "," << c.target.y << "," << c.target.z);
    World world;
    Object* o = world.CreateObject("eye");
    o->SetPosition(c.from);
    o->LookAt(c.target);
    glm::vec3 f = glm::normalize(c.target - c.from);
    ExpectNear(o->Forward(), f);
    ExpectNear(glm::cross(o->Right(), o->Up()), o->Forward());  // a proper turn
    // The up axis is the world's up tilted just enough to stand at right
    // angles to forward; the right axis stays level.
    EXPECT_NEAR(o->Right().y, 0.0f, 1e-4f);
    EXPECT_NEAR(o->Up().y, std::sqrt(std::max(0.0f, 1.0f - f.y * f.y)), 1e-4f);
    if (std::fabs(f.y) > 0.999f) ExpectNear(o->Right(), {1, 0, 0});  // straight up or down
  }
}

TEST_F(TransformTest, TranslateAndRotateInTheOwnOrTheWorldAxes) {
  Object* o = world_.CreateObject("mover");
  o->SetRotation(Euler(0.0f, 90.0f, 0.0f));  // forward is +x
  o->Translate({0.0f, 0.0f, 1.0f});
  ExpectNear(o->Position(), {1.0f, 0.0f, 0.0f});
  o->Translate({0.0f, 0.0f, 1.0f}, Space::World);
  ExpectNear(o->Position(), {1.0f, 0.0f, 1.0f});

  o->Rotate({90.0f, 0.0f, 0.0f});  // pitch about the own right axis: looks down
  ExpectNear(o->Forward(), {0.0f, -1.0f, 0.0f});
  o->SetRotation(Euler(0.0f, 90.0f, 0.0f));
  o->Rotate({90.0f, 0.0f, 0.0f}, Space::World);  // about the world's x: forward stays +x
  ExpectNear(o->Forward(), {1.0f, 0.0f, 0.0f});
  ExpectNear(o->Up(), {0.0f, 0.0f, 1.0f});
}

TEST(EulerTest, TurnsApplyZThenXThenY) {
  glm::quat q = Euler(30.0f, 45.0f, 60.0f);
  glm::quat by_hand = engine::AngleAxis(45.0f, engine::kUp) *
                      engine::AngleAxis(30.0f, engine::kRight) *
                      engine::AngleAxis(60.0f, engine::kForward);
  ExpectSameTurn(q, by_hand);
  // A horizontal angle a faces (sin a, 0, cos a).
  for (float a : {0.0f, 30.0f, 90.0f, 200.0f, -45.0f}) {
    float r = glm::radians(a);
    ExpectNear(Euler(0.0f, a, 0.0f) * engine::kForward, {std::sin(r), 0.0f, std::cos(r)});
  }
}

TEST(EulerTest, AnglesReadBackInZeroTo360) {
  struct Case {
    glm::vec3 in;
    glm::vec3 out;
  };
  const Case cases[] = {
      {{10, 20, 30}, {10, 20, 30}}, {{-10, -20, -30}, {350, 340, 330}},
      {{0, 370, 0}, {0, 10, 0}},    {{89, 180, 5}, {89, 180, 5}},
      {{90, 30, 0}, {90, 30, 0}},   {{-90, 30, 0}, {270, 30, 0}},
      {{90, 50, 20}, {90, 30, 0}},  // looking straight down: z folds into y
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
    glm::vec3 got = EulerAngles(Euler(c.in));
    for (int a = 0; a < 3; ++a) {
      float d = std::fmod(std::fabs(got[a] - c.out[a]), 360.0f);
      EXPECT_LT(std::min(d, 360.0f - d), 0.05f) << "axis " << a << " got " << got[a];
      EXPECT_GE(got[a], 0.0f);
      EXPECT_LT(got[a], 360.0f);
    }
  }
}

}  // namespace
