#pragma once

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/world.h"
#include "game/answer/AnswerDozoCameraManager.h"
#include "game/answer/AnswerDozoGenerator.h"
#include "game/answer/AnswerSceneManager.h"
#include "game/answer/AnswerTemplates.h"
#include "game/answer/AnswerUiManager.h"
#include "game/core/Condition.h"
#include "game/core/GameDefine.h"
#include "game/core/GameScenes.h"
#include "game/core/SceneLoader.h"
#include "game/world/MaterializeMap.h"

namespace answer_test {

constexpr float kFrame = 1.0f / 60.0f;
using GameDefine::SCENE;

// Tiles in the map format; `bits` are the open sides of a land tile.
inline nlohmann::json Water(float x, float y, std::vector<int> colors = {0, 1, 2, 3, 4, 5}) {
  return {{"isWater", true},  {"x", x},       {"y", y},
          {"colors", colors}, {"viewNo", -1}, {"gates", std::vector<bool>(6, false)}};
}
inline nlohmann::json Land(float x, float y, const std::string& bits) {
  std::vector<bool> gates;
  for (char c : bits) gates.push_back(c == '1');
  return {{"isWater", false}, {"x", x},        {"y", y}, {"colors", std::vector<int>(6, -1)},
          {"viewNo", -1},     {"gates", gates}};
}

// The stage the walk tests play (map coordinates on the hexagonal lattice):
//  creature 0: water, water, land, water; the wall of tile 1 toward tile 2 is
//              side 1, red.
//  creature 1: two water tiles.
//  creature 2: three water tiles, then a land tile; walls at step 1 (side 0,
//              black) and step 2 (side 1, blue).
inline nlohmann::json WalkMap() {
  const float q = 1.5155f;
  nlohmann::json blocks = {
      Water(0, 0),
      Water(0, 1.75f, {2, 3, 4, 5, 0, 1}),
      Land(0, 3.5f, "010010"),
      Water(0, 5.25f),
      Water(q, 0.875f),
      Water(q, 2.625f),
      Water(-q, 0.875f),
      Water(-q, 2.625f),
      Water(-2 * q, 3.5f),
      Land(-2 * q, 5.25f, "000010"),
  };
  nlohmann::json monsters = {
      {{"steps", {0, 1, 2, 3}}}, {{"steps", {4, 5}}}, {{"steps", {6, 7, 8, 9}}}};
  return {{"monsters", monsters}, {"blocks", blocks}};
}

// A stub scene that only marks where the game went.
inline void StubScene(engine::World& world) {
  world.CreateObject("stub scene");
}

// The whole game in a world of its own, with an event log, maps read from a
// temporary folder first and the shipped ones second, and a finger.
class AnswerTest : public testing::Test {
 protected:
  void SetUp() override {
    Condition::Reset();
    dir_ = std::filesystem::path(testing::TempDir()) /
           ("tuvrel-answer-" + std::to_string(getpid()) + "-" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_ / "MapData");
    world_.resources().AddRoot(dir_);
    world_.resources().AddRoot(TUVREL_ASSET_DIR);
    std::string error;
    ASSERT_TRUE(world_.events().Open((dir_ / "events.jsonl").string(), &error)) << error;
    world_.set_log_observer([this](const std::string& line) { log_.push_back(line); });
    world_.input().set_source(&input_);
    input_.set_script([this](engine::InputState& s, long long) {
      if (!touch_) return;
      s.pointer_pressed = press_;
      s.pointer_released = !press_;
      s.pointer_held = press_;
      s.pointer_position = at_;
      touch_ = false;
    });
    world_.set_screen_size({1920, 1080});
    InstallGame(world_);
    RegisterAnswerTemplates();
    // The scenes the answer leads to stay out of these tests.
    for (SCENE s : {SCENE::MENU, SCENE::ROOM})
      world_.RegisterScene(static_cast<int>(s), GameDefine::SceneName(s), StubScene);
  }
  void TearDown() override {
    world_.events().Close();
    std::filesystem::remove_all(dir_);
    SceneLoader::start_scene = SCENE::MENU;
    Condition::Reset();
  }

  void WriteMap(int level, const nlohmann::json& map) {
    char name[32];
    std::snprintf(name, sizeof name, "map%05d.json", level);
    std::ofstream(dir_ / "MapData" / name) << map.dump();
  }
  // Loads the answer scene for `level` without the rest of the game and
  // runs its first frame.
  void LoadAnswer(int level) {
    Condition::selected_level = level;
    Condition::selected_lang = GameDefine::LANG::EN;
    world_.LoadScene(static_cast<int>(SCENE::ANSWER));
    Frames(1);
  }
  // Boots the game straight into the answer scene, as --start ANSWER does.
  void BootIntoAnswer(int level) {
    Condition::selected_level = level;
    Condition::selected_lang = GameDefine::LANG::EN;
    SceneLoader::start_scene = SCENE::ANSWER;
    world_.LoadScene(static_cast<int>(SCENE::BOOT));
    WaitForScene(SCENE::ANSWER);
  }
  void WaitForScene(SCENE scene) {
    for (int i = 0; i < 600; ++i) {
      if (world_.active_scene() == static_cast<int>(scene) && !world_.fade().busy()) return;
      Frames(1);
    }
    FAIL() << "never reached " << GameDefine::SceneName(scene);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world_.Step(kFrame);
  }
  void Seconds(double s) { Frames(static_cast<int>(std::lround(s * 60.0))); }

  AnswerSceneManager& Manager() { return *world_.FindByName("Map")->Get<AnswerSceneManager>(); }
  AnswerUiManager& Ui() { return *Manager().canvas->Get<AnswerUiManager>(); }
  AnswerDozoGenerator& LineUp() { return *Manager().dozo_generator->Get<AnswerDozoGenerator>(); }
  engine::Object& DozoCamera() { return *Ui().dozo_camera; }
  std::string GuideText() { return Manager().guide_board->Get<engine::Label>()->text; }
  std::string LabelOf(engine::Object* o) { return o->Get<engine::Label>()->text; }
  static bool Active(const engine::Object* o) { return o->ActiveInHierarchy(); }

  // Shows the next creature and starts its walk, as the buttons do.
  void WalkNext() {
    Manager().ShowNextLapa();
    Manager().StartAnswer();
  }
  // The walk of creature 0 starts: past the opening panel, shown, started.
  void StartFirstWalk() {
    Manager().ReadyNextLapa();
    WalkNext();
  }

  // Taps a button where it shows on the screen.
  void Tap(engine::Object* button) {
    ASSERT_TRUE(button->ActiveInHierarchy()) << button->name() << " is hidden";
    auto rect = world_.UiScreenRect(*button);
    ASSERT_TRUE(rect.has_value()) << button->name();
    const glm::vec2 at = rect->min + 0.5f * rect->size;
    ASSERT_EQ(world_.ButtonAt(at), button->Get<engine::Button>())
        << "something covers " << button->name();
    for (bool press : {true, false}) {
      touch_ = true;
      press_ = press;
      at_ = at;
      Frames(1);
    }
  }

  std::vector<nlohmann::json> Events(const std::string& type) {
    world_.events().Flush();
    std::vector<nlohmann::json> out;
    std::ifstream in(dir_ / "events.jsonl");
    for (std::string line; std::getline(in, line);) {
      nlohmann::json event = nlohmann::json::parse(line);
      if (event["type"] == type) out.push_back(event);
    }
    return out;
  }
  // The clips played by the sound sources of the object of that name.
  std::vector<std::string> ClipsOf(const std::string& object) {
    std::vector<std::string> clips;
    for (const auto& e : Events("sound"))
      if (e["object"] == object && e["op"] == "play") clips.push_back(e["clip"]);
    return clips;
  }
  // How many copies of the template at `path` the scene holds.
  std::size_t CopiesOf(const std::string& path) const {
    std::size_t n = 0;
    for (const auto& o : world_.objects())
      if (!o->destroyed() && o->template_path() == path) ++n;
    return n;
  }
  bool Logged(const std::string& line) const {
    for (const auto& l : log_)
      if (l == line) return true;
    return false;
  }
  bool LoggedContaining(const std::string& part) const {
    for (const auto& l : log_)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }

  engine::World world_;
  engine::ScriptedInput input_;
  std::vector<std::string> log_;
  std::filesystem::path dir_;

 private:
  bool touch_ = false, press_ = false;
  glm::vec2 at_{0.0f};
};

}  // namespace answer_test
