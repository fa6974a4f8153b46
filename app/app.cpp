#include "app/app.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "engine/random.h"
#include "engine/world.h"

namespace app {

namespace {

constexpr float kFixedStep = 1.0f / 60.0f;

// The built-in assets: next to the executable when installed, otherwise the
// source tree's folder.
std::filesystem::path BuiltInAssets() {
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    auto beside = self.parent_path() / "assets";
    if (std::filesystem::is_directory(beside, ec)) return beside;
  }
  return TUVREL_ASSET_DIR;
}

bool SetUp(engine::World& world, const Options& options) {
  world.set_verbose(options.verbose);
  if (options.seed) {
    engine::Random::Seed(*options.seed);
  } else {
    engine::Random::SeedFromSystem();
  }
  if (!options.events_file.empty()) {
    std::string error;
    if (!world.events().Open(options.events_file, &error)) {
      std::fprintf(stderr, "tuvrel: %s\n", error.c_str());
      return false;
    }
  }
  if (!options.assets_dir.empty()) {
    std::error_code ec;
    if (!std::filesystem::is_directory(options.assets_dir, ec)) {
      std::fprintf(stderr, "tuvrel: --assets: no such folder \"%s\"\n",
                   options.assets_dir.c_str());
      return false;
    }
    world.resources().AddRoot(options.assets_dir);
  }
  world.resources().AddRoot(BuiltInAssets());

  std::filesystem::path data_dir = options.data_dir.empty()
                                       ? engine::SettingsStore::DefaultDirectory()
                                       : std::filesystem::path(options.data_dir);
  if (data_dir.empty()) {
    world.Log("no data directory: statistics are kept for this run only");
  } else {
    world.store().Open(data_dir, [&world](const std::string& message) { world.Log(message); });
  }
  return true;
}

void RunFrames(engine::World& world, const Options& options) {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  for (long long frame = 0; !world.quit_requested(); ++frame) {
    if (options.frames && frame >= *options.frames) break;
    float dt = kFixedStep;
    if (!options.headless) {
      // Real time: wait for the next frame of the target rate, and never
      // step more than a tenth of a second at once.
      const int fps = world.target_frame_rate() > 0 ? world.target_frame_rate() : 60;
      std::this_thread::sleep_until(last + std::chrono::microseconds(1000000 / fps));
      auto now = Clock::now();
      dt = frame == 0 ? 0.0f : std::min(0.1f, std::chrono::duration<float>(now - last).count());
      last = now;
    }
    world.Step(dt);
    world.render().Draw(world);
  }
}

}  // namespace

int Run(const Options& options) {
  engine::World world;
  if (!SetUp(world, options)) return 1;
  if (!options.headless) {
    std::fprintf(stderr,
                 "tuvrel: this build has no window yet; running without one in real time\n");
  }
  RunFrames(world, options);
  world.events().Close();
  return 0;
}

}  // namespace app
