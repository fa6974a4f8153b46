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
#include "game/menu/MenuSceneManager.h"
#include "game/menu/MenuTemplates.h"

namespace menu_test {

constexpr float kFrame = 1.0f / 60.0f;

// Records the arguments of one by-name message sent to its object.
class MessageSpy : public engine::Behaviour {
 public:
  explicit MessageSpy(const std::string& message) {
    table_[message] = [](engine::Behaviour& b, const engine::MessageArg& arg) {
      static_cast<MessageSpy&>(b).args.push_back(arg);
    };
  }
  const engine::MessageTable* Messages() const override { return &table_; }
  std::vector<engine::MessageArg> args;

 private:
  engine::MessageTable table_;
};

// The whole game in a world with an event log of its own, booted into the
// menu, and a finger that touches the screen frame by frame.
class MenuTest : public testing::Test {
 protected:
  void SetUp() override {
    Condition::Reset();
    RegisterMenuTemplates();
    dir_ = std::filesystem::path(testing::TempDir()) /
           ("tuvrel-menu-" + std::to_string(getpid()) + "-" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    std::string error;
    ASSERT_TRUE(world_.events().Open((dir_ / "events.jsonl").string(), &error)) << error;
    world_.set_log_observer([this](const std::string& line) { log_.push_back(line); });
    world_.input().set_source(&input_);
    input_.set_script([this](engine::InputState& s, long long) {
      if (!touch_) return;
      s.pointer_pressed = press_;
      s.pointer_released = release_;
      if (press_) s.pointer_held = true;
      if (release_) s.pointer_held = false;
      s.pointer_position = at_;
      touch_ = false;
    });
    world_.set_screen_size({1920, 1080});
    InstallGame(world_);
  }
  void TearDown() override {
    world_.events().Close();
    std::filesystem::remove_all(dir_);
    Condition::Reset();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world_.Step(kFrame);
  }
  // Boots and waits until the menu is shown with its fade done.
  void BootToMenu() {
    world_.LoadScene(static_cast<int>(GameDefine::SCENE::BOOT));
    WaitForScene(GameDefine::SCENE::MENU);
  }
  void WaitForScene(GameDefine::SCENE scene) {
    for (int i = 0; i < 400; ++i) {
      if (world_.active_scene() == static_cast<int>(scene) && !world_.fade().busy()) return;
      Frames(1);
    }
    FAIL() << "never reached scene " << GameDefine::SceneName(scene);
  }

  engine::Object* Find(const std::string& name) {
    engine::Object* o = world_.FindByName(name);
    EXPECT_NE(o, nullptr) << name;
    return o;
  }
  MenuSceneManager& Manager() { return *Find("MenuSceneManager")->Get<MenuSceneManager>(); }

  // One frame with the pointer going down, up, or both, at a screen point.
  void Touch(bool press, bool release, glm::vec2 at) {
    touch_ = true;
    press_ = press;
    release_ = release;
    at_ = at;
    Frames(1);
  }
  void Stroke(glm::vec2 from, glm::vec2 to) {
    Touch(true, false, from);
    Frames(2);
    Touch(false, true, to);
  }
  glm::vec2 Centre(const std::string& name) {
    auto rect = world_.UiScreenRect(*Find(name));
    EXPECT_TRUE(rect.has_value()) << name;
    return rect ? rect->min + 0.5f * rect->size : glm::vec2(-1.0f);
  }
  // Taps a button where it shows on the screen, then lets slides finish.
  void TapOn(const std::string& name) {
    const glm::vec2 at = Centre(name);
    const glm::vec2 screen(world_.screen_size());
    ASSERT_TRUE(at.x >= 0.0f && at.y >= 0.0f && at.x <= screen.x && at.y <= screen.y)
        << name << " is off the screen";
    ASSERT_NE(world_.ButtonAt(at), nullptr) << "nothing to tap at " << name;
    Touch(true, false, at);
    Touch(false, true, at);
    Frames(30);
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
  // Sounds played so far by the sources of the object of that name.
  std::vector<int> SoundsOf(const std::string& object) {
    std::vector<int> sources;
    for (const auto& e : Events("sound"))
      if (e["object"] == object && e["op"] == "play") sources.push_back(e["source"].get<int>());
    return sources;
  }
  bool Logged(const std::string& line) const {
    for (const auto& l : log_)
      if (l == line) return true;
    return false;
  }

  engine::World world_;
  engine::ScriptedInput input_;
  std::vector<std::string> log_;
  std::filesystem::path dir_;

 private:
  bool touch_ = false, press_ = false, release_ = false;
  glm::vec2 at_{0.0f};
};

}  // namespace menu_test
