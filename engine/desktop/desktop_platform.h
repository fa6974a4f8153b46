#pragma once

#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/desktop/cardboard.h"
#include "engine/desktop/gl_renderer.h"
#include "engine/desktop/window_part_copy.h"

struct SDL_Window;
union SDL_Event;

namespace engine {
class World;
}

namespace engine::desktop {

class FontLibrary;
class SdlAudioServer;
class SdlInput;

// A phone goes into the viewer: the cardboard view is on unless told.
#ifdef __ANDROID__
inline constexpr bool kViewerModeByDefault = true;
#else
inline constexpr bool kViewerModeByDefault = false;
#endif

struct DesktopOptions {
  glm::ivec2 window_size{1280, 720};
  // The cardboard view in the scenes that use the viewer, for this viewer.
  bool viewer_mode = kViewerModeByDefault;
  viewer::ViewerProfile viewer_profile = viewer::DefaultProfile();
  // The three-dimensional views' resolution as a share of the window's, or
  // nullopt for the scale that holds the frame rate.
  std::optional<float> render_scale = 1.0f;
  // A language code that wins over the system's ("" for none); it also picks
  // the regional letter shapes of the CJK font.
  std::string language;
  // Writes a PNG of the frame of that number, then goes on.
  std::string screenshot_file;
  std::optional<long long> screenshot_frame;
  // Quits after this many frames.
  std::optional<long long> frames;
  // The window is not shown (tests draw into it all the same).
  bool hidden = false;
  // "F1: controls" at the bottom left for the first seconds.
  bool controls_hint = true;
};

// The game on a desktop (or a phone): a window with an OpenGL context, the
// renderer, the sound device, the input devices and the system services
// plugged into the world, and the real-time frame loop. Keys of its own: F1
// shows the controls, F11 switches full screen, F12 saves a screenshot, Esc
// (or closing the window) quits. R (or a long touch in the cardboard view)
// recentres the view.
class DesktopPlatform {
 public:
  explicit DesktopPlatform(DesktopOptions options);
  DesktopPlatform(const DesktopPlatform&) = delete;
  DesktopPlatform& operator=(const DesktopPlatform&) = delete;
  // Gives the world null servers back before the window and its context go.
  ~DesktopPlatform();

  // Opens the window and plugs the servers into `world`. False with `error`
  // set when there is no display or no suitable OpenGL. A missing sound
  // device or missing fonts are only reported on stderr.
  bool Open(World& world, std::string* error);
  // Runs frames in real time at the world's target frame rate until the game
  // quits or the frame count is reached. False when a screenshot could not
  // be written.
  bool Run(World& world);
  // One frame of `dt` seconds: events, input, the world's step, drawing.
  void Frame(World& world, float dt);

  GlRenderer& renderer() { return *renderer_; }
  SdlInput& input() { return *input_; }
  SdlAudioServer& audio() { return *audio_; }
  bool help_visible() const { return help_visible_; }
  // While on, each frame's pixels are read from the window before it shows
  // them (the window's buffer holds nothing sound after that), for
  // last_pixels().
  void set_keep_pixels(bool on) { keep_pixels_ = on; }
  const GlRenderer::Pixels& last_pixels() const { return last_pixels_; }

  // The text that F1 shows.
  static const char* ControlsText();

 private:
  void HandleEvent(World& world, const SDL_Event& event);
  void UpdateSizes(World& world);
  // The display's pixels per inch, 0 when SDL cannot tell.
  float DisplayDpi() const;
  bool FillsDisplay(glm::ivec2 window) const;
  void TakeScreenshot(const std::string& path);
  void UpdateHelp(double seconds);

  DesktopOptions options_;
  World* world_ = nullptr;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::unique_ptr<FontLibrary> fonts_;
  std::unique_ptr<SdlInput> input_;
  GlRenderer* renderer_ = nullptr;   // owned by the world
  SdlAudioServer* audio_ = nullptr;  // owned by the world
  glm::ivec2 laid_out_for_{0};
  bool layout_reported_ = false;
  bool help_visible_ = false;
  bool screenshot_failed_ = false;
  bool keep_pixels_ = false;
  GlRenderer::Pixels last_pixels_;
  // F12's screenshot, taken when the next frame is drawn.
  bool screenshot_asked_ = false;
  WindowPartCopy part_copy_;
  double opened_at_ = 0.0;
};

}  // namespace engine::desktop
