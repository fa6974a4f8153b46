/*
 * Checks how draws are picked and ordered for one view, without opening a window or drawing
 * anything. Hand-made draws, or ones gathered from a small world, go through ShownIn, which yields
 * the indices of those in sight, and then through BatchSolid or BatchSeeThrough, which order the
 * indices and cut them into runs. The tests compare indices into the draw list, so a draw's place
 * in its vector is its name in the expected results. Distances are measured from an eye at the
 * origin, and most draws lie on the z axis so that z is their distance.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/desktop/view_batches.h"
#include "engine/mesh.h"
#include "engine/world.h"

namespace {

using engine::Mesh;
using engine::desktop::BatchSeeThrough;
using engine::desktop::BatchSolid;
using engine::desktop::DrawBatches;
using engine::desktop::Frustum;
using engine::desktop::Grouping;
using engine::desktop::MeshDraw;
using engine::desktop::ShownIn;

// These hold no geometry: the tests tell meshes apart by address alone, which is why four equal
// objects can stand for four different meshes.
const Mesh kRock, kLeaf, kFarLeaf, kFarthestLeaf;
constexpr glm::vec4 kGrey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr glm::vec4 kGreen{0.1f, 0.8f, 0.2f, 1.0f};

// Keeps the address of the mesh, so the mesh must outlive the draw; a temporary would leave it
// dangling. The default radius of 1 counts as measured, while a negative one makes ShownIn leave
// the draw out.
MeshDraw Draw(const Mesh& mesh, glm::vec3 centre, glm::vec4 colour = kGrey, float radius = 1.0f) {
  MeshDraw d;
  d.mesh = &mesh;
  d.centre = centre;
  d.colour = colour;
  d.radius = radius;
  return d;
}

// The draws of each run, in the order they are drawn.
std::vector<std::vector<std::uint32_t>> Runs(const DrawBatches& b) {
  // A run is a slice of the order array, from first up to but not including first + count. With
  // order 4 1 3 and runs (0, 1) and (1, 2) this gives {4}, {1, 3}.
  std::vector<std::vector<std::uint32_t>> runs;
  for (const auto& run : b.runs)
    runs.emplace_back(b.order.begin() + run.first, b.order.begin() + run.first + run.count);
  return runs;
}

// A camera at the origin looking along +z, 90 degrees up and down and across,
// seeing from 0.5 to 100.
Frustum LookingAlongZ() {
  // The quaternion takes w first, so this is no rotation.
  const glm::mat4 view = engine::desktop::ViewMatrix(glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
  return Frustum(engine::desktop::ProjectionMatrix(90.0f, 1.0f, 0.5f, 100.0f) * view);
}

// The side planes lie at 45 degrees, so a centre at x 12, z 10 is 2 / sqrt(2) = 1.41 outside and a
// radius of 1 falls short, while x 10.5 is 0.35 outside and reaches in. Behind the eye, radius 11
// spans the 10.5 to the near plane.
TEST(ViewBatches, TheFrustumSeesWhatAnyPartOfTheSphereReaches) {
  const Frustum frustum = LookingAlongZ();
  struct Case {
    glm::vec3 centre;
    float radius;
    bool seen;
  } cases[] = {
      {{0, 0, 10}, 1, true},      // straight ahead
      {{0, 0, -10}, 1, false},    // behind
      {{0, 0, -10}, 11, true},    // behind, but reaching past the eye
      {{12, 0, 10}, 1, false},    // beyond the right edge (45 degrees)
      {{10.5f, 0, 10}, 1, true},  // the edge runs through it
      {{0, -12, 10}, 1, false},   // below
      {{0, 0, 102}, 1, false},    // beyond the far plane
      {{0, 0, 100.5f}, 1, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(frustum.Sees(c.centre, c.radius), c.seen)
        << c.centre.x << " " << c.centre.y << " " << c.centre.z << " r " << c.radius;
}

TEST(ViewBatches, ShownLeavesOutWhatIsUnmeasuredOutOfSightOrTooFarForAFarMesh) {
  std::vector<MeshDraw> draws = {Draw(kRock, {0, 0, 10}), Draw(kRock, {0, 0, -10}),
                                 Draw(kRock, {0, 0, 10}, kGrey, -1.0f), Draw(kLeaf, {0, 0, 60}),
                                 Draw(kLeaf, {0, 0, 60})};
  // Draws 3 and 4 differ in the far mesh alone: at 60 both are past their far distance, but draw 4
  // has something to show there and stays.
  draws[3].far_distance = 50.0f;  // nothing to draw beyond 50
  draws[4].far_distance = 50.0f;
  draws[4].far_mesh = &kFarLeaf;
  std::vector<std::uint32_t> shown;
  ShownIn(LookingAlongZ(), glm::vec3(0.0f), draws, shown);
  EXPECT_EQ(shown, (std::vector<std::uint32_t>{0, 4}));
}

TEST(ViewBatches, SolidCopiesOfOneLookShareACallAndTheNearestGroupGoesFirst) {
  const std::vector<MeshDraw> draws = {
      Draw(kRock, {0, 0, 30}), Draw(kLeaf, {0, 0, 5}),         Draw(kRock, {0, 0, 10}),
      Draw(kLeaf, {0, 0, 20}), Draw(kRock, {0, 0, 2}, kGreen), Draw(kLeaf, {0, 0, 40}, kGreen)};
  const std::vector<std::uint32_t> all = {0, 1, 2, 3, 4, 5};
  DrawBatches b;
  BatchSolid(draws, all, glm::vec3(0.0f), Grouping::Look, b);
  // Runs are ordered by their nearest member, at 2, 5, 10 and 40, and inside a run the copies go
  // near to far: rock 2 at 10 comes before rock 0 at 30.
  EXPECT_EQ(Runs(b), (std::vector<std::vector<std::uint32_t>>{{4}, {1, 3}, {2, 0}, {5}}));
  // Depth alone: the colour no longer parts them.
  BatchSolid(draws, all, glm::vec3(0.0f), Grouping::Mesh, b);
  // The same batches object is filled again, and nothing of the first result may remain in it.
  EXPECT_EQ(Runs(b), (std::vector<std::vector<std::uint32_t>>{{4, 2, 0}, {1, 3, 5}}));
}

// Culling is set for a whole call: a closed solid's copies never share one
// with open copies of the same mesh, whose back faces must show.
TEST(ViewBatches, ClosedAndOpenCopiesOfAMeshAreDrawnInCallsOfTheirOwn) {
  std::vector<MeshDraw> draws = {Draw(kLeaf, {0, 0, 10}), Draw(kLeaf, {0, 0, 20}),
                                 Draw(kLeaf, {0, 0, 30})};
  draws[1].closed = true;
  DrawBatches b;
  BatchSolid(draws, {0, 1, 2}, glm::vec3(0.0f), Grouping::Look, b);
  // Draw 1 lies between the two open copies in depth, yet solid draws may be reordered, so 0 and 2
  // still share a run.
  EXPECT_EQ(Runs(b), (std::vector<std::vector<std::uint32_t>>{{0, 2}, {1}}));
  BatchSeeThrough(draws, {0, 1, 2}, glm::vec3(0.0f), b);
  // Here the far to near order must hold, so the closed copy in the middle splits the open ones
  // into two runs.
  EXPECT_EQ(Runs(b), (std::vector<std::vector<std::uint32_t>>{{2}, {1}, {0}}));
}

TEST(ViewBatches, SeeThroughKeepsFarToNearAndJoinsOnlyNeighbours) {
  const std::vector<MeshDraw> draws = {Draw(kLeaf, {0, 0, 10}), Draw(kRock, {0, 0, 20}),
                                       Draw(kLeaf, {0, 0, 30}), Draw(kLeaf, {0, 0, 40})};
  DrawBatches b;
  BatchSeeThrough(draws, {0, 1, 2, 3}, glm::vec3(0.0f), b);
  // Leaves 3 and 2, at 40 and 30, are neighbours and join. Leaf 0 at 10 cannot join them, since
  // the rock at 20 has to be drawn in between.
  EXPECT_EQ(Runs(b), (std::vector<std::vector<std::uint32_t>>{{3, 2}, {1}, {0}}));
}

TEST(ViewBatches, BeyondItsFarDistanceADrawGroupsWithTheFarMeshesCopies) {
  std::vector<MeshDraw> draws = {Draw(kLeaf, {0, 0, 10}), Draw(kLeaf, {0, 0, 80}),
                                 Draw(kFarLeaf, {0, 0, 90})};
  draws[0].far_mesh = draws[1].far_mesh = &kFarLeaf;
  draws[0].far_distance = draws[1].far_distance = 50.0f;
  DrawBatches b;
  BatchSolid(draws, {0, 1, 2}, glm::vec3(0.0f), Grouping::Look, b);
  // Draw 1 at 80 is past 50 and takes the far mesh, so it joins draw 2, which has that mesh as its
  // own. Draw 0 at 10 keeps the near one.
  EXPECT_EQ(Runs(b), (std::vector<std::vector<std::uint32_t>>{{0}, {1, 2}}));
  EXPECT_EQ(b.Shown(draws, 0), &kLeaf);
  EXPECT_EQ(b.Shown(draws, 1), &kFarLeaf);
}

TEST(ViewBatches, EachDistanceStepShowsItsOwnMeshAndAnEmptyStepNothing) {
  struct Case {
    float z;
    bool farthest_mesh;
    const Mesh* shown;  // none: left out
  } cases[] = {
      {10, true, &kLeaf},  {70, true, &kFarLeaf},  {95, true, &kFarthestLeaf},
      {10, false, &kLeaf}, {70, false, &kFarLeaf}, {95, false, nullptr},
  };
  // The steps change at 50 and 90, so 10, 70 and 95 fall one in each. A null farthest mesh means
  // nothing is drawn past 90, not that the far mesh carries on.
  for (const Case& c : cases) {
    std::vector<MeshDraw> draws = {Draw(kLeaf, {0, 0, c.z})};
    draws[0].far_mesh = &kFarLeaf;
    draws[0].far_distance = 50.0f;
    draws[0].farthest_mesh = c.farthest_mesh ? &kFarthestLeaf : nullptr;
    draws[0].farthest_distance = 90.0f;
    std::vector<std::uint32_t> shown;
    ShownIn(LookingAlongZ(), glm::vec3(0.0f), draws, shown);
    ASSERT_EQ(shown.size(), c.shown != nullptr ? 1u : 0u) << "at " << c.z;
    // With nothing shown there is no batch to ask for a mesh.
    if (c.shown == nullptr) continue;
    DrawBatches b;
    BatchSolid(draws, shown, glm::vec3(0.0f), Grouping::Look, b);
    EXPECT_EQ(b.Shown(draws, 0), c.shown) << "at " << c.z;
  }
}

// The meshes below an impostor carry its group; a group drawn as its picture
// leaves them out of the view, and an impostor named as drawn only as its
// picture is gathered without anything of it or below it.
TEST(ViewBatches, AnImpostorsMeshesGoWithItsPicture) {
  engine::World world;
  const auto cube = engine::shapes::Box(glm::vec3(1.0f));
  // Returns the new object so that calls can nest: below, one part hangs under another under the
  // impostor, which shows that the group reaches past direct children. A null parent makes a part
  // outside any group.
  auto add_mesh = [&](engine::Object* parent) {
    engine::Object* o = world.CreateObject("part", parent);
    o->SetLocalPosition({0, 0, 10});
    o->Add<engine::MeshRenderer>()->mesh = cube;
    return o;
  };
  engine::Object* far = world.CreateObject("far");
  far->Add<engine::Impostor>()->from_distance = 5.0f;
  add_mesh(add_mesh(far));
  add_mesh(nullptr);
  engine::desktop::SceneDrawList list;
  engine::desktop::BuildSceneDrawList(world, list);
  ASSERT_EQ(list.impostors.size(), 1u);
  EXPECT_EQ(list.impostors[0].object_id, far->id());
  ASSERT_EQ(list.opaque.size(), 3u);
  std::vector<int> groups;
  for (MeshDraw& d : list.opaque) {
    groups.push_back(d.group);
    // Set by hand so that all the draws count as measured and in sight, leaving the group flags
    // alone to decide what is shown. The loop takes references so that this stays in the list.
    d.radius = 1.0f;
  }
  EXPECT_EQ(groups, (std::vector<int>{0, 0, -1}));
  std::vector<std::uint32_t> shown;
  // The braces hold one flag per group, indexed by group number: 1 means group 0 is drawn as its
  // picture, so draws 0 and 1 drop out. Group -1 has no flag and stays.
  ShownIn(LookingAlongZ(), glm::vec3(0.0f), list.opaque, {1}, shown);
  EXPECT_EQ(shown, (std::vector<std::uint32_t>{2}));
  ShownIn(LookingAlongZ(), glm::vec3(0.0f), list.opaque, {0}, shown);
  EXPECT_EQ(shown.size(), 3u);

  const int only[] = {far->id()};
  // Gathering into the used list replaces its contents. The named impostor keeps its entry, marked
  // as not gathered, while its two parts are absent and the part without a group remains.
  engine::desktop::BuildSceneDrawList(world, list, only);
  ASSERT_EQ(list.impostors.size(), 1u);
  EXPECT_FALSE(list.impostors[0].gathered);
  ASSERT_EQ(list.opaque.size(), 1u);
  EXPECT_EQ(list.opaque[0].group, -1);
}

}  // namespace
