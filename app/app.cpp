#include "app/app.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include <fstream>

#include "engine/headless/null_servers.h"
#include "engine/random.h"
#include "engine/scene_dump.h"
#include "engine/world.h"
#include "game/core/Condition.h"
#include "game/core/ConditionFields.h"
#include "game/core/GameScenes.h"
#include "game/core/LangSelector.h"
#include "game/core/SceneLoader.h"
#include "game/text/GameText.h"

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
  auto system = std::make_unique<engine::HeadlessSystem>();
  if (!options.lang.empty()) system->set_language(options.lang);
  world.set_system(std::move(system));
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
      std::fprintf(stderr, "tuvrel: --assets: no such folder \"%s\"\n", options.assets_dir.c_str());
      return false;
    }
    world.resources().AddRoot(options.assets_dir);
  }
  world.resources().AddRoot(BuiltInAssets());
  // Sounds and voices made by the build.
  world.resources().AddRoot(TUVREL_GENERATED_ASSET_DIR);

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

// The developer options that shape the game before it boots; false (with
// the message written) for a bad field or value.
bool ApplyGameOptions(const Options& options) {
  for (const auto& [field, value] : options.set_fields) {
    std::string error;
    if (!ConditionFields::Set(field, value, &error)) {
      std::fprintf(stderr, "tuvrel: --set: %s\n", error.c_str());
      return false;
    }
  }
  if (!options.start_scene.empty()) {
    for (int s = 0; s <= static_cast<int>(GameDefine::SCENE::CREDIT); ++s) {
      auto scene = static_cast<GameDefine::SCENE>(s);
      if (options.start_scene == GameDefine::SceneName(scene)) SceneLoader::start_scene = scene;
    }
  }
  return true;
}

bool DumpScene(const engine::World& world, const std::string& path) {
  nlohmann::json dump = {
      {"scene", world.SceneName(world.active_scene())},
      {"frame", world.frame_count()},
      {"condition", ConditionFields::ToJson()},
      {"objects", engine::DumpObjects(world)},
  };
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << dump.dump(1) << "\n";
  out.close();
  if (!out) {
    std::fprintf(stderr, "tuvrel: cannot write the scene dump \"%s\"\n", path.c_str());
    return false;
  }
  return true;
}

}  // namespace

int Run(const Options& options) {
  engine::World world;
  if (!SetUp(world, options)) return 1;
  if (options.list_texts) {
    GameDefine::LANG lang = LangSelector::LangFromSystemLanguage(world.system().SystemLanguage());
    std::fputs(GameText::TableJson(lang).c_str(), stdout);
    std::fputs("\n", stdout);
    return 0;
  }
  if (!ApplyGameOptions(options)) return 2;
  InstallGame(world);
  world.LoadScene(options.showcase ? SHOWCASE_SCENE : static_cast<int>(GameDefine::SCENE::BOOT));
  if (!options.headless) {
    std::fprintf(stderr,
                 "tuvrel: this build has no window yet; running without one in real time\n");
  }
  RunFrames(world, options);
  bool dumped = options.dump_scene_file.empty() || DumpScene(world, options.dump_scene_file);
  world.events().Close();
  return dumped ? 0 : 1;
}

}  // namespace app
