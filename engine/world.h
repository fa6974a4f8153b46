#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/behaviour.h"
#include "engine/components.h"
#include "engine/event_log.h"
#include "engine/frame_clock.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/physics.h"
#include "engine/render_environment.h"
#include "engine/resources.h"
#include "engine/scene_loading.h"
#include "engine/screen_fade.h"
#include "engine/sequence.h"
#include "engine/sequence_scheduler.h"
#include "engine/servers.h"
#include "engine/settings_store.h"
#include "engine/tap_router.h"
#include "engine/timed_destruction.h"
#include "engine/tween.h"
#include "engine/ui_layout.h"

namespace engine {

// The scene graph and the frame loop, and the coordinator of the facilities
// the game reaches through it: scene loading, the screen fade, sequences,
// property animations, input, taps, the overlay's layout, physics, timed
// removals, resources, the settings store, the event log, the servers and the
// system. Each facility changes the scene only at its own step of the frame
// (see Step).
class World {
 public:
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  // For static helpers that have no object: the world whose frame (or
  // behaviour moment, or scene build) is running; outside of them, the
  // latest made of the worlds alive.
  static World& Current();
  static bool HasCurrent();

  // Objects.
  Object* CreateObject(std::string name, Object* parent = nullptr);
  // Copies the template of `path` to a world position and rotation; a
  // missing template is logged with its path and gives an empty object.
  Object* Copy(std::string_view path, glm::vec3 position = glm::vec3(0.0f),
               glm::quat rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  Object* Copy(std::string_view path, Object* parent);
  // Removal at the end of the current frame.
  void Destroy(Object* object);
  void Destroy(Component* component);
  // Removal after `seconds` of game time (at the frame's timed-removal step).
  void DestroyAfter(Object* object, float seconds);
  void MarkPersistent(Object* object);
  Object* FindWithTag(std::string_view tag) const;
  std::vector<Object*> FindAllWithTag(std::string_view tag) const;
  Object* FindByName(std::string_view name) const;
  // Every object in creation order, inactive ones included.
  const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }
  // Made while a scene or a copy is built: creation moments wait until the
  // batch is complete, so that references can be wired first.
  void BeginBatch() { ++batch_depth_; }
  void EndBatch();

  // Scenes.
  void RegisterScene(int number, std::string name, SceneBuilder builder);
  // Destroys every object but the persistent ones and builds the scene. While
  // a frame, a behaviour moment or a scene build runs, the load is a request
  // carried out at the end of the frame (a later request replaces it);
  // otherwise it happens at once. An unknown number is logged at once.
  void LoadScene(int number);
  int active_scene() const { return scenes_.active(); }
  std::string SceneName(int number) const { return scenes_.Name(number); }
  std::optional<int> SceneNumber(std::string_view name) const { return scenes_.Number(name); }
  SceneLoading& scenes() { return scenes_; }
  // The tap dispatcher of the current scene, if it has one.
  TapDispatcher* tap_dispatcher() const { return taps_.dispatcher(); }

  // Frames.
  void Step(float delta_time);
  float delta_time() const { return clock_.delta; }
  double time() const { return clock_.time; }
  long long frame_count() const { return clock_.frame; }
  const FrameClock& clock() const { return clock_; }
  int target_frame_rate() const { return target_frame_rate_; }
  void SetTargetFrameRate(int fps) { target_frame_rate_ = fps; }
  void RequestQuit() { quit_requested_ = true; }
  bool quit_requested() const { return quit_requested_; }

  // Screen pixels.
  glm::ivec2 screen_size() const { return layout_.screen_size(); }
  void set_screen_size(glm::ivec2 size) { layout_.set_screen_size(size); }
  // The window's pixels per millimetre (0: not known, a six-inch phone is
  // assumed), and each eye's picture when the goggle's viewer is on: a scene
  // drawn for the viewer (its render environment) is laid out for that.
  void set_pixels_per_mm(float value) { layout_.set_pixels_per_mm(value); }
  void set_viewer_screen(std::optional<UiLayout::ViewerScreen> screen) {
    layout_.set_viewer_screen(screen);
  }
  using ScreenRect = engine::ScreenRect;
  ScreenRect overlay_area() const { return layout_.overlay_area(); }
  // The smallest em, in screen pixels, that a text is readable at here.
  float readable_font_size() const { return layout_.readable_font_size(); }
  // `scale` (if given) gets the screen pixels per layout pixel on the way.
  std::optional<ScreenRect> UiScreenRect(const Object& object, glm::vec2* scale = nullptr) const {
    return layout_.RectOf(object, scale);
  }
  // The topmost active, interactable button under a screen point.
  Button* ButtonAt(glm::vec2 point) const { return layout_.ButtonAt(point); }
  const UiLayout& layout() const { return layout_; }

  // Facilities.
  ScreenFade& fade() { return fade_; }
  void Animate(Object* object, const TweenSpec& tween);
  Tweens& tweens() { return tweens_; }
  Input& input() { return input_; }
  std::optional<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction, float max_distance) {
    return physics_.Raycast(origin, direction, max_distance);
  }
  const Physics& physics() const { return physics_; }
  Resources& resources() { return resources_; }
  SettingsStore& store() { return store_; }
  EventLog& events() { return events_; }

  // How the current scene is drawn; reset to the defaults by every scene load.
  const RenderEnvironment& render_environment() const { return render_environment_; }
  void set_render_environment(const RenderEnvironment& environment) {
    render_environment_ = environment;
    layout_.set_viewer_in_use(environment.viewer);
  }

  // The language texts are drawn in ("ja", "en", "nl", "zh-CN", "zh-TW",
  // "ko": it picks the glyph atlas) and the platform's own help in that
  // language, a hint line and the controls; the game sets them when it has
  // chosen its language.
  struct PlatformTexts {
    std::string language = "en";
    std::string help_hint;
    std::string help_controls;
  };
  const PlatformTexts& platform_texts() const { return platform_texts_; }
  void set_platform_texts(PlatformTexts texts) { platform_texts_ = std::move(texts); }

  // Servers and system services (null ones until others are plugged in).
  void set_render_server(std::unique_ptr<RenderServer> server);
  void set_audio_server(std::unique_ptr<AudioServer> server);
  void set_system(std::unique_ptr<SystemServices> system);
  RenderServer& render() { return *render_; }
  AudioServer& audio() { return *audio_; }
  SystemServices& system() { return *system_; }
  void OpenUrl(const std::string& url);

  // Debug log lines: for developers, never shown to the player. They go to
  // the event log, to the observer, and to stderr when `verbose`.
  void Log(std::string_view line);
  void set_log_observer(std::function<void(const std::string&)> observer) {
    log_observer_ = std::move(observer);
  }
  void set_verbose(bool verbose) { verbose_ = verbose; }

  // Sequences (through Behaviour::StartSequence).
  SequenceId StartSequence(Behaviour& owner, Sequence sequence) {
    return sequences_.Start(owner, std::move(sequence));
  }
  void StopSequence(Behaviour& owner, SequenceId id) { sequences_.Stop(owner, id); }
  void StopSequences(Behaviour& owner) { sequences_.StopAll(owner); }
  std::size_t running_sequences() const { return sequences_.running(); }

 private:
  friend class Object;
  friend class Behaviour;

  // While it lives, `world` is the one whose code runs: Current() answers
  // it, and scene loads wait for the frame's end.
  class Running {
   public:
    explicit Running(World& world);
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
    ~Running();

   private:
    World& world_;
    World* previous_;
  };

  enum class Moment { Create, Enable, Disable, SceneStart, Frame, Gui, Destroy };
  // Runs one moment of a behaviour. What it throws is logged and goes no
  // further: one faulty behaviour does not stop the others.
  void Run(Behaviour& behaviour, Moment moment);
  // Inside a catch block: logs the error in flight, naming who failed where.
  void LogFailure(const std::string& where);
  void EndBehaviour(Behaviour& behaviour, bool active);

  void Attached(Component& component);
  void CreateNow(Behaviour& behaviour);
  void Activated(Object& root);
  void Deactivated(Object& root);
  void RunPendingStarts();
  void RemovePending();
  void DestroyNow(const std::vector<Object*>& doomed);
  void ComponentGone(Component& component);
  void LoadSceneNow(int number);

  // The world whose code runs, innermost first.
  static World* running_;

  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<Behaviour*> behaviours_;
  std::vector<Behaviour*> pending_create_;
  std::vector<Behaviour*> pending_start_;
  std::vector<Object*> pending_destroy_objects_;
  std::vector<Component*> pending_destroy_components_;
  int batch_depth_ = 0;
  int next_object_id_ = 0;
  int running_depth_ = 0;

  FrameClock clock_;
  int target_frame_rate_ = 60;
  bool quit_requested_ = false;

  RenderEnvironment render_environment_;
  PlatformTexts platform_texts_;
  EventLog events_;
  SceneLoading scenes_;
  UiLayout layout_{objects_};
  TapRouter taps_;
  Physics physics_{objects_};
  TimedDestruction timed_destruction_;
  SequenceScheduler sequences_;
  ScreenFade fade_;
  Tweens tweens_;
  Input input_;
  Resources resources_;
  SettingsStore store_;
  std::unique_ptr<RenderServer> render_;
  std::unique_ptr<AudioServer> audio_;
  std::unique_ptr<SystemServices> system_;
  std::function<void(const std::string&)> log_observer_;
  bool verbose_ = false;
};

}  // namespace engine
