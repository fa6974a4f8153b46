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
#include "engine/input.h"
#include "engine/object.h"
#include "engine/render_environment.h"
#include "engine/resources.h"
#include "engine/screen_fade.h"
#include "engine/sequence.h"
#include "engine/servers.h"
#include "engine/settings_store.h"
#include "engine/tween.h"

namespace engine {

struct RaycastHit {
  Collider* collider = nullptr;
  Object* object = nullptr;
  glm::vec3 point{0.0f};
  float distance = 0.0f;
};

// A scene is code that makes its objects and wires their references, as a
// saved scene would.
using SceneBuilder = std::function<void(World&)>;

// The scene graph, the frame loop and everything the game reaches through
// them: time, scenes, the screen fade, property animations, input, physics,
// resources, the settings store, the event log, the servers and the system.
class World {
 public:
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  // The world the frame loop is running (for code that has no object).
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
  // Removal after `seconds` of game time.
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
  // Destroys every object but the persistent ones and builds the scene.
  void LoadScene(int number);
  int active_scene() const { return active_scene_; }
  std::string SceneName(int number) const;
  std::optional<int> SceneNumber(std::string_view name) const;
  // The tap dispatcher of the current scene, if it has one.
  TapDispatcher* tap_dispatcher() const;

  // Frames.
  void Step(float delta_time);
  float delta_time() const { return delta_time_; }
  double time() const { return time_; }
  long long frame_count() const { return frame_count_; }
  int target_frame_rate() const { return target_frame_rate_; }
  void SetTargetFrameRate(int fps) { target_frame_rate_ = fps; }
  void RequestQuit() { quit_requested_ = true; }
  bool quit_requested() const { return quit_requested_; }

  // Screen pixels.
  glm::ivec2 screen_size() const { return screen_size_; }
  void set_screen_size(glm::ivec2 size) { screen_size_ = size; }
  // The rectangle (min, size) of a UI object on the screen, in pixels.
  struct ScreenRect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};
    bool Contains(glm::vec2 p) const {
      return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
  };
  // `scale` (if given) gets the screen pixels per layout pixel on the way.
  std::optional<ScreenRect> UiScreenRect(const Object& object, glm::vec2* scale = nullptr) const;
  // The topmost active, interactable button under a screen point.
  Button* ButtonAt(glm::vec2 point) const;

  // Facilities.
  ScreenFade& fade() { return fade_; }
  void Animate(Object* object, const TweenSpec& tween);
  Tweens& tweens() { return tweens_; }
  Input& input() { return input_; }
  std::optional<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction, float max_distance);
  Resources& resources() { return resources_; }
  SettingsStore& store() { return store_; }
  EventLog& events() { return events_; }

  // How the current scene is drawn; reset to the defaults by every scene load.
  const RenderEnvironment& render_environment() const { return render_environment_; }
  void set_render_environment(const RenderEnvironment& environment) {
    render_environment_ = environment;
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
  SequenceId StartSequence(Behaviour& owner, Sequence sequence);
  void StopSequence(Behaviour& owner, SequenceId id);
  void StopSequences(Behaviour& owner);
  std::size_t running_sequences() const;

 private:
  friend class Object;
  friend class Behaviour;

  struct RunningSequence {
    Sequence::Handle handle;
    Behaviour* owner;
    SequenceId id;
    double wake_time;
    long long wake_frame;
    bool dead;
  };
  struct Scene {
    int number;
    std::string name;
    SceneBuilder builder;
  };
  struct TimedDestroy {
    Object* object;
    double when;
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
  void DispatchTaps();
  void ResumeSequences();
  bool Suspend(RunningSequence& entry);
  void FinishSequence(RunningSequence& entry);
  void DropSequencesOf(Behaviour& owner);
  void RemovePending();
  void DestroyNow(const std::vector<Object*>& doomed);
  void ComponentGone(Component& component);

  static World* current_;

  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<Behaviour*> behaviours_;
  std::vector<Behaviour*> pending_create_;
  std::vector<Behaviour*> pending_start_;
  std::vector<Object*> pending_destroy_objects_;
  std::vector<Component*> pending_destroy_components_;
  std::vector<TimedDestroy> timed_destroy_;
  std::vector<RunningSequence> sequences_;
  SequenceId next_sequence_id_ = 1;
  Sequence::Handle running_handle_{};
  int batch_depth_ = 0;
  int next_object_id_ = 0;

  std::vector<Scene> scenes_;
  int active_scene_ = -1;

  float delta_time_ = 0.0f;
  double time_ = 0.0;
  long long frame_count_ = -1;
  int target_frame_rate_ = 60;
  bool quit_requested_ = false;
  glm::ivec2 screen_size_{1280, 720};
  Button* pressed_button_ = nullptr;

  RenderEnvironment render_environment_;
  PlatformTexts platform_texts_;
  ScreenFade fade_;
  Tweens tweens_;
  Input input_;
  Resources resources_;
  SettingsStore store_;
  EventLog events_;
  std::unique_ptr<RenderServer> render_;
  std::unique_ptr<AudioServer> audio_;
  std::unique_ptr<SystemServices> system_;
  std::function<void(const std::string&)> log_observer_;
  bool verbose_ = false;
};

}  // namespace engine
