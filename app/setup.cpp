/*
 * Turns parsed options into a configured world before the game boots, and writes the results out
 * afterwards. SetUpWorld prepares the engine side and ApplyGameOptions the game's shared static
 * state; both stop at the first refusal, print the reason to stderr and leave earlier steps
 * applied. ChooseRenderScale reads and writes a settings store, so when that is the world's store,
 * SetUpWorld has to run first because it opens it. DumpScene and ReportAutoplay only read the
 * world and the player they are given.
 */
#include "app/setup.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/autoplay/auto_player.h"
#include "engine/headless/null_servers.h"
#include "engine/random.h"
#include "engine/scene_dump.h"
#include "engine/settings_store.h"
#include "engine/world.h"
#include "game/core/ConditionFields.h"
#include "game/core/GameDefine.h"
#include "game/core/SceneLoader.h"
#include "game/records/SaveStorageManager.h"

namespace app {

namespace {

// The built-in assets: next to the executable when installed, otherwise the
// source tree's folder.
std::filesystem::path BuiltInAssets() {
  // The error code overloads keep a missing /proc or folder from throwing; either case falls
  // through to the compiled-in path.
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    auto beside = self.parent_path() / "assets";
    if (std::filesystem::is_directory(beside, ec)) return beside;
  }
  return TUVREL_ASSET_DIR;
}

}  // namespace

// The kept render scale: per cent from 50 to 100, or this for the automatic
// one (0, never written, is no choice).
constexpr const char* kRenderScaleKey = "render_scale";
// Differs from kRenderScaleAuto, which is 0 and would read back as nothing kept. It lies outside
// 50 to 100, so it cannot be mistaken for a percentage.
constexpr int kKeptAutomatic = 1;

std::optional<float> ChooseRenderScale(const Options& options, engine::SettingsStore& store,
                                       bool automatic_by_default) {
  // 75 gives 0.75f, and kRenderScaleAuto gives nullopt.
  const auto from_percent = [](int percent) -> std::optional<float> {
    if (percent == kRenderScaleAuto) return std::nullopt;
    return static_cast<float>(percent) / 100.0f;
  };
  // Comes before the --fast and screenshot test, so an explicit scale wins there too and is still
  // kept. Automatic arrives as 0 and is stored as 1.
  if (options.render_scale) {
    store.SetInt(kRenderScaleKey, *options.render_scale == kRenderScaleAuto
                                      ? kKeptAutomatic
                                      : *options.render_scale);
    return from_percent(*options.render_scale);
  }
  // Returns without touching the store, so the kept choice survives for the next ordinary run.
  if (options.fast || !options.screenshot_file.empty()) return 1.0f;
  const int kept = store.GetInt(kRenderScaleKey);
  if (kept == kKeptAutomatic) return std::nullopt;
  if (kept >= 50 && kept <= 100) return from_percent(kept);
  // A kept 30, for example, is reported and then treated like no choice; 0 goes to the default
  // silently.
  if (kept != 0)
    std::fprintf(stderr, "tuvrel: the kept render scale %d in %s is not one; using the default\n",
                 kept, store.file_path().string().c_str());
  // The explicit optional is needed because nullopt and a plain float have no common type.
  return automatic_by_default ? std::nullopt : std::optional<float>(1.0f);
}

bool SetUpWorld(engine::World& world, const Options& options) {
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
  // Without a folder the store is never opened, and set-up still succeeds.
  if (data_dir.empty()) {
    world.Log("no data directory: statistics are kept for this run only");
  } else {
    // The player hears of it on screen; whoever started the game, here.
    world.store().SetCountKeys(SaveStorageManager::CounterKeys());
    // The callback holds the world by reference, so the world must outlive any use of it. Messages
    // arriving here do not make set-up fail.
    world.store().Open(data_dir, [&world](const std::string& message) {
      std::fprintf(stderr, "tuvrel: %s\n", message.c_str());
      world.Log(message);
    });
  }
  return true;
}

bool ApplyGameOptions(const Options& options) {
  // Applied in the order given, so a later setting of the same field is applied after an earlier
  // one.
  for (const auto& [field, value] : options.set_fields) {
    std::string error;
    if (!ConditionFields::Set(field, value, &error)) {
      std::fprintf(stderr, "tuvrel: --set: %s\n", error.c_str());
      return false;
    }
  }
  if (!options.start_scene.empty()) {
    // Relies on scene values running from 0 to CREDIT; a scene numbered above CREDIT would not be
    // found.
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
  // Closing flushes the buffer, so the single test below covers a failed open, write or flush.
  out.close();
  if (!out) {
    std::fprintf(stderr, "tuvrel: cannot write the scene dump \"%s\"\n", path.c_str());
    return false;
  }
  return true;
}

// Only a finished plan passes the caller's code through and prints to stdout; the other outcomes
// use the player's own exit code and stderr.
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
    // Still playing means the run ended first, which the message after the switch reports.
    case autoplay::AutoPlayer::Outcome::kPlaying:
      break;
  }
  std::fprintf(stderr, "tuvrel: autoplay stopped before its plan was done (%s)\n",
               player.Summary().c_str());
  return player.ExitCode();
}

}  // namespace app
