#include "app/app.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/autoplay/auto_player.h"
#include "app/autoplay/plan.h"
#include "engine/desktop/desktop_platform.h"
#include "engine/headless/null_servers.h"
#include "engine/random.h"
#include "engine/scene_dump.h"
#include "engine/viewer/viewer_choice.h"
#include "engine/world.h"
#include "game/core/Condition.h"
#include "game/core/ConditionFields.h"
#include "game/core/GameScenes.h"
#include "game/core/LangSelector.h"
#include "game/core/SceneLoader.h"
#include "game/records/SaveStorageManager.h"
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
    // The player hears of it on screen; whoever started the game, here.
    world.store().SetCountKeys(SaveStorageManager::CounterKeys());
    world.store().Open(data_dir, [&world](const std::string& message) {
      std::fprintf(stderr, "tuvrel: %s\n", message.c_str());
      world.Log(message);
    });
  }
  return true;
}

// Headless: fixed 1/60 s steps as fast as the CPU allows.
void RunFrames(engine::World& world, const Options& options) {
  for (long long frame = 0; !world.quit_requested(); ++frame) {
    if (options.frames && frame >= *options.frames) break;
    world.Step(kFixedStep);
    world.render().Draw(world);
  }
}

// In the window without waiting for the clock: fixed 1/60 s steps, each
// drawn, as fast as the drawing allows.
void RunFramesInWindow(engine::desktop::DesktopPlatform& platform, engine::World& world,
                       const Options& options) {
  for (long long frame = 0; !world.quit_requested(); ++frame) {
    if (options.frames && frame >= *options.frames) break;
    platform.Frame(world, kFixedStep);
  }
}

engine::desktop::DesktopOptions DesktopOptionsFrom(const Options& options,
                                                   engine::SettingsStore& store) {
  engine::desktop::DesktopOptions desktop;
  // The goggle asked for is kept for the next time; without one, the kept one.
  desktop.viewer_profile = engine::viewer::PickViewer(options.viewer, &store).profile;
  if (options.window_size)
    desktop.window_size = glm::ivec2(options.window_size->first, options.window_size->second);
  desktop.viewer_mode = desktop.viewer_mode || options.vr;
  desktop.language = options.lang;
  desktop.screenshot_file = options.screenshot_file;
  desktop.screenshot_frame = options.screenshot_frame;
  desktop.frames = options.frames;
  return desktop;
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

// The player's summary line, or why it did not finish; the exit code.
int ReportAutoplay(const autoplay::AutoPlayer& player, int code) {
  switch (player.outcome()) {
    case autoplay::AutoPlayer::Outcome::kDone:
      std::printf("%s\n", player.Summary().c_str());
      std::fflush(stdout);
      return code;
    case autoplay::AutoPlayer::Outcome::kStuck:
      std::fprintf(stderr, "tuvrel: %s\n", player.stuck_message().c_str());
      std::fprintf(stderr, "tuvrel: %s before it got stuck\n", player.Summary().c_str());
      return player.ExitCode();
    case autoplay::AutoPlayer::Outcome::kUnreadableStage:
      std::fprintf(stderr, "tuvrel: %s\n", player.stuck_message().c_str());
      std::fprintf(stderr, "tuvrel: %s before the stage that could not be read\n",
                   player.Summary().c_str());
      return player.ExitCode();
    case autoplay::AutoPlayer::Outcome::kPlaying:
      break;
  }
  std::fprintf(stderr, "tuvrel: autoplay stopped before its plan was done (%s)\n",
               player.Summary().c_str());
  return player.ExitCode();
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
  // The window, the renderer, sound and the devices; gone before the world.
  std::unique_ptr<engine::desktop::DesktopPlatform> platform;
  if (!options.headless) {
    platform = std::make_unique<engine::desktop::DesktopPlatform>(
        DesktopOptionsFrom(options, world.store()));
    std::string error;
    if (!platform->Open(world, &error)) {
      std::fprintf(stderr, "tuvrel: %s (--headless runs without a window)\n", error.c_str());
      return 1;
    }
  }
  // The automatic player takes the place of the devices.
  std::unique_ptr<autoplay::AutoPlayer> player;
  if (options.autoplay) {
    player = std::make_unique<autoplay::AutoPlayer>(
        world, autoplay::ParsePlan(options.autoplay_plan).plan);
    world.input().set_source(player.get());
  }
  InstallGame(world);
  world.LoadScene(options.showcase ? SHOWCASE_SCENE : static_cast<int>(GameDefine::SCENE::BOOT));
  bool ran = true;
  if (platform && options.fast)
    RunFramesInWindow(*platform, world, options);
  else if (platform)
    ran = platform->Run(world);
  else
    RunFrames(world, options);
  bool dumped = options.dump_scene_file.empty() || DumpScene(world, options.dump_scene_file);
  int code = dumped && ran ? 0 : 1;
  if (player) {
    world.input().set_source(nullptr);
    code = ReportAutoplay(*player, code);
  }
  world.store().Commit();
  if (world.store().failed_writes() > 0) {
    std::fprintf(stderr, "tuvrel: the statistics of this run could not all be saved in %s\n",
                 world.store().file_path().string().c_str());
    if (code == 0) code = 1;
  }
  std::string error;
  if (!world.events().Close(&error)) {
    std::fprintf(stderr, "tuvrel: %s\n", error.c_str());
    if (code == 0) code = 1;
  }
  return code;
}

}  // namespace app
