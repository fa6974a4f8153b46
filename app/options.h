#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

// What the command line of tuvrel asks for.
struct Options {
  bool headless = false;
  std::optional<long long> frames;
  std::optional<unsigned long long> seed;
  std::string data_dir;
  std::string assets_dir;
  std::string events_file;
  bool help = false;
  bool verbose = false;
  // The language code (ja, en, nl, zh-CN, zh-TW, ko) instead of the system's.
  std::string lang;
  // The scene the boot scene changes to instead of MENU ("GAME", ...).
  std::string start_scene;
  // FIELD=VALUE settings of the shared game state, applied before boot.
  std::vector<std::pair<std::string, std::string>> set_fields;
  std::string dump_scene_file;
  bool list_texts = false;
  bool showcase = false;
  // The window: the cardboard view, its size, and a screenshot of a frame.
  bool vr = false;
  // The goggle: a built-in viewer's name or a viewer's link ("" for the
  // one chosen before).
  std::string viewer;
  // In the window: fixed 1/60 s frames as fast as they are drawn.
  bool fast = false;
  std::optional<std::pair<int, int>> window_size;
  // The three-dimensional views' resolution as a share of the window's:
  // 50 to 100 (per cent), kRenderScaleAuto for the automatic one, unset for
  // the kept choice.
  std::optional<int> render_scale;
  std::string screenshot_file;
  std::optional<long long> screenshot_frame;
  // With --fast: one line a frame (its number, milliseconds, CPU
  // milliseconds of the process, draw calls, the render scale it was drawn at).
  std::string frame_stats_file;
  // The automatic player and its plan ("" for the default plan).
  bool autoplay = false;
  std::string autoplay_plan;
};

inline constexpr int kRenderScaleAuto = 0;

struct ParseResult {
  Options options;
  // Empty when the command line is good; otherwise one line naming the
  // option or value at fault.
  std::string error;
};

ParseResult ParseOptions(const std::vector<std::string>& args);

// The text of --help.
std::string Usage();

}  // namespace app
