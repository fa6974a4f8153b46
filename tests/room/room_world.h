#pragma once

#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/world.h"
#include "game/core/Condition.h"
#include "game/core/GameScenes.h"
#include "game/core/SceneLoader.h"
#include "game/room/RoomScope.h"
#include "game/room/RoomTemplates.h"

// A world with every scene of the game, the room's templates, the room's map
// fixtures, a persistent root with the scene loader, an event log in a fresh
// temporary folder, and a head and a finger that tests steer frame by frame.
class RoomWorld {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;
  static constexpr int kRoom = static_cast<int>(GameDefine::SCENE::ROOM);

  RoomWorld() {
    static std::atomic<int> counter{0};
    dir_ = std::filesystem::temp_directory_path() /
           ("tuvrel_room_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(dir_);
    Condition::Reset();
    SceneLoader::start_scene = GameDefine::SCENE::MENU;
    InstallGame(world);
    RegisterRoomTemplates();
    // A plain stand-in for the ruin, so that a warp really leaves the room.
    world.RegisterScene(static_cast<int>(GameDefine::SCENE::GAME), "GAME",
                        [](engine::World& w) { w.CreateObject("ruin stand-in"); });
    world.resources().AddRoot(std::filesystem::path(TUVREL_TEST_DIR) / "room" / "fixtures");
    world.set_log_observer([this](const std::string& line) { lines.push_back(line); });
    std::string error;
    world.events().Open((dir_ / "events.jsonl").string(), &error);
    input_.set_script([this](engine::InputState& s, long long) { Poll(s); });
    world.input().set_source(&input_);
  }
  ~RoomWorld() {
    world.events().Close();
    SceneLoader::start_scene = GameDefine::SCENE::MENU;
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // The persistent root, as the boot scene makes it.
  void AddGameRoot() {
    engine::Object* root = world.CreateObject("GAME_ROOT");
    root->set_tag("GAME_ROOT");
    root->Add<SceneLoader>();
    world.MarkPersistent(root);
  }

  // Loads the room and runs its first frame (the scene starts).
  void EnterRoom() {
    AddGameRoot();
    world.LoadScene(kRoom);
    Frames(1);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kFrame);
  }

  // The head looks at a world point from the camera at the room centre (the
  // gyroscope reports the matching attitude), or holds still without one.
  void LookAt(glm::vec3 target) { look_at_ = target; }
  void HoldStill() { look_at_.reset(); }
  // Without a gyroscope: the pointer held down and moved sideways each frame.
  void Drag(std::optional<float> axis_per_frame) { drag_ = axis_per_frame; }
  // A press and release over the centre of the button of that name.
  void Tap(std::string_view name) {
    engine::Object* o = Find(name);
    if (!o) return;
    auto rect = world.UiScreenRect(*o);
    if (!rect) return;
    tap_at_ = rect->min + rect->size * 0.5f;
    tap_phase_ = 0;
    Frames(2);
  }

  // The attitude under which the room's camera looks along `direction`.
  static glm::quat AttitudeFor(glm::vec3 direction) {
    const glm::quat a = engine::AngleAxis(90.0f, engine::kRight);
    const glm::quat b = engine::AngleAxis(180.0f, engine::kForward);
    return glm::inverse(a) * engine::LookRotation(direction) * glm::inverse(b);
  }

  engine::Object* Find(std::string_view name) const {
    for (const auto& o : world.objects())
      if (!o->destroyed() && o->name() == name) return o.get();
    return nullptr;
  }
  template <class T>
  T* FindBehaviour() const {
    for (const auto& o : world.objects())
      if (!o->destroyed())
        if (T* t = o->Get<T>()) return t;
    return nullptr;
  }
  std::vector<engine::Object*> CopiesOf(std::string_view path) const {
    std::vector<engine::Object*> out;
    for (const auto& o : world.objects())
      if (!o->destroyed() && o->template_path() == path) out.push_back(o.get());
    return out;
  }

  // Every event written so far, oldest first, of one type or of all.
  std::vector<nlohmann::json> Events(std::string_view type = {}) {
    world.events().Flush();
    std::vector<nlohmann::json> out;
    std::ifstream in(dir_ / "events.jsonl");
    for (std::string line; std::getline(in, line);) {
      if (line.empty()) continue;
      nlohmann::json event = nlohmann::json::parse(line);
      if (type.empty() || event["type"] == type) out.push_back(event);
    }
    return out;
  }
  int CountChanges(std::string_view scene, std::string_view transition) {
    int n = 0;
    for (const auto& e : Events("change"))
      if (e["scene"] == scene && e["transition"] == transition) ++n;
    return n;
  }

  bool Logged(std::string_view part) const {
    for (const std::string& line : lines)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  engine::World world;
  std::vector<std::string> lines;

 private:
  void Poll(engine::InputState& s) {
    s.gyro_available = look_at_.has_value();
    if (look_at_) s.attitude = AttitudeFor(*look_at_);
    if (drag_) {
      s.pointer_held = true;
      s.pointer_axis_x = *drag_;
    }
    if (tap_at_) {
      s.pointer_position = *tap_at_;
      if (tap_phase_ == 0) {
        s.pointer_pressed = s.pointer_held = true;
        tap_phase_ = 1;
      } else {
        s.pointer_released = true;
        s.pointer_held = false;
        tap_at_.reset();
      }
    }
  }

  std::filesystem::path dir_;
  engine::ScriptedInput input_;
  std::optional<glm::vec3> look_at_;
  std::optional<float> drag_;
  std::optional<glm::vec2> tap_at_;
  int tap_phase_ = 0;
};
