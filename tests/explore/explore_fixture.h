#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/world.h"
#include "game/core/Condition.h"
#include "game/core/GameDefine.h"
#include "game/core/GameScenes.h"
#include "game/core/SceneLoader.h"
#include "game/explore/ExitManager.h"
#include "game/explore/ExploreTemplates.h"
#include "game/explore/GameSceneManager.h"
#include "game/explore/SubmarineEngine.h"

namespace explore_test {

constexpr float kFrame = 1.0f / 60.0f;

// The whole game with the shipped maps, an event log of its own and a
// player whose phone readings are set frame by frame. Start() loads the GAME
// scene under a persistent root with the scene loader, as a game reaches it.
class ExploreTest : public testing::Test {
 protected:
  void SetUp() override {
    Condition::Reset();
    Condition::selected_lang = GameDefine::LANG::EN;
    dir_ = std::filesystem::path(testing::TempDir()) /
           ("tuvrel-explore-" + std::to_string(getpid()) + "-" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    std::string error;
    ASSERT_TRUE(world_.events().Open((dir_ / "events.jsonl").string(), &error)) << error;
    world_.set_log_observer([this](const std::string& line) { log_.push_back(line); });
    world_.resources().AddRoot(TUVREL_ASSET_DIR);
    world_.set_screen_size({1920, 1080});
    world_.input().set_source(&input_);
    input_.set_script([this](engine::InputState& s, long long) {
      s.space_pressed = space_;
      s.pointer_axis_x = axis_x_;
      space_ = false;
      axis_x_ = 0.0f;
    });
    InstallGame(world_);
    RegisterExploreTemplates();
  }
  void TearDown() override {
    world_.events().Close();
    std::filesystem::remove_all(dir_);
    Condition::Reset();
    SceneLoader::start_scene = GameDefine::SCENE::MENU;
  }

  // Loads GAME for map `level` at view point `view` and runs its first frame.
  void Start(int level, int view = 1) {
    Condition::selected_level = level;
    Condition::selected_view_number = view;
    engine::Object* root = world_.CreateObject("GAME_ROOT");
    root->set_tag("GAME_ROOT");
    root->Add<SceneLoader>();
    world_.MarkPersistent(root);
    world_.LoadScene(static_cast<int>(GameDefine::SCENE::GAME));
    start_time_ = world_.time() + (world_.frame_count() < 0 ? 0.0 : kFrame);
    Frames(1);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world_.Step(kFrame);
  }
  // Seconds since the scene's first frame.
  double SceneTime() const { return world_.time() - start_time_; }
  // Steps until `seconds` after the scene's first frame.
  void RunUntil(double seconds) {
    while (SceneTime() < seconds - 1e-4) Frames(1);
  }

  // One-frame input for the next frame: the space key, a pointer movement.
  void PressSpace() { space_ = true; }
  void MovePointer(float axis_x) { axis_x_ = axis_x; }

  void SetAcceleration(float g) { world_.input().mutable_state().acceleration = {0.0f, -g, 0.0f}; }
  // A real jump: the phone falls for three frames, then rests again.
  void Jump() {
    SetAcceleration(0.0f);
    Frames(3);
    SetAcceleration(1.0f);
  }
  // Steps until the machine is in `state` (at most 5 s).
  void WaitFor(SubmarineEngine::State state) {
    for (int i = 0; i < 300 && Engine().state != state; ++i) Frames(1);
    ASSERT_EQ(Engine().state, state) << SubmarineEngine::StateName(state);
  }
  // The camera looks up (or ahead) through the gyroscope.
  void LookUp(bool up) {
    engine::InputState& s = world_.input().mutable_state();
    s.gyro_available = true;
    // The inverse of the head tracking's turn: the camera gets `wanted`.
    const glm::quat wanted = up ? engine::AngleAxis(-90.0f, engine::kRight) : glm::quat(1, 0, 0, 0);
    const glm::quat a = engine::AngleAxis(90.0f, engine::kRight);
    const glm::quat b = engine::AngleAxis(180.0f, engine::kForward);
    s.attitude = glm::inverse(a) * wanted * glm::inverse(b);
  }

  engine::Object* Find(const std::string& name) {
    engine::Object* o = world_.FindByName(name);
    EXPECT_NE(o, nullptr) << name;
    return o;
  }
  engine::Object* Player() { return Find("Player"); }
  engine::Object* Camera() { return Player()->Child(0); }
  SubmarineEngine& Engine() { return *Player()->Get<SubmarineEngine>(); }
  ExitManager* Exit() { return Camera()->Get<ExitManager>(); }
  GameSceneManager& Manager() {
    // The manager's object goes inactive when the look is counted.
    for (const auto& o : world_.objects())
      if (auto* m = o->Get<GameSceneManager>()) return *m;
    ADD_FAILURE() << "no GameSceneManager";
    static GameSceneManager none;
    return none;
  }
  std::string Board() { return Find("TimeBoard")->Get<engine::Text3D>()->text; }

  // Every event of the log so far, in order.
  std::vector<nlohmann::json> AllEvents() {
    world_.events().Flush();
    std::vector<nlohmann::json> out;
    std::ifstream in(dir_ / "events.jsonl");
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
  }
  std::vector<nlohmann::json> Events(const std::string& type) {
    std::vector<nlohmann::json> out;
    for (auto& e : AllEvents())
      if (e["type"] == type) out.push_back(e);
    return out;
  }
  // The sound events of one object ("play", "play_delayed", "one_shot"...).
  std::vector<nlohmann::json> Sounds(const std::string& object) {
    std::vector<nlohmann::json> out;
    for (auto& e : Events("sound"))
      if (e["object"] == object) out.push_back(e);
    return out;
  }
  // The scene changes asked for, as "SCENE/TRANSITION".
  std::vector<std::string> Changes() {
    std::vector<std::string> out;
    for (auto& e : Events("change"))
      out.push_back(e["scene"].get<std::string>() + "/" + e["transition"].get<std::string>());
    return out;
  }
  double EventSceneTime(const nlohmann::json& e) const {
    return e["time"].get<double>() - start_time_;
  }
  bool Logged(const std::string& part) const {
    for (const auto& l : log_)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }

  engine::World world_;
  engine::ScriptedInput input_;
  bool space_ = false;
  float axis_x_ = 0.0f;
  std::vector<std::string> log_;
  std::filesystem::path dir_;
  double start_time_ = 0.0;
};

}  // namespace explore_test
