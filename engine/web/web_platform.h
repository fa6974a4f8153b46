#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/viewer/viewer_profile.h"
#include "engine/web/web_storage.h"

namespace engine {
class World;
}
namespace engine::desktop {
class FontLibrary;
class GlRenderer;
}  // namespace engine::desktop

namespace engine::web {

class WebInput;

struct WebOptions {
  // The canvas the game draws into (a CSS selector).
  std::string canvas = "#canvas";
  bool viewer_mode = false;
  viewer::ViewerProfile viewer_profile = viewer::DefaultProfile();
  // A phone or tablet: the page fills its screen, 160 CSS pixels an inch.
  bool phone = false;
  // The screen's diagonal as the player gave it on the goggle page (0: none).
  float screen_inches = 0.0f;
  std::string language;
  // The three-dimensional views' resolution as a share of the canvas's, or
  // nullopt for the scale that holds the frame rate.
  std::optional<float> render_scale;
  // Fixed 1/60 s steps, one a drawn frame, instead of real time.
  bool fast = false;
  // Fixed steps a drawn frame in fast mode.
  int steps_per_frame = 1;
  // The statistics' file, saved to the browser's storage when it changes.
  std::string store_file;
  // The event log's file, each new line of it written to the console.
  std::string echo_events_file;
};

// The game in a browser tab: a WebGL2 context on the canvas with the
// desktop's renderer, Web Audio, the browser's devices and services plugged
// into the world, and frames on the browser's animation frames, paced to the
// world's target frame rate.
class WebPlatform {
 public:
  explicit WebPlatform(WebOptions options);
  WebPlatform(const WebPlatform&) = delete;
  WebPlatform& operator=(const WebPlatform&) = delete;
  ~WebPlatform();

  // False with `error` set when the canvas has no WebGL2.
  bool Open(World& world, std::string* error);
  // Runs frames on animation frames until the game quits; then `finished`.
  void Run(std::function<void()> finished);
  // `steps` steps of `dt` seconds (input, the world's step), then the frame
  // is shown.
  void Frame(float dt, int steps);

  void set_viewer_mode(bool on);

 private:
  static void Tick(void* self);
  void UpdateSizes();
  void EchoEvents();

  WebOptions options_;
  World* world_ = nullptr;
  int context_ = 0;
  std::unique_ptr<desktop::FontLibrary> fonts_;
  std::unique_ptr<WebInput> input_;
  desktop::GlRenderer* renderer_ = nullptr;  // owned by the world
  WebStorage storage_;
  std::function<void()> finished_;
  double last_step_ms_ = -1.0;
  int scene_ = -1;
  glm::ivec2 laid_out_for_{0};
  bool layout_reported_ = false;
  long long echoed_bytes_ = 0;
  std::string echo_partial_;
};

}  // namespace engine::web
