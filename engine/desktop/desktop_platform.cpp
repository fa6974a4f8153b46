/*
 * Runs the game in an SDL window with an OpenGL context. Open builds the window, renderer, audio
 * and input and gives the servers to the world, which then owns them while plain pointers stay
 * here. Run calls Frame at the target rate until a quit is requested or the frame limit is
 * reached; each frame handles events, steps the world, draws and shows the result. The destructor
 * puts null servers back into the world, so the world must outlive the platform.
 */
#include "engine/desktop/desktop_platform.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>

#include <SDL.h>
#include <epoxy/gl.h>

#include "engine/desktop/fonts.h"
#include "engine/desktop/gl_renderer.h"
#include "engine/desktop/sdl_audio.h"
#include "engine/desktop/sdl_input.h"
#include "engine/desktop/sdl_system.h"
#include "engine/headless/null_servers.h"
#include "engine/world.h"

namespace engine::desktop {

namespace {

// The hint to press F1 shows this long after the window opens.
constexpr double kHintSeconds = 6.0;
constexpr const char* kHintText = "F1: controls";

// The counter's zero point is arbitrary, so only differences between two readings mean anything.
double Seconds() {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

// Asks for OpenGL 3.3 core, or OpenGL ES 3.0 where desktop OpenGL is not to
// be had (phones, some drivers).
SDL_GLContext CreateContext(SDL_Window* window, GlDialect* dialect) {
#ifndef __ANDROID__
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  // When this fails, control falls through to the ES request, which sets all three attributes
  // anew.
  if (SDL_GLContext context = SDL_GL_CreateContext(window)) {
    *dialect = GlDialect::Desktop33;
    return context;
  }
#endif
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  *dialect = GlDialect::Es30;
  return SDL_GL_CreateContext(window);
}

}  // namespace

const char* DesktopPlatform::ControlsText() {
  return "Controls\n"
         "Mouse or touch: point, tap, drag\n"
         "Right mouse button drag or arrow keys: turn the head\n"
         "J (or a tap in the cardboard view): jump to dive or surface\n"
         "R (or a long touch in the cardboard view): look ahead again (recentre)\n"
         "Space: end the look\n"
         "F1: show or hide the controls\n"
         "F11: full screen\n"
         "F12: save a screenshot\n"
         "Esc: quit\n"
         "Start with --vr for the cardboard view, --viewer NAME|LINK for your goggle";
}

DesktopPlatform::DesktopPlatform(DesktopOptions options) : options_(std::move(options)) {}

DesktopPlatform::~DesktopPlatform() {
  // Replacing the servers destroys the renderer and the audio server while the context, the fonts
  // and SDL still exist. The input source is cleared first because input_ is freed just below.
  // After a failed Open world_ is null and there is nothing to take back.
  if (world_ != nullptr) {
    world_->input().set_source(nullptr);
    world_->set_render_server(std::make_unique<NullRenderServer>());
    world_->set_audio_server(std::make_unique<NullAudioServer>());
    world_->set_system(std::make_unique<HeadlessSystem>());
  }
  input_.reset();
  fonts_.reset();
  if (context_ != nullptr) SDL_GL_DeleteContext(context_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  // A mask of 0 asks for all subsystems, so this quits only if some part of SDL is up.
  if (SDL_WasInit(0) != 0) SDL_Quit();
}

// On failure returns false and leaves what was already made in the members, for the destructor to
// free; `error` may be null.
bool DesktopPlatform::Open(World& world, std::string* error) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    if (error) *error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  SDL_InitSubSystem(SDL_INIT_SENSOR);  // without sensors the emulations take over
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // The three-dimensional view is drawn straight into the window.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
  if (options_.hidden) flags |= SDL_WINDOW_HIDDEN;
  // At least 64 pixels each way: 0 by 300 opens as 64 by 300.
  const glm::ivec2 size = glm::max(options_.window_size, glm::ivec2(64));
  window_ = SDL_CreateWindow("tuvrel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                             size.y, flags);
  if (window_ == nullptr) {
    if (error) *error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  GlDialect dialect = GlDialect::Desktop33;
  context_ = CreateContext(window_, &dialect);
  if (context_ == nullptr) {
    if (error)
      *error = std::string("no OpenGL 3.3 or OpenGL ES 3.0 for the window: ") + SDL_GetError();
    return false;
  }
  SDL_GL_MakeCurrent(window_, context_);
  SDL_GL_SetSwapInterval(1);

  // The renderer opens the glyph atlas of the language the game draws in.
  fonts_ = std::make_unique<FontLibrary>();

  auto renderer = std::make_unique<GlRenderer>(fonts_.get());
  if (!renderer->Init(dialect, error)) return false;
  renderer->set_window_shows_parts(part_copy_.Open());
  renderer->set_viewer_mode(options_.viewer_mode);
  renderer->set_render_scale(options_.render_scale);
  renderer_ = renderer.get();

  auto audio = std::make_unique<SdlAudioServer>();
  std::string audio_problem;
  // A failure here is not fatal: the server is installed all the same.
  if (!audio->Open(&audio_problem))
    std::fprintf(stderr, "tuvrel: %s; sounds are timed but not heard\n", audio_problem.c_str());
  audio_ = audio.get();

  input_ = std::make_unique<SdlInput>();
  input_->OpenSensors();

  // Set only after the last step that can fail, so a failed Open leaves the world's servers
  // untouched.
  world_ = &world;
  world.set_render_server(std::move(renderer));
  world.set_audio_server(std::move(audio));
  world.set_system(std::make_unique<SdlSystem>(options_.language));
  world.input().set_source(input_.get());
  // Needs renderer_ and input_, and gives the world its real screen before the first step.
  UpdateSizes(world);
  opened_at_ = Seconds();
  UpdateHelp(0.0);
  return true;
}

// Frame calls this before the step and again after it, so the viewer's layout is worked out anew
// only when the window's pixel size differs from the last one.
void DesktopPlatform::UpdateSizes(World& world) {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  // A window without drawable pixels counts as 1 by 1, which keeps later divisions by its size
  // away from zero.
  const glm::ivec2 window(std::max(1, width), std::max(1, height));
  renderer_->set_window_size(window);
  if (window != laid_out_for_) {
    laid_out_for_ = window;
    renderer_->set_viewer_layout(
        LayOutWindow(options_.viewer_profile, window, DisplayDpi(), FillsDisplay(window)));
    input_->set_viewer_layout(renderer_->viewer_layout());
  }
  const viewer::ViewerLayout& layout = renderer_->viewer_layout();
  bool cardboard = CardboardActive(world, options_.viewer_mode);
  if (cardboard && !layout.problem.empty()) {
    // This runs every frame, so the problem is printed only once.
    if (!layout_reported_)
      std::fprintf(stderr, "tuvrel: %s; the view stays flat\n", layout.problem.c_str());
    layout_reported_ = true;
    cardboard = false;
  }
  // Unlike `cardboard`, the flag passed here leaves out whether the present scene uses the viewer;
  // the world decides that by itself.
  SetWorldScreen(world, layout, window, options_.viewer_mode && layout.problem.empty(),
                 DisplayDpi(), FillsDisplay(window));
  input_->set_screen_size(window);
  input_->set_cardboard_view(cardboard);
}

// Returns 0 when the density is unknown. The diagonal value stands in when the horizontal one is
// not given.
float DesktopPlatform::DisplayDpi() const {
  float diagonal = 0.0f, horizontal = 0.0f, vertical = 0.0f;
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display < 0 || SDL_GetDisplayDPI(display, &diagonal, &horizontal, &vertical) != 0)
    return 0.0f;
  return horizontal > 0.0f ? horizontal : diagonal;
}

bool DesktopPlatform::FillsDisplay(glm::ivec2 window) const {
#ifdef __ANDROID__
  (void)window;
  return true;
#else
  // This bit is also part of SDL_WINDOW_FULLSCREEN_DESKTOP, so both kinds of full screen count.
  // Otherwise the window must match the desktop exactly, as 1920 by 1080 on a desktop of that
  // size.
  if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0) return true;
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window_);
  return display >= 0 && SDL_GetDesktopDisplayMode(display, &mode) == 0 && mode.w == window.x &&
         mode.h == window.y;
#endif
}

void DesktopPlatform::UpdateHelp(double seconds) {
  // The game gives these in its language; until it has, they are English.
  const World::PlatformTexts* texts = world_ ? &world_->platform_texts() : nullptr;
  // The game's texts are used only when both are there, so hint and controls are in one language.
  const bool own = texts && !texts->help_hint.empty() && !texts->help_controls.empty();
  if (help_visible_)
    renderer_->set_help_text(own ? texts->help_controls : ControlsText());
  else if (options_.controls_hint && seconds < kHintSeconds)
    renderer_->set_help_text(own ? texts->help_hint : kHintText);
  else
    renderer_->set_help_text("");
}

// For the screenshot asked for in the options: a failure is remembered and makes Run return false.
// One taken with F12 only prints its error.
void DesktopPlatform::TakeScreenshot(const std::string& path) {
  std::string error;
  if (!renderer_->SaveScreenshot(path, &error)) {
    std::fprintf(stderr, "tuvrel: %s\n", error.c_str());
    screenshot_failed_ = true;
  }
}

void DesktopPlatform::HandleEvent(World& world, const SDL_Event& event) {
  if (event.type == SDL_QUIT) {
    world.RequestQuit();
    return;
  }
  // Repeats are left out, so holding F1 or F11 does not switch back and forth. They go on to
  // input_ like other events not taken here.
  if (event.type == SDL_KEYDOWN && !event.key.repeat) {
    switch (event.key.keysym.sym) {
      case SDLK_ESCAPE:
        world.RequestQuit();
        return;
      case SDLK_F1:
        help_visible_ = !help_visible_;
        return;
      case SDLK_F11: {
        const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
      }
      case SDLK_F12:
        // Only noted here; Frame saves it once the next picture is drawn.
        screenshot_asked_ = true;
        return;
      default:
        break;
    }
  }
  // The window may have lost what it showed: the next frame is drawn and
  // shown whole.
  if (event.type == SDL_WINDOWEVENT) {
    switch (event.window.event) {
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_RESIZED:
      case SDL_WINDOWEVENT_SIZE_CHANGED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_RESTORED:
        renderer_->set_window_kept(false);
        break;
      default:
        break;
    }
  }
  input_->HandleEvent(event);
}

void DesktopPlatform::Frame(World& world, float dt) {
  const double started = Seconds();
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(world, event);
  UpdateSizes(world);
  UpdateHelp(Seconds() - opened_at_);
  // Before the step, so that the game reads this frame's input.
  input_->Advance(dt);
  world.Step(dt);
  // The step may have changed the scene, and with it the cardboard view.
  UpdateSizes(world);
  // The head as late as can be: what it turned since the step read it.
  renderer_->set_late_head_turn(input_->LateHeadTurn());
  // Screenshots and pixel reads follow the draw and come before the picture is shown, while the
  // back buffer still holds it.
  world.render().Draw(world);
  if (!options_.screenshot_file.empty() && options_.screenshot_frame &&
      world.frame_count() == *options_.screenshot_frame)
    TakeScreenshot(options_.screenshot_file);
  if (screenshot_asked_) {
    screenshot_asked_ = false;
    char name[64];
    const std::time_t now = std::time(nullptr);
    // The name takes 26 characters and the closing null, well within the 64.
    std::strftime(name, sizeof(name), "tuvrel-%Y%m%d-%H%M%S.png", std::localtime(&now));
    std::string error;
    if (renderer_->SaveScreenshot(name, &error))
      std::fprintf(stderr, "tuvrel: screenshot saved as %s\n", name);
    else
      std::fprintf(stderr, "tuvrel: %s\n", error.c_str());
  }
  if (keep_pixels_) renderer_->ReadPixels(last_pixels_);
  // A frame drawn over the last one is shown by copying what it changed;
  // the back buffer then keeps it whole for the next.
  const std::optional<PixelRegion>& part = renderer_->changed_part();
  const bool copy = part_copy_.available() && part;
  if (copy)
    part_copy_.Show(*part);
  else
    SDL_GL_SwapWindow(window_);
  // A swap leaves the back buffer's content undefined, so after one the next frame cannot build on
  // it.
  renderer_->set_window_kept(copy);
  // The frame's whole work, the drawing the swap waits for included.
  const int fps = world.target_frame_rate() > 0 ? world.target_frame_rate() : 60;
  // The second value is the time a frame may take: about 16.7 milliseconds at 60 a second, which
  // also stands in for a rate of 0 or less.
  renderer_->FrameTook(Seconds() - started, 1.0 / fps);
}

bool DesktopPlatform::Run(World& world) {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  for (long long frame = 0; !world.quit_requested(); ++frame) {
    // A limit of 0 draws no frame at all.
    if (options_.frames && frame >= *options_.frames) break;
    // Wait for the next frame of the target rate, and never step more than a
    // tenth of a second at once.
    const int fps = world.target_frame_rate() > 0 ? world.target_frame_rate() : 60;
    // At 60 a second the wait ends 16,666 microseconds after the last frame began; if that time
    // has passed, it returns at once.
    std::this_thread::sleep_until(last + std::chrono::microseconds(1000000 / fps));
    const auto now = Clock::now();
    // The first frame steps by 0. After a stall of two seconds the step is 0.1, so game time falls
    // behind instead of leaping.
    const float dt =
        frame == 0 ? 0.0f : std::min(0.1f, std::chrono::duration<float>(now - last).count());
    last = now;
    Frame(world, dt);
  }
  return !screenshot_failed_;
}

}  // namespace engine::desktop
