// Under water, seen from where a diver rests, every relief still reads as its
// own colour: of the six relief colours, the one nearest to its painted panel
// on the screen is its own, and its figure stands out from the panel.

#include <cmath>
#include <string>

#include "desktop_fixture.h"
#include "engine/desktop/scene_draw_list.h"
#include "game/core/GameDefine.h"
#include "game/explore/ExploreTemplates.h"
#include "game/explore/GameScene.h"
#include "game/world/WorldTemplates.h"

namespace desktop_test {
namespace {

using engine::World;

struct Relief {
  const char* name;
  glm::vec3 colour;  // as printed on the tiles
};
const Relief kReliefs[] = {
    {"wall_black", {0.10f, 0.10f, 0.10f}}, {"wall_blue", {0.12f, 0.36f, 0.82f}},
    {"wall_green", {0.13f, 0.60f, 0.24f}}, {"wall_red", {0.86f, 0.14f, 0.14f}},
    {"wall_white", {1.00f, 1.00f, 1.00f}}, {"wall_yellow", {0.99f, 0.84f, 0.08f}},
};

int Nearest(glm::vec3 pixel) {
  int best = 0;
  for (int i = 1; i < 6; ++i)
    if (glm::distance(pixel, kReliefs[i].colour) < glm::distance(pixel, kReliefs[best].colour))
      best = i;
  return best;
}

// Where a world point lands on the screen, in pixels from the bottom left.
glm::ivec2 OnScreen(const engine::Camera& camera, const engine::Object& eye, glm::vec3 point,
                    glm::ivec2 size) {
  const glm::mat4 vp =
      engine::desktop::ProjectionMatrix(camera.field_of_view, static_cast<float>(size.x) / size.y,
                                        camera.near_plane, camera.far_plane) *
      engine::desktop::ViewMatrix(eye.Position(), eye.Rotation());
  const glm::vec4 clip = vp * glm::vec4(point, 1.0f);
  const glm::vec2 ndc = glm::vec2(clip) / clip.w;
  return glm::ivec2(std::lround((ndc.x * 0.5f + 0.5f) * size.x),
                    std::lround((ndc.y * 0.5f + 0.5f) * size.y));
}

TEST_F(DesktopTest, EveryReliefKeepsItsOwnColourUnderWater) {
  Open();
  RegisterWorldTemplates();
  RegisterExploreTemplates();
  // A water tile's centre, its relief on side 1 (straight ahead) and the
  // exit flame high above, as in the ruin.
  const glm::vec3 tile(0.0f, GameDefine::MAP_BOTTOM_HEIGHT, 0.0f);
  const glm::vec3 relief_at = tile + glm::vec3(0.0f, 0.0f, 11.0f * 0.855f);
  const glm::vec3 eye_at(0.0f, GameDefine::PLAYER_LOW_POS, 0.0f);
  for (int c = 0; c < 6; ++c) {
    SCOPED_TRACE(kReliefs[c].name);
    engine::Camera* camera = nullptr;
    engine::Object* panel = nullptr;
    Show(
        10 + c,
        [&](World& w) {
          w.set_render_environment(CavernLook());
          camera = AddCamera(w, eye_at, relief_at + glm::vec3(0.0f, 2.8f, 0.0f),
                             glm::vec4(0.02f, 0.03f, 0.06f, 1.0f));
          camera->field_of_view = 60.0f;
          engine::Object* relief = w.Copy(std::string("Game/") + kReliefs[c].name, relief_at);
          relief->LookAt(tile);
          panel = relief->FindChild("panel");
          w.Copy(explore_templates::kExitFlame, glm::vec3(0.0f, 15.0f, 0.0f));
        },
        3);
    ASSERT_NE(panel, nullptr);
    const auto pixels = Pixels();
    const glm::ivec2 size(kWidth, kHeight);
    // The panel's four corners, clear of the figure and the frame.
    for (glm::vec2 corner : {glm::vec2(2.3f, 1.9f), glm::vec2(-2.3f, 1.9f), glm::vec2(2.3f, -1.9f),
                             glm::vec2(-2.3f, -1.9f)}) {
      const glm::vec3 at =
          panel->Position() + panel->Rotation() * glm::vec3(corner.x, corner.y, 0.06f);
      const glm::ivec2 p = OnScreen(*camera, *camera->object(), at, size);
      ASSERT_TRUE(p.x >= 0 && p.y >= 0 && p.x < kWidth && p.y < kHeight);
      const glm::vec3 seen = glm::vec3(pixels.At(p.x, p.y)) / 255.0f;
      EXPECT_EQ(kReliefs[Nearest(seen)].name, std::string(kReliefs[c].name))
          << "panel at (" << p.x << ", " << p.y << ") seen as " << seen.r << ", " << seen.g << ", "
          << seen.b;
    }
    // The figure at the panel's centre is far from the panel's colour.
    const glm::ivec2 centre = OnScreen(*camera, *camera->object(), panel->Position(), size);
    const glm::ivec2 corner =
        OnScreen(*camera, *camera->object(),
                 panel->Position() + panel->Rotation() * glm::vec3(2.3f, 1.9f, 0.06f), size);
    const glm::vec3 figure = glm::vec3(pixels.At(centre.x, centre.y)) / 255.0f;
    const glm::vec3 ground = glm::vec3(pixels.At(corner.x, corner.y)) / 255.0f;
    EXPECT_GT(glm::distance(figure, ground), 0.3f);
  }
}

}  // namespace
}  // namespace desktop_test
