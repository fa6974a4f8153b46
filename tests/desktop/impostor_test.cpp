#include <string>

#include "desktop_fixture.h"

namespace desktop_test {
namespace {

using engine::Object;
using engine::World;

// What a pixel shows: the red body, the green mark on its right side, or
// neither.
char Seen(glm::ivec4 p) {
  if (Reddish(p)) return 'r';
  if (p.g > 90 && p.g > 2 * p.r && p.g > 2 * p.b) return 'g';
  return '.';
}

// A red body with a green mark on its own +x side, turned `yaw` degrees
// about the up axis, drawn as its picture beyond `from_distance`; a narrow
// camera 40 units away along -z.
void Build(World& w, float yaw, float from_distance, float camera_distance) {
  AddCamera(w, {0, 0, -camera_distance}, {0, 0, 0})->field_of_view =
      10.0f * 40.0f / camera_distance;
  Object* root = w.CreateObject("creature");
  root->Add<engine::Impostor>()->from_distance = from_distance;
  root->SetRotation(engine::AngleAxis(yaw, engine::kUp));
  AddBox(w, {0, 0, 0}, glm::vec3(2.0f), {1, 0, 0, 1})->SetParent(root, false);
  AddBox(w, {2, 0, 0}, glm::vec3(1.0f), {0, 1, 0, 1})->SetParent(root, false);
}

// Left of the body, its middle, right of it.
std::string Row(const engine::desktop::GlRenderer::Pixels& pixels) {
  const int y = pixels.size.y / 2, x = pixels.size.x / 2;
  return {Seen(pixels.At(x - 50, y)), Seen(pixels.At(x, y)), Seen(pixels.At(x + 50, y))};
}

// Far away the picture stands for the meshes, in one call: the side of it
// that faces the eye is the side the meshes would show, whichever way the
// object is turned; near, the meshes are drawn again.
TEST_F(DesktopTest, AFarImpostorShowsTheSideItsMeshesWouldShow) {
  Open();
  struct Case {
    float yaw;
    const char* row;  // as the meshes show it
  } cases[] = {
      {0.0f, ".rg"},    // the mark on the right
      {180.0f, "gr."},  // turned half round: on the left
      {90.0f, ".g."},   // the mark toward the eye, before the body
      {-90.0f, ".r."},  // behind the body
  };
  int scene = 1;
  for (const Case& c : cases) {
    Show(scene++, [&](World& w) { Build(w, c.yaw, 0.0f, 40.0f); });
    ASSERT_EQ(Row(Pixels()), c.row) << "meshes, turned " << c.yaw;
    Show(
        scene++, [&](World& w) { Build(w, c.yaw, 20.0f, 40.0f); }, 3);
    EXPECT_EQ(Row(Pixels()), c.row) << "picture, turned " << c.yaw;
    EXPECT_EQ(platform_->renderer().draw_calls(), 1) << "turned " << c.yaw;
  }
  // The same scene seen from nearer than the picture's distance.
  Show(
      scene++, [&](World& w) { Build(w, 0.0f, 20.0f, 10.0f); }, 3);
  EXPECT_EQ(Row(Pixels()), ".rg");
  EXPECT_EQ(platform_->renderer().draw_calls(), 2);
}

}  // namespace
}  // namespace desktop_test
