// Frames per second of a test scene of many meshes, drawn as fast as the
// device allows: tuvrel_desktop_fps [MESHES] [FRAMES] [WIDTHxHEIGHT]
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/desktop/desktop_platform.h"
#include "engine/world.h"

int main(int argc, char** argv) {
  // Text that is not a number reads as 0 here, which leaves an empty scene and times the clear
  // alone.
  const int meshes = argc > 1 ? std::atoi(argv[1]) : 500;
  const int frames = argc > 2 ? std::atoi(argv[2]) : 300;
  engine::desktop::DesktopOptions options;
  // A size that does not match keeps the options' own values, and "800" alone replaces just the
  // width.
  if (argc > 3) std::sscanf(argv[3], "%dx%d", &options.window_size.x, &options.window_size.y);
  engine::World world;
  engine::desktop::DesktopPlatform platform(options);
  std::string error;
  if (!platform.Open(world, &error)) {
    std::fprintf(stderr, "tuvrel_desktop_fps: %s\n", error.c_str());
    return 1;
  }
  // Filled in by the scene builder through its reference capture, so the scene has to be loaded
  // before the timed loop uses it.
  engine::Object* camera = nullptr;
  world.RegisterScene(1, "fps", [&](engine::World& w) {
    camera = w.CreateObject("camera");
    camera->Add<engine::Camera>()->clear_colour = {0.3f, 0.5f, 0.7f, 1.0f};
    const auto hex = engine::shapes::HexPrism(5.0f, 3.0f);
    const auto sphere = engine::shapes::Sphere(1.5f);
    const auto box = engine::shapes::Box(glm::vec3(2.0f));
    // For 500 meshes the side is 1 + 22 = 23, so columns run from -11 to 11, or x from -99 to 99.
    // The added 1 also keeps the divisor above zero when there are no meshes.
    const int side = 1 + static_cast<int>(std::sqrt(static_cast<float>(meshes)));
    for (int i = 0; i < meshes; ++i) {
      engine::Object* o = w.CreateObject("piece");
      o->SetPosition(glm::vec3((i % side - side / 2) * 9.0f, -5.0f + (i % 3), (i / side) * 9.0f));
      auto* r = o->Add<engine::MeshRenderer>();
      r->mesh = i % 3 == 0 ? hex : i % 3 == 1 ? sphere : box;
      // Every tenth piece, from the first on, is half see-through, so blending is part of the
      // load.
      r->colour =
          glm::vec4(0.3f + 0.1f * (i % 7), 0.5f, 0.8f - 0.1f * (i % 5), i % 10 ? 1.0f : 0.5f);
    }
  });
  world.LoadScene(1);
  platform.Frame(world, 0.0f);  // uploads the meshes
  // The clock starts after the first frame, so the upload does not count.
  const auto start = std::chrono::steady_clock::now();
  for (int f = 0; f < frames && !world.quit_requested(); ++f) {
    // The sway follows the frame number and not the clock, so a slow and a fast device draw the
    // same views.
    camera->SetPosition(glm::vec3(std::sin(f * 0.01f) * 40.0f, 25.0f, -60.0f));
    camera->LookAt(glm::vec3(0.0f, 0.0f, 60.0f));
    platform.Frame(world, 1.0f / 60.0f);
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%d meshes, %dx%d: %.1f frames per second (%d frames in %.2f s)\n", meshes,
              options.window_size.x, options.window_size.y, frames / seconds, frames, seconds);
  return 0;
}
