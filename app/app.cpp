#include "app/app.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>

#include "app/autoplay/auto_player.h"
#include "app/autoplay/plan.h"
#include "app/setup.h"
#include "engine/desktop/desktop_platform.h"
#include "engine/desktop/gl_renderer.h"
#include "engine/viewer/viewer_choice.h"
#include "engine/world.h"
#include "game/core/Condition.h"
#include "game/core/GameScenes.h"
#include "game/core/LangSelector.h"
#include "game/text/GameText.h"

namespace app {

namespace {

constexpr float kFixedStep = 1.0f / 60.0f;

// Headless: fixed 1/60 s steps as fast as the CPU allows.
void RunFrames(engine::World& world, const Options& options) {
  for (long long frame = 0; !world.quit_requested(); ++frame) {
    if (options.frames && frame >= *options.frames) break;
    world.Step(kFixedStep);
    world.render().Draw(world);
  }
}

// The CPU time of the whole process (the software renderer's threads too),
// in milliseconds; unlike the clock it barely moves when the machine is busy
// with other work.
double ProcessCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// In the window without waiting for the clock: fixed 1/60 s steps, each
// drawn, as fast as the drawing allows. With --frame-stats each frame's time
// and draw calls are written down.
bool RunFramesInWindow(engine::desktop::DesktopPlatform& platform, engine::World& world,
                       const Options& options) {
  std::ofstream stats;
  if (!options.frame_stats_file.empty()) {
    stats.open(options.frame_stats_file, std::ios::binary | std::ios::trunc);
    if (!stats) {
      std::fprintf(stderr, "tuvrel: cannot write the frame statistics \"%s\"\n",
                   options.frame_stats_file.c_str());
      return false;
    }
    stats << "frame ms cpu_ms draw_calls\n";
  }
  using Clock = std::chrono::steady_clock;
  for (long long frame = 0; !world.quit_requested(); ++frame) {
    if (options.frames && frame >= *options.frames) break;
    const auto start = Clock::now();
    const double cpu_start = ProcessCpuMs();
    platform.Frame(world, kFixedStep);
    if (stats.is_open()) {
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      stats << frame << ' ' << ms << ' ' << ProcessCpuMs() - cpu_start << ' '
            << platform.renderer().draw_calls() << ' ' << platform.renderer().render_scale()
            << '\n';
    }
  }
  if (!stats.is_open()) return true;
  stats.close();
  if (!stats) {
    std::fprintf(stderr, "tuvrel: cannot write the frame statistics \"%s\"\n",
                 options.frame_stats_file.c_str());
    return false;
  }
  return true;
}

engine::desktop::DesktopOptions DesktopOptionsFrom(const Options& options,
                                                   engine::SettingsStore& store) {
  engine::desktop::DesktopOptions desktop;
  // The goggle asked for is kept for the next time; without one, the kept one.
  desktop.viewer_profile = engine::viewer::PickViewer(options.viewer, &store).profile;
  if (options.window_size)
    desktop.window_size = glm::ivec2(options.window_size->first, options.window_size->second);
  desktop.viewer_mode = desktop.viewer_mode || options.vr;
  // In the goggle a steady frame rate matters more than sharpness.
  desktop.render_scale = ChooseRenderScale(options, store, desktop.viewer_mode);
  desktop.language = options.lang;
  desktop.screenshot_file = options.screenshot_file;
  desktop.screenshot_frame = options.screenshot_frame;
  desktop.frames = options.frames;
  // Frames that do not follow the clock would show a hint timed by the clock
  // at an arbitrary frame.
  desktop.controls_hint = !options.fast;
  return desktop;
}

}  // namespace

int Run(const Options& options) {
  engine::World world;
  if (!SetUpWorld(world, options)) return 1;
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
    ran = RunFramesInWindow(*platform, world, options);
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
