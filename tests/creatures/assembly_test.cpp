/*
 * Builds creatures from chosen genomes and measures where their parts end up. Most tests pass a
 * genome to Build, which stores it and runs the generator; the parts are then found among the
 * children by template path and compared with locators or with the geometry of a ring. The first
 * two tests copy templates straight from the resources and look at their locators and meshes. The
 * log lines collected by the fixture tell whether something was missing: an empty log is expected
 * for a complete creature, and named messages for a part or locator that does not exist.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/constants.hpp>

#include "creature_fixture.h"
#include "game/creatures/DozoAnimManager.h"
#include "game/creatures/ShadowManager.h"

namespace {

using engine::Object;

using AssemblyTest = CreatureTest;

// The tolerance bounds the distance between the two points, so errors in x, y and z count
// together.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, const std::string& what) {
  EXPECT_NEAR(glm::distance(actual, expected), 0.0f, 1e-4f)
      << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

// Heading round the vertical axis from +z towards +x, which is why x goes first into atan2.
// Negative results are shifted by a full turn: (1, 0, 0) gives pi/2 and (-1, 0, 0) gives 3 pi/2,
// matching the ring tests, whose expected angles climb past pi.
float Angle(glm::vec3 offset) {
  float a = std::atan2(offset.x, offset.z);
  return a < 0.0f ? a + glm::two_pi<float>() : a;
}

TEST_F(AssemblyTest, EveryPartTemplateHasItsLocators) {
  struct Kind {
    const char* part;
    int kinds;
    std::vector<const char*> locators;
  };
  // The counts match the ranges a genome is drawn from. Locators are looked up by exact string, so
  // the spelling "righit" must be the same in the body templates.
  const Kind kinds[] = {
      {"leg", 10, {"Locator_leg"}},
      {"body",
       10,
       {"Locator_face", "Locator_arm_righit", "Locator_arm_left", "Locator_horn",
        "Locator_horn_alt"}},
      {"face", 1, {}},
      {"arm", 5, {}},
      {"horn", 10, {}},
  };
  for (const Kind& k : kinds) {
    for (int kind = 0; kind < k.kinds; ++kind) {
      const std::string path = std::string("dizuradu/") + k.part + "/" + std::to_string(kind);
      // Ends the test with the path before a kind without a template is copied and dereferenced.
      ASSERT_NE(engine::Resources::FindTemplate(path), nullptr) << path;
      Object* copy = world_.Copy(path);
      EXPECT_NE(copy->GetInChildren<engine::MeshRenderer>(), nullptr) << path;
      for (const char* name : k.locators) EXPECT_NE(copy->FindChild(name), nullptr) << path;
    }
  }
  EXPECT_NE(world_.Copy("Game/shadow")->Get<ShadowManager>(), nullptr);
  EXPECT_NE(world_.Copy("dizuradu")->Get<DozoDozoGenerator>(), nullptr);
  EXPECT_TRUE(log_.empty());
}

// Each step farther off draws no more triangles of any part (a box stays a
// box) and fewer of the creatures as a whole.
TEST_F(AssemblyTest, EveryPartIsCutMoreCoarselyAtEachStepFartherOff) {
  // Index counts summed over the parts for the near, far and farthest meshes.
  std::size_t fine = 0, far = 0, farthest = 0;
  std::vector<std::string> paths = {"dizuradu/face/0", "Game/shadow"};
  for (const char* part : {"leg", "body", "arm", "horn"})
    for (int kind = 0; kind < (std::string(part) == "arm" ? 5 : 10); ++kind)
      paths.push_back(std::string("dizuradu/") + part + "/" + std::to_string(kind));
  for (const std::string& path : paths) {
    Object* copy = world_.Copy(path);
    std::vector<const engine::MeshRenderer*> renderers;
    std::vector<const Object*> open = {copy};
    // Walks the whole hierarchy with an explicit stack, because meshes may sit on nested children.
    // The order of the visit does not matter.
    while (!open.empty()) {
      const Object* o = open.back();
      open.pop_back();
      if (const auto* r = o->Get<engine::MeshRenderer>()) renderers.push_back(r);
      open.insert(open.end(), o->Children().begin(), o->Children().end());
    }
    ASSERT_FALSE(renderers.empty()) << path;
    for (const engine::MeshRenderer* r : renderers) {
      const std::string what = path + " " + r->object()->name();
      EXPECT_GT(r->farthest_distance, r->far_distance) << what;
      // Without a farthest mesh there must be no far mesh either. Such a renderer is left out of
      // all three sums, so the ratios below compare the same parts at each distance.
      if (r->farthest_mesh == nullptr) {
        EXPECT_EQ(r->far_mesh, nullptr) << what << ": only a part left out afar has none";
        continue;
      }
      ASSERT_NE(r->far_mesh, nullptr) << what;
      EXPECT_LE(r->far_mesh->indices.size(), r->mesh->indices.size()) << what;
      EXPECT_LE(r->farthest_mesh->indices.size(), r->far_mesh->indices.size()) << what;
      fine += r->mesh->indices.size();
      far += r->far_mesh->indices.size();
      farthest += r->farthest_mesh->indices.size();
    }
  }
  // The product is taken before the integer division. With a near total of 900 the far total must
  // be below 600; with 599 there, the farthest must be below 399.
  EXPECT_LT(far, fine * 2 / 3);
  EXPECT_LT(farthest, far * 2 / 3);
}

// An odd leg kind gives a ring of leg_num legs, 1.2 from the root. Four legs are 90 degrees apart
// and stand at 45, 135, 225 and 315 degrees, so no leg points straight forward.
TEST_F(AssemblyTest, RingOfLegsStartsHalfAStepFromForward) {
  const glm::vec3 root_pos(10.0f, 3.0f, -4.0f);
  for (int n = 2; n <= 5; ++n) {
    // The leg count doubles as the creature's number, so each build uses its own slot in the
    // store.
    DozoDozoGenerator* g = Build(Genome(3, n, 0, 0, 0, 2), root_pos, n);
    std::vector<Object*> legs = CopiesOf(g->object(), "dizuradu/leg/3");
    ASSERT_EQ(legs.size(), static_cast<std::size_t>(n));
    const float step = glm::two_pi<float>() / n;
    for (int i = 0; i < n; ++i) {
      const glm::vec3 offset = legs[i]->Position() - root_pos;
      EXPECT_NEAR(glm::length(offset), 1.2f, 1e-4f);
      EXPECT_NEAR(offset.y, 0.0f, 1e-5f);
      // Relies on CopiesOf keeping the order of the children: the generator has to add the legs by
      // rising angle.
      EXPECT_NEAR(Angle(offset), step / 2 + step * i, 1e-4f) << n << " legs, leg " << i;
      ExpectNear(legs[i]->Forward(), glm::normalize(-offset), "leg faces the root");
    }
  }
  // At 45 degrees both x and z are 1.2 * 0.7071 = 0.8485, a check on the ring that does not go
  // through Angle.
  DozoDozoGenerator* four = Build(Genome(1, 4, 0, 0, 0, 2), root_pos, 9);
  ExpectNear(CopiesOf(four->object(), "dizuradu/leg/1")[0]->Position() - root_pos,
             glm::vec3(0.8485f, 0.0f, 0.8485f), "first of four legs");
}

// Leg kind 4 and horn kind 6 are even, so the counts 5 and 7 in the genome must have no effect.
TEST_F(AssemblyTest, EvenKindsBuildOneLegAndOneHornWhateverTheCounts) {
  const glm::vec3 root_pos(2.0f, 3.0f, 1.0f);
  DozoDozoGenerator* g = Build(Genome(4, 5, 2, 1, 6, 7), root_pos);
  Object* root = g->object();
  Object* leg = OnlyCopyOf(root, "dizuradu/leg/4");
  ASSERT_NE(leg, nullptr);
  ExpectNear(leg->Position(), root_pos, "single leg");
  Object* body = OnlyCopyOf(root, "dizuradu/body/2");
  ASSERT_NE(body, nullptr);
  // The body stands on the leg's locator.
  Object* probe = world_.Copy("dizuradu/leg/4");
  // The probe is a second copy of the same leg kind, left where Copy puts it, so its locator's
  // position serves as the offset to add to the root.
  ExpectNear(body->Position(), root_pos + probe->FindChild("Locator_leg")->Position(), "body");
  Object* horn = OnlyCopyOf(body, "dizuradu/horn/6");
  ASSERT_NE(horn, nullptr);
  ExpectNear(horn->Position(), body->FindChild("Locator_horn")->Position(), "single horn");
}

TEST_F(AssemblyTest, RingOfHornsCircleTheRootAtTheLocatorsRadiusAndHeight) {
  const glm::vec3 root_pos(0.0f, 3.0f, 0.0f);
  DozoDozoGenerator* g = Build(Genome(0, 2, 5, 0, 7, 5), root_pos);
  Object* body = OnlyCopyOf(g->object(), "dizuradu/body/5");
  ASSERT_NE(body, nullptr);
  // The locator's x is the radius of the ring and its y the height. Both are compared with offsets
  // from the root's position, not from the body's.
  const glm::vec3 p = body->FindChild("Locator_horn_alt")->LocalPosition();
  std::vector<Object*> horns = CopiesOf(body, "dizuradu/horn/7");
  ASSERT_EQ(horns.size(), 5u);
  const float step = glm::two_pi<float>() / 5;
  for (int i = 0; i < 5; ++i) {
    const glm::vec3 offset = horns[i]->Position() - root_pos;
    EXPECT_NEAR(offset.y, p.y, 1e-4f);
    EXPECT_NEAR(glm::length(glm::vec2(offset.x, offset.z)), p.x, 1e-4f);
    // Five horns are 72 degrees apart and stand at 36, 108, 180, 252 and 324 degrees.
    EXPECT_NEAR(Angle(offset), step / 2 + step * i, 1e-4f) << "horn " << i;
    ExpectNear(horns[i]->Forward(), glm::normalize(glm::vec3(-offset.x, 0.0f, -offset.z)),
               "horn faces the axis");
  }
}

TEST_F(AssemblyTest, FaceAndArmsSitOnTheBodysLocators) {
  DozoDozoGenerator* g = Build(Genome(2, 3, 8, 3, 0, 4), glm::vec3(1.0f, 3.0f, 1.0f));
  Object* body = OnlyCopyOf(g->object(), "dizuradu/body/8");
  ASSERT_NE(body, nullptr);
  Object* face = OnlyCopyOf(body, "dizuradu/face/0");
  ASSERT_NE(face, nullptr);
  ExpectNear(face->Position(), body->FindChild("Locator_face")->Position(), "face");
  std::vector<Object*> arms = CopiesOf(body, "dizuradu/arm/3");
  ASSERT_EQ(arms.size(), 2u);
  // The order matters: the generator has to add the arm on the first locator before the one on the
  // second.
  const char* sides[] = {"Locator_arm_righit", "Locator_arm_left"};
  for (int i = 0; i < 2; ++i) {
    Object* locator = body->FindChild(sides[i]);
    ExpectNear(arms[i]->Position(), locator->Position(), sides[i]);
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1.
    EXPECT_NEAR(std::fabs(glm::dot(arms[i]->Rotation(), locator->Rotation())), 1.0f, 1e-5f);
  }
  EXPECT_TRUE(log_.empty());
}

TEST_F(AssemblyTest, RootIsNamedFacesTheTargetAndHasAShadowBeside) {
  Condition::view_count = 0;
  const glm::vec3 root_pos(22.0f, 3.0f, 11.0f);
  // The second argument is a point to look at, not a direction. It lies (3, 0, -4) away, a
  // distance of 5, hence the forward vector (0.6, 0, -0.8) below.
  DozoDozoGenerator* g = BuildDrawn(root_pos, root_pos + glm::vec3(3.0f, 0.0f, -4.0f), 42, true);
  Object* root = g->object();
  EXPECT_EQ(g->dozo_id, 42);
  EXPECT_EQ(root->name(), "dizuradu_42");
  ExpectNear(root->Forward(), glm::vec3(0.6f, 0.0f, -0.8f), "forward");
  ExpectNear(root->Up(), glm::vec3(0.0f, 1.0f, 0.0f), "up");

  ASSERT_NE(g->shadow(), nullptr);
  Object* shadow = g->shadow()->object();
  EXPECT_EQ(shadow->template_path(), "Game/shadow");
  // The shadow stands outside the creature's hierarchy, so it does not inherit the hops and the
  // scaling; its target is what ties it to the root.
  EXPECT_EQ(shadow->Parent(), nullptr);
  EXPECT_FALSE(shadow->IsDescendantOf(root));
  EXPECT_EQ(g->shadow()->target, root);
  ExpectNear(shadow->Position(), root_pos, "shadow");
  ExpectNear(shadow->Forward(), root->Forward(), "shadow's turn");

  auto* anim = root->Get<DozoAnimManager>();
  ASSERT_NE(anim, nullptr);
  EXPECT_TRUE(anim->is_animated_jump);
  // The first motion starts in the frame of the assembly.
  EXPECT_TRUE(world_.tweens().IsRunning(root, engine::TweenProperty::ScaleY));
  EXPECT_TRUE(log_.empty());
}

TEST_F(AssemblyTest, MissingPartTemplateIsLoggedAndTheRestIsBuilt) {
  // Bodies are numbered 0 to 9, so 12 has no template. Leg kind 1 is odd, and its three legs must
  // still be built.
  DozoDozoGenerator* g = Build(Genome(1, 3, 12, 0, 2, 2), glm::vec3(0.0f, 3.0f, 0.0f), 3);
  EXPECT_TRUE(Logged("dizuradu_3: missing part template \"dizuradu/body/12\""));
  EXPECT_EQ(g->object()->name(), "dizuradu_3");
  EXPECT_EQ(CopiesOf(g->object(), "dizuradu/leg/1").size(), 3u);
  EXPECT_NE(g->shadow(), nullptr);
  EXPECT_NE(g->object()->Get<DozoAnimManager>(), nullptr);
  world_.Step(0.0f);  // the stand-in and the rest live on
}

TEST_F(AssemblyTest, MissingLocatorIsLoggedWithItsPart) {
  // Registered through the class, not through this world. The number differs from the missing body
  // 12 above, so neither test depends on which one runs first.
  engine::Resources::RegisterTemplate("dizuradu/body/11",
                                      [](engine::World& w) { return w.CreateObject("bare body"); });
  Build(Genome(0, 2, 11, 0, 1, 3), glm::vec3(0.0f, 3.0f, 0.0f));
  // Horn kind 1 is odd and uses the alternate locator, so "Locator_horn" is not among the names
  // expected in the log.
  for (const char* locator :
       {"Locator_face", "Locator_arm_righit", "Locator_arm_left", "Locator_horn_alt"}) {
    EXPECT_TRUE(Logged("part \"dizuradu/body/11\" has no locator \"" + std::string(locator)))
        << locator;
  }
}

TEST_F(AssemblyTest, DestroyingTheCreatureTakesItsShadow) {
  DozoDozoGenerator* g = Build(Genome(0, 2, 0, 0, 0, 2), glm::vec3(0.0f, 3.0f, 0.0f));
  world_.Step(0.0f);
  world_.Destroy(g->object());
  // The shadow is no child of the creature and cannot go with its hierarchy; two steps leave time
  // for both removals.
  world_.Step(0.01f);
  world_.Step(0.01f);
  for (const auto& o : world_.objects()) EXPECT_NE(o->template_path(), "Game/shadow");
}

}  // namespace
