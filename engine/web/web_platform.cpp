#include "engine/web/web_platform.h"

#include <algorithm>
#include <cstdio>

#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/desktop/cardboard.h"
#include "engine/desktop/fonts.h"
#include "engine/desktop/gl_renderer.h"
#include "engine/headless/null_servers.h"
#include "engine/web/web_audio.h"
#include "engine/web/web_input.h"
#include "engine/web/web_system.h"
#include "engine/world.h"

namespace engine::web {

namespace {

constexpr float kFixedStep = 1.0f / 60.0f;
// An animation frame that comes this much early still steps: the browser's
// frames are not exactly 1/60 s apart.
constexpr double kEarlyMs = 2.0;

// clang-format off
EM_JS(void, tuvrel_console_line, (const char* line), {
  console.log(UTF8ToString(line));
});

EM_JS(void, tuvrel_page_scene, (const char* name), {
  if (globalThis.tuvrelPage) globalThis.tuvrelPage.setScene(UTF8ToString(name));
});

// Each frame's end and draw calls, for a page that measures the frames
// (bench/web-frames.py gives it the list).
EM_JS(void, tuvrel_page_frame_drawn, (int draw_calls), {
  var stats = globalThis.tuvrelFrameStats;
  if (stats) stats.push([performance.now(), draw_calls]);
});
// clang-format on

}  // namespace

WebPlatform::WebPlatform(WebOptions options) : options_(std::move(options)) {}

WebPlatform::~WebPlatform() {
  emscripten_cancel_main_loop();
  if (world_ != nullptr) {
    world_->input().set_source(nullptr);
    world_->set_render_server(std::make_unique<NullRenderServer>());
    world_->set_audio_server(std::make_unique<NullAudioServer>());
    world_->set_system(std::make_unique<HeadlessSystem>());
  }
  input_.reset();
  if (context_ > 0) emscripten_webgl_destroy_context(context_);
}

bool WebPlatform::Open(World& world, std::string* error) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_TRUE;  // the three-dimensional view is drawn straight into it
  attributes.antialias = EM_FALSE;
  attributes.preserveDrawingBuffer = EM_FALSE;
  attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
  context_ = emscripten_webgl_create_context(options_.canvas.c_str(), &attributes);
  if (context_ <= 0) {
    if (error) *error = "this browser offers no WebGL2 on the canvas " + options_.canvas;
    return false;
  }
  emscripten_webgl_make_context_current(context_);

  // The renderer opens the glyph atlas of the language the game draws in.
  fonts_ = std::make_unique<desktop::FontLibrary>();

  auto renderer = std::make_unique<desktop::GlRenderer>(fonts_.get());
  if (!renderer->Init(desktop::GlDialect::Es30, error)) return false;
  renderer->set_viewer_mode(options_.viewer_mode);
  renderer->set_render_scale(options_.render_scale);
  renderer_ = renderer.get();

  input_ = std::make_unique<WebInput>();
  input_->Listen(options_.canvas.c_str());

  world_ = &world;
  world.set_render_server(std::move(renderer));
  world.set_audio_server(std::make_unique<WebAudioServer>());
  world.set_system(std::make_unique<WebSystem>(options_.language));
  world.input().set_source(input_.get());
  UpdateSizes();
  // A copy that the browser could not keep is a failed write of the store,
  // told to the player as the desktop's are.
  storage_.set_failure_reporter(
      [&world](const std::string& message) { world.store().ReportFailedWrite(message); });
  if (!options_.store_file.empty()) storage_.SaveIfChanged(options_.store_file);
  return true;
}

void WebPlatform::set_viewer_mode(bool on) {
  options_.viewer_mode = on;
  if (renderer_ != nullptr) renderer_->set_viewer_mode(on);
  if (world_ != nullptr) UpdateSizes();
}

void WebPlatform::UpdateSizes() {
  // The canvas fills its box at the device's pixel ratio.
  double css_width = 0.0, css_height = 0.0;
  emscripten_get_element_css_size(options_.canvas.c_str(), &css_width, &css_height);
  const double ratio = std::max(0.5, emscripten_get_device_pixel_ratio());
  const glm::ivec2 window(std::max(1, static_cast<int>(css_width * ratio + 0.5)),
                          std::max(1, static_cast<int>(css_height * ratio + 0.5)));
  int width = 0, height = 0;
  emscripten_get_canvas_element_size(options_.canvas.c_str(), &width, &height);
  if (width != window.x || height != window.y)
    emscripten_set_canvas_element_size(options_.canvas.c_str(), window.x, window.y);
  renderer_->set_window_size(window);
  if (window != laid_out_for_) {
    laid_out_for_ = window;
    // A phone's browser has 160 CSS pixels to the inch, near enough for
    // the lenses; elsewhere the page is laid out as a phone of its shape.
    const float dots_per_inch = options_.phone ? static_cast<float>(160.0 * ratio) : 0.0f;
    renderer_->set_viewer_layout(
        desktop::LayOutWindow(options_.viewer_profile, window, dots_per_inch, options_.phone));
  }
  const viewer::ViewerLayout& layout = renderer_->viewer_layout();
  bool cardboard = desktop::CardboardActive(*world_, options_.viewer_mode);
  if (cardboard && !layout.problem.empty()) {
    if (!layout_reported_)
      std::fprintf(stderr, "tuvrel: %s; the view stays flat\n", layout.problem.c_str());
    layout_reported_ = true;
    cardboard = false;
  }
  // Texts are sized by the CSS pixel: 160 to the inch on a phone, 96 elsewhere.
  const float page_dpi = static_cast<float>((options_.phone ? 160.0 : 96.0) * ratio);
  desktop::SetWorldScreen(*world_, layout, window, options_.viewer_mode && layout.problem.empty(),
                          page_dpi, true);
  input_->set_canvas(static_cast<float>(ratio), window.y);
  input_->set_cardboard_view(cardboard, window.x / 2);
}

void WebPlatform::EchoEvents() {
  if (options_.echo_events_file.empty()) return;
  std::FILE* file = std::fopen(options_.echo_events_file.c_str(), "rb");
  if (file == nullptr) return;
  if (std::fseek(file, static_cast<long>(echoed_bytes_), SEEK_SET) == 0) {
    char buffer[8192];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof(buffer), file)) > 0) {
      echoed_bytes_ += static_cast<long long>(n);
      echo_partial_.append(buffer, n);
    }
  }
  std::fclose(file);
  std::size_t start = 0;
  for (std::size_t end; (end = echo_partial_.find('\n', start)) != std::string::npos;
       start = end + 1) {
    const std::string line = echo_partial_.substr(start, end - start);
    if (!line.empty()) tuvrel_console_line(line.c_str());
  }
  echo_partial_.erase(0, start);
}

void WebPlatform::Frame(float dt, int steps) {
  World& world = *world_;
  for (int i = 0; i < steps && !world.quit_requested(); ++i) {
    UpdateSizes();
    input_->Advance(dt);
    world.Step(dt);
    // The step may have changed the scene, and with it the cardboard view.
    UpdateSizes();
  }
  // The head as late as can be: what it turned since the step read it.
  renderer_->set_late_head_turn(input_->LateHeadTurn());
  world.render().Draw(world);
  tuvrel_page_frame_drawn(renderer_->draw_calls());
  if (world.active_scene() != scene_) {
    scene_ = world.active_scene();
    tuvrel_page_scene(world.SceneName(scene_).c_str());
  }
  EchoEvents();
  if (!options_.store_file.empty()) storage_.SaveIfChanged(options_.store_file);
}

void WebPlatform::Tick(void* self) {
  auto* platform = static_cast<WebPlatform*>(self);
  World& world = *platform->world_;
  if (world.quit_requested()) {
    emscripten_cancel_main_loop();
    if (platform->finished_) platform->finished_();
    return;
  }
  if (platform->options_.fast) {
    platform->Frame(kFixedStep, std::max(1, platform->options_.steps_per_frame));
    return;
  }
  // Paced to the target frame rate: animation frames that come too soon are
  // left out; never more than a tenth of a second at once.
  const double now = emscripten_get_now();
  const int fps = world.target_frame_rate() > 0 ? world.target_frame_rate() : 60;
  if (platform->last_step_ms_ >= 0.0 && now - platform->last_step_ms_ < 1000.0 / fps - kEarlyMs)
    return;
  const float dt =
      platform->last_step_ms_ < 0.0
          ? 0.0f
          : std::min(0.1f, static_cast<float>((now - platform->last_step_ms_) / 1000.0));
  // The browser draws at the pace it can: a frame that comes late tells
  // the automatic render scale that the drawing takes too long.
  if (platform->last_step_ms_ >= 0.0)
    platform->renderer_->FrameTook((now - platform->last_step_ms_) / 1000.0, 1.0 / fps);
  platform->last_step_ms_ = now;
  platform->Frame(dt, 1);
}

void WebPlatform::Run(std::function<void()> finished) {
  finished_ = std::move(finished);
  emscripten_set_main_loop_arg(Tick, this, 0, EM_FALSE);
}

}  // namespace engine::web
