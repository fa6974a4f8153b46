#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/desktop/desktop_platform.h"
#include "engine/desktop/gl_renderer.h"
#include "engine/world.h"

namespace desktop_test {

// A small hidden window with the world's servers plugged in. The world is
// made first so that it outlives the platform.
class DesktopTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 180;

  void Open(bool viewer_mode = false,
            const engine::viewer::ViewerProfile& viewer = engine::viewer::DefaultProfile()) {
    engine::desktop::DesktopOptions options;
    options.window_size = {kWidth, kHeight};
    options.hidden = true;
    options.controls_hint = false;
    options.viewer_mode = viewer_mode;
    options.viewer_profile = viewer;
    platform_.reset();  // one window at a time
    // The glyph atlases the build made.
    if (world_.resources().roots().empty()) world_.resources().AddRoot(TUVREL_GENERATED_ASSET_DIR);
    platform_ = std::make_unique<engine::desktop::DesktopPlatform>(options);
    std::string error;
    ASSERT_TRUE(platform_->Open(world_, &error)) << error;
    platform_->set_keep_pixels(true);
  }
  void TearDown() override { platform_.reset(); }

  // Builds `scene` as scene `number` and draws `frames` frames of it.
  void Show(int number, const engine::SceneBuilder& scene, int frames = 2) {
    world_.RegisterScene(number, "test", scene);
    world_.LoadScene(number);
    for (int i = 0; i < frames; ++i) platform_->Frame(world_, 1.0f / 60.0f);
  }
  // The last frame as the window was given it.
  const engine::desktop::GlRenderer::Pixels& Pixels() { return platform_->last_pixels(); }

  engine::World world_;
  std::unique_ptr<engine::desktop::DesktopPlatform> platform_;
};

// A camera at `position` looking at `target`.
inline engine::Camera* AddCamera(engine::World& world, glm::vec3 position, glm::vec3 target,
                                 glm::vec4 clear = glm::vec4(0.1f, 0.1f, 0.3f, 1.0f)) {
  engine::Object* o = world.CreateObject("camera");
  o->SetPosition(position);
  o->LookAt(target);
  auto* camera = o->Add<engine::Camera>();
  camera->clear_colour = clear;
  return camera;
}

inline engine::Object* AddBox(engine::World& world, glm::vec3 position, glm::vec3 size,
                              glm::vec4 colour) {
  engine::Object* o = world.CreateObject("box");
  o->SetPosition(position);
  auto* mesh = o->Add<engine::MeshRenderer>();
  mesh->mesh = engine::shapes::Box(size);
  mesh->colour = colour;
  return o;
}

inline bool Reddish(glm::ivec4 p) {
  return p.r > 90 && p.r > 2 * p.g && p.r > 2 * p.b;
}

}  // namespace desktop_test
