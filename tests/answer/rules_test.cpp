// The walk's rules on their own: wall sides, waits, the map's centre.

#include <cmath>

#include <gtest/gtest.h>

#include "answer_fixture.h"
#include "game/answer/AnswerCameraController.h"
#include "game/answer/AnswerWidgets.h"
#include "game/core/GameDefine.h"
#include "game/world/HexGrid.h"

namespace {

Block Tile(bool water, float x, float y) {
  Block b;
  b.isWater = water;
  b.x = x;
  b.y = y;
  return b;
}

// From a water tile to each neighbour, and the two steps with dy = 0: the
// side agrees with the ruin builder's side numbering.
TEST(AnswerRules, WallSideOfEveryStepOutOfWater) {
  const float q = 1.5155f;
  struct Case {
    float dx, dy;
    int side;
  };
  const Case cases[] = {{-q, 0.875f, 0}, {0, 1.75f, 1},    {q, 0.875f, 2}, {q, -0.875f, 3},
                        {0, -1.75f, 4},  {-q, -0.875f, 5}, {q, 0, 3},      {-q, 0, 5}};
  const Block here = Tile(true, 3.031f, 1.75f);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "step (" << c.dx << ", " << c.dy << ")");
    const Block next = Tile(true, here.x + c.dx, here.y + c.dy);
    EXPECT_EQ(AnswerSceneManager::GetWallIndex(here, next), c.side);
    if (c.dy == 0.0f) continue;  // not a neighbour of the lattice
    EXPECT_EQ(HexGrid::GetLandBitIndex(c.dx * 11.0f, c.dy * 11.0f), c.side);
  }
  // Out of a land tile no wall is named, wherever the step goes.
  EXPECT_FALSE(
      AnswerSceneManager::GetWallIndex(Tile(false, 0, 0), Tile(true, 0, 1.75f)).has_value());
}

TEST(AnswerRules, WaitDependsOnTheTileMovedTo) {
  EXPECT_FLOAT_EQ(AnswerSceneManager::GetWaitingTime(Tile(true, 0, 0)), 4.0f);
  EXPECT_FLOAT_EQ(AnswerSceneManager::GetWaitingTime(Tile(false, 0, 0)), 2.5f);
}

class MapCentreTest : public answer_test::AnswerTest {};

// A map whose tiles average to the origin puts the camera 100 above it and
// the backdrop 100 below.
TEST_F(MapCentreTest, CameraOverTheCentreOfTheRuin) {
  const float q = 1.5155f;
  WriteMap(2, {{"monsters", nlohmann::json::array()},
               {"blocks",
                {answer_test::Water(-q, 0.875f), answer_test::Water(q, -0.875f),
                 answer_test::Water(0, 0)}}});
  LoadAnswer(2);
  engine::Object* camera = world_.FindWithTag("MainCamera");
  ASSERT_NE(camera, nullptr);
  EXPECT_NEAR(glm::distance(camera->Position(), glm::vec3(0, 100, 0)), 0.0f, 1e-4f);
  engine::Object* bg = camera->Get<AnswerCameraController>()->bg;
  EXPECT_NEAR(glm::distance(bg->Position(), glm::vec3(0, -100, 0)), 0.0f, 1e-4f);

  // Off the origin: the mean of the tiles' world centres.
  std::vector<Block> blocks = {Tile(true, 0, 0), Tile(false, q, 0.875f), Tile(true, 0, 1.75f)};
  const glm::vec3 c = AnswerCameraController::GetMapCenterPosition(blocks);
  EXPECT_NEAR(glm::distance(c, glm::vec3(q * 11 / 3, 0, 2.625f * 11 / 3)), 0.0f, 1e-4f);
}

// The ruin is read once the scene is built: the camera is fitted to it then,
// so that every tile shows in the area of the screen the overlay leaves free,
// between the columns sideways and above them upright.
TEST_F(MapCentreTest, TheWholeRuinShowsBesideOrAboveTheColumns) {
  WriteMap(1, answer_test::WalkMap());
  const glm::ivec2 screens[] = {{1280, 720}, {2400, 1080}, {720, 1280}, {1080, 2400}};
  for (glm::ivec2 screen : screens) {
    SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
    world_.set_screen_size(screen);
    LoadAnswer(1);
    engine::Object* camera = world_.FindWithTag("MainCamera");
    ASSERT_NE(camera, nullptr);
    const float fov = camera->Get<engine::Camera>()->field_of_view;
    EXPECT_LE(fov, AnswerCameraController::kWidestView);
    const glm::vec2 size(screen);
    const bool upright = answer_widgets::IsUpright(size);
    // The free area in the screen's -1..1 on each axis, y up.
    const float free_x = upright ? 1.0f : 0.5f;
    const float free_bottom = upright ? 1.0f - 2.0f * answer_widgets::RuinHeightShare(size) : -1.0f;
    const float half_height = std::tan(glm::radians(fov) * 0.5f);
    const float hex = static_cast<float>(GameDefine::HEX_SIZE);
    for (const Block& b : world_.FindByName("Map")->Get<MaterializeMap>()->map.blocks) {
      for (glm::vec2 corner :
           {glm::vec2(-1, -1), glm::vec2(-1, 1), glm::vec2(1, -1), glm::vec2(1, 1)}) {
        const glm::vec3 at = glm::vec3(b.x * hex, 0.0f, b.y * hex) +
                             glm::vec3(corner.x, 0.0f, corner.y) * (hex * 0.5f) -
                             camera->Position();
        const float depth = -at.y;
        const float y = at.z / (depth * half_height);
        const float x = at.x / (depth * half_height * size.x / size.y);
        EXPECT_LE(std::abs(x), free_x) << "tile at " << b.x << ", " << b.y;
        EXPECT_LE(y, 1.0f) << "tile at " << b.x << ", " << b.y;
        EXPECT_GE(y, free_bottom) << "tile at " << b.x << ", " << b.y;
      }
    }
  }
}

}  // namespace
