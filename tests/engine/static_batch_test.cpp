// Merging still pieces: one mesh for each colour and lighting, in the place
// the pieces were shown, with the pieces' own meshes taken off.

#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "engine/components.h"
#include "engine/render_environment.h"
#include "engine/static_batch.h"
#include "engine/world.h"

namespace {

using engine::Mesh;
using engine::MeshRenderer;
using engine::Object;

const glm::vec4 kGrey{0.5f, 0.5f, 0.5f, 1.0f};
const glm::vec4 kRed{0.9f, 0.1f, 0.1f, 1.0f};

// One triangle in the x-z plane facing up, its corner at the origin.
std::shared_ptr<const Mesh> Triangle() {
  auto mesh = std::make_shared<Mesh>();
  mesh->positions = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  mesh->normals = {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}};
  mesh->indices = {0, 2, 1};
  return mesh;
}

void ExpectNear(glm::vec3 got, glm::vec3 want) {
  for (int a = 0; a < 3; ++a) EXPECT_NEAR(got[a], want[a], 1e-4f) << "axis " << a;
}

class StaticBatchTest : public testing::Test {
 protected:
  MeshRenderer* Show(Object* object, glm::vec4 colour, bool unlit = false) {
    auto* renderer = object->Add<MeshRenderer>();
    renderer->mesh = Triangle();
    renderer->colour = colour;
    renderer->unlit = unlit;
    return renderer;
  }
  const MeshRenderer* BatchOf(const std::vector<Object*>& batches, glm::vec4 colour, bool unlit) {
    for (Object* batch : batches) {
      const auto* renderer = batch->Get<MeshRenderer>();
      if (renderer && renderer->colour == colour && renderer->unlit == unlit) return renderer;
    }
    return nullptr;
  }

  engine::World world_;
};

TEST_F(StaticBatchTest, OneMeshForEachColourAndLightingInTheWorldsPlace) {
  // A turned, scaled piece with a child of the same colour, a plain piece of
  // that colour, one of another colour and one unlit.
  Object* turned = world_.CreateObject("turned");
  turned->SetPosition(glm::vec3(10, 0, 0));
  turned->Rotate(glm::vec3(0, 0, 90), engine::Space::World);  // up turns toward -x
  turned->SetLocalScale(glm::vec3(2.0f));
  Show(turned, kGrey);
  Object* child = world_.CreateObject("child", turned);
  child->SetLocalPosition(glm::vec3(0, 1, 0));
  Show(child, kGrey);
  Object* plain = world_.CreateObject("plain");
  plain->SetPosition(glm::vec3(0, 0, -4));
  Show(plain, kGrey);
  Object* red = world_.CreateObject("red");
  Show(red, kRed);
  Object* glowing = world_.CreateObject("glowing");
  Show(glowing, kGrey, true);

  const std::vector<Object*> batches = engine::StaticBatch(world_, {turned, plain, red, glowing});
  ASSERT_EQ(batches.size(), 3u);
  const MeshRenderer* grey = BatchOf(batches, kGrey, false);
  ASSERT_NE(grey, nullptr);
  ASSERT_NE(BatchOf(batches, kRed, false), nullptr);
  ASSERT_NE(BatchOf(batches, kGrey, true), nullptr);

  // Every vertex where the pieces showed it; indices point into the merged
  // vertices; normals turned with their piece and of unit length.
  const Mesh& mesh = *grey->mesh;
  ASSERT_EQ(mesh.positions.size(), 9u);
  ASSERT_EQ(mesh.indices.size(), 9u);
  const glm::mat4 place = grey->object()->WorldMatrix();
  std::vector<glm::vec3> seen;
  for (const glm::vec3& p : mesh.positions) seen.push_back(glm::vec3(place * glm::vec4(p, 1)));
  const std::shared_ptr<const Mesh> triangle = Triangle();
  for (Object* piece : {turned, child, plain}) {
    const glm::mat4 m = piece->WorldMatrix();
    for (const glm::vec3& corner : triangle->positions) {
      const glm::vec3 want(m * glm::vec4(corner, 1));
      bool found = false;
      for (const glm::vec3& p : seen) found = found || glm::distance(p, want) < 1e-4f;
      EXPECT_TRUE(found) << piece->name() << " corner " << corner.x << "," << corner.z;
    }
  }
  for (std::uint32_t index : mesh.indices) EXPECT_LT(index, mesh.positions.size());
  ExpectNear(mesh.normals[0], glm::vec3(-1, 0, 0));  // the turned piece came first
  ExpectNear(mesh.normals[8], glm::vec3(0, 1, 0));
}

TEST_F(StaticBatchTest, TakesOnlyWhatItMergedOffThePieces) {
  Object* piece = world_.CreateObject("piece");
  MeshRenderer* merged = Show(piece, kGrey);
  Object* hidden = world_.CreateObject("hidden", piece);
  hidden->SetActive(false);
  MeshRenderer* kept_hidden = Show(hidden, kGrey);
  Object* broken = world_.CreateObject("broken");
  auto* bad = broken->Add<MeshRenderer>();
  auto mesh = std::make_shared<Mesh>(*Triangle());
  mesh->indices.push_back(7);  // past the vertices
  bad->mesh = mesh;
  Object* other = world_.CreateObject("not given");
  MeshRenderer* kept_other = Show(other, kGrey);

  const std::vector<Object*> batches = engine::StaticBatch(world_, {piece, broken});
  ASSERT_EQ(batches.size(), 1u);
  EXPECT_EQ(batches[0]->Get<MeshRenderer>()->mesh->positions.size(), 3u);
  EXPECT_TRUE(merged->removed());
  EXPECT_FALSE(kept_hidden->removed());
  EXPECT_FALSE(bad->removed());
  EXPECT_FALSE(kept_other->removed());
  world_.Step(1.0f / 60.0f);
  EXPECT_EQ(piece->Get<MeshRenderer>(), nullptr);
  EXPECT_FALSE(piece->destroyed());
}

TEST_F(StaticBatchTest, ABatchSitsInTheMiddleOfWhatItShows) {
  // See-through meshes are sorted by where their object is.
  const glm::vec4 water{0.1f, 0.3f, 0.9f, 0.4f};
  Object* a = world_.CreateObject("a");
  a->SetPosition(glm::vec3(20, 0, 0));
  Show(a, water);
  Object* b = world_.CreateObject("b");
  b->SetPosition(glm::vec3(30, 0, 0));
  Show(b, water);
  const std::vector<Object*> batches = engine::StaticBatch(world_, {a, b});
  ASSERT_EQ(batches.size(), 1u);
  ExpectNear(batches[0]->Position(), glm::vec3(25.5f, 0.0f, 0.5f));
}

TEST_F(StaticBatchTest, StoneKeepsTheHeightAboveItsPiecesOrigin) {
  // A stone wall's foot is shaded by its vertices' height above its origin:
  // stone standing at different heights is not merged, and each batch stands
  // at its pieces' height. Other surfaces merge at any height.
  const float heights[] = {0.0f, 12.85f};
  std::vector<Object*> pieces;
  for (engine::Surface surface : {engine::Surface::Stone, engine::Surface::Plain})
    for (float height : heights) {
      Object* piece = world_.CreateObject("piece");
      piece->SetPosition(glm::vec3(5, height, 0));
      Show(piece, kGrey)->surface = surface;
      pieces.push_back(piece);
    }
  const std::vector<Object*> batches = engine::StaticBatch(world_, pieces);
  ASSERT_EQ(batches.size(), 3u);
  for (Object* batch : batches) {
    const auto* renderer = batch->Get<MeshRenderer>();
    if (renderer->surface != engine::Surface::Stone) {
      EXPECT_EQ(renderer->mesh->positions.size(), 6u);
      continue;
    }
    EXPECT_EQ(renderer->mesh->positions.size(), 3u);
    for (const glm::vec3& p : renderer->mesh->positions) EXPECT_NEAR(p.y, 0.0f, 1e-5f);
  }
}

TEST_F(StaticBatchTest, MergedIntoAMovingBodyTheyFollowIt) {
  // A creature's parts merged in the space of its root: moving and turning
  // the root afterwards carries the merged mesh exactly as it carried them.
  Object* root = world_.CreateObject("creature");
  root->SetPosition(glm::vec3(3, 0, 3));
  Object* leg = world_.CreateObject("leg", root);
  leg->SetLocalPosition(glm::vec3(1, 0, 0));
  Show(leg, kGrey);
  Object* body = world_.CreateObject("body", root);
  body->SetLocalPosition(glm::vec3(0, 2, 0));
  Show(body, kGrey);
  const std::vector<Object*> merged = engine::MergeMeshes(world_, {leg, body}, root);
  ASSERT_EQ(merged.size(), 1u);
  EXPECT_EQ(merged[0]->Parent(), root);

  root->SetPosition(glm::vec3(-7, 1, 2));
  root->Rotate(glm::vec3(0, 90, 0), engine::Space::World);
  root->SetLocalScale(glm::vec3(1, 1.1f, 1));
  const Mesh& mesh = *merged[0]->Get<MeshRenderer>()->mesh;
  const glm::mat4 place = merged[0]->WorldMatrix();
  const std::shared_ptr<const Mesh> triangle = Triangle();
  std::size_t v = 0;
  for (Object* part : {leg, body})
    for (const glm::vec3& corner : triangle->positions)
      ExpectNear(glm::vec3(place * glm::vec4(mesh.positions[v++], 1)),
                 glm::vec3(part->WorldMatrix() * glm::vec4(corner, 1)));
}

TEST_F(StaticBatchTest, NothingToMergeMakesNothing) {
  Object* empty = world_.CreateObject("empty");
  EXPECT_TRUE(engine::StaticBatch(world_, {empty, nullptr}).empty());
  EXPECT_TRUE(engine::StaticBatch(world_, {}).empty());
}

// The solid stone batches' depth as one mesh in the world's place, exactly
// where the batches draw their colours; see-through and plain batches keep
// their own.
TEST_F(StaticBatchTest, TheSolidStoneBatchesDepthIsOneMeshWhereTheyStand) {
  Object* grey = world_.CreateObject("grey");
  grey->SetPosition(glm::vec3(10, 2, 0));
  Show(grey, kGrey)->surface = engine::Surface::Stone;
  Object* red = world_.CreateObject("red");
  red->SetPosition(glm::vec3(-3, 0, 7));
  Show(red, kRed)->surface = engine::Surface::Stone;
  Object* water = world_.CreateObject("water");
  Show(water, glm::vec4(0.1f, 0.3f, 0.9f, 0.4f))->surface = engine::Surface::Stone;
  Object* plain = world_.CreateObject("plain");
  plain->SetPosition(glm::vec3(0, 0, 30));
  Show(plain, kGrey);
  const std::vector<Object*> batches = engine::StaticBatch(world_, {grey, red, water, plain});
  Object* occluder = engine::StaticOccluder(world_, batches);
  ASSERT_NE(occluder, nullptr);
  const auto* depth = occluder->Get<MeshRenderer>();
  EXPECT_TRUE(depth->depth_only);
  ASSERT_EQ(depth->mesh->positions.size(), 6u);
  ASSERT_EQ(depth->mesh->indices.size(), 6u);
  std::size_t next = 0;
  for (Object* batch : batches) {
    const auto* renderer = batch->Get<MeshRenderer>();
    const bool covered =
        renderer->colour.a >= 0.999f && renderer->surface == engine::Surface::Stone;
    EXPECT_EQ(renderer->own_depth, !covered);
    if (!covered) continue;
    const glm::mat4 model = batch->WorldMatrix();
    for (std::uint32_t index : renderer->mesh->indices) {
      const glm::vec3 p = depth->mesh->positions[depth->mesh->indices[next++]];
      EXPECT_EQ(p, glm::vec3(model * glm::vec4(renderer->mesh->positions[index], 1.0f)));
    }
  }
  // A single solid batch is its own depth already.
  engine::World other;
  Object* alone = other.CreateObject("alone");
  Show(alone, kGrey)->surface = engine::Surface::Stone;
  EXPECT_EQ(engine::StaticOccluder(other, engine::StaticBatch(other, {alone})), nullptr);
}

// The depth leaves out the faces turned from the eye, so each of its
// triangles must face the way its stone's normals do, however the piece's
// own triangles were wound.
TEST_F(StaticBatchTest, TheDepthFacesAlongTheStonesNormals) {
  auto against = std::make_shared<Mesh>(*Triangle());
  against->indices = {0, 1, 2};
  Object* along_piece = world_.CreateObject("along");
  Show(along_piece, kGrey)->surface = engine::Surface::Stone;
  Object* against_piece = world_.CreateObject("against");
  against_piece->SetPosition(glm::vec3(0, 1, 0));
  MeshRenderer* turned = Show(against_piece, kRed);
  turned->surface = engine::Surface::Stone;
  turned->mesh = against;
  Object* occluder =
      engine::StaticOccluder(world_, engine::StaticBatch(world_, {along_piece, against_piece}));
  ASSERT_NE(occluder, nullptr);
  const auto* depth = occluder->Get<MeshRenderer>();
  EXPECT_TRUE(depth->closed);
  const Mesh& mesh = *depth->mesh;
  ASSERT_EQ(mesh.indices.size(), 6u);
  for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
    const glm::vec3 a = mesh.positions[mesh.indices[t]];
    const glm::vec3 face = glm::cross(mesh.positions[mesh.indices[t + 1]] - a,
                                      mesh.positions[mesh.indices[t + 2]] - a);
    EXPECT_GT(face.y, 0.0f) << "triangle " << t / 3;
  }
}

// Over water the stone is cut where the water's marks end, so that the
// renderer shades what lies above without the water's code: the parts meet
// at the cut, keep the piece's area, its winding and unit normals, and a
// piece wholly on one side stays whole.
TEST_F(StaticBatchTest, OverWaterTheStoneIsCutWhereTheWatersMarksEnd) {
  engine::RenderEnvironment look;
  look.has_water = true;
  look.water_height = -1.0f;
  world_.set_render_environment(look);
  const float cut = look.water_height + engine::kWaterMarkReach;
  // A wall from y = -2 to y = 2 (two triangles facing +z) and one wholly high.
  auto wall = std::make_shared<Mesh>();
  wall->positions = {{0, -2, 0}, {2, -2, 0}, {2, 2, 0}, {0, 2, 0}};
  wall->normals.assign(4, glm::vec3(0.0f, 0.3f, 1.0f));
  wall->indices = {0, 1, 2, 0, 2, 3};
  Object* low = world_.CreateObject("low");
  MeshRenderer* cut_piece = Show(low, kGrey);
  cut_piece->surface = engine::Surface::Stone;
  cut_piece->mesh = wall;
  Object* high = world_.CreateObject("high");
  high->SetPosition(glm::vec3(0, 3, 0));
  Show(high, kRed)->surface = engine::Surface::Stone;
  const std::vector<Object*> batches = engine::StaticBatch(world_, {low, high});
  ASSERT_EQ(batches.size(), 3u);
  float grey_area = 0.0f;
  int grey_parts = 0;
  for (Object* batch : batches) {
    const auto* renderer = batch->Get<MeshRenderer>();
    const Mesh& mesh = *renderer->mesh;
    const glm::mat4 model = batch->WorldMatrix();
    float lowest = 1e9f, highest = -1e9f;
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
      glm::vec3 p[3];
      for (int k = 0; k < 3; ++k) {
        const std::uint32_t i = mesh.indices[t + k];
        p[k] = glm::vec3(model * glm::vec4(mesh.positions[i], 1.0f));
        lowest = std::min(lowest, p[k].y);
        highest = std::max(highest, p[k].y);
        EXPECT_NEAR(glm::length(mesh.normals[i]), 1.0f, 1e-5f);
      }
      if (renderer->colour != kGrey) continue;
      const glm::vec3 face = glm::cross(p[1] - p[0], p[2] - p[0]);
      EXPECT_GT(face.z, 0.0f) << "the winding turned";
      grey_area += glm::length(face) * 0.5f;
    }
    if (renderer->colour == kRed) {
      EXPECT_EQ(mesh.indices.size(), 3u);
      continue;
    }
    ++grey_parts;
    // Each part lies on its own side of the cut and reaches it.
    const bool above = lowest >= cut - 1e-4f;
    EXPECT_NEAR(above ? lowest : highest, cut, 1e-4f);
    EXPECT_TRUE(above ? highest > cut : lowest < cut);
  }
  EXPECT_EQ(grey_parts, 2);
  EXPECT_NEAR(grey_area, 8.0f, 1e-4f);
}

}  // namespace
