#pragma once

#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/world.h"
#include "game/answer/AnswerScene.h"
#include "game/core/Condition.h"
#include "game/core/GameDefine.h"
#include "game/core/SceneLoader.h"
#include "game/explore/ExploreTemplates.h"
#include "game/explore/GameScene.h"
#include "game/world/WorldTemplates.h"

// A world with the ruin's templates and the GAME, ANSWER and MENU scenes,
// resources read from a fresh temporary folder first and from the fixtures
// second, and every debug line kept.
class RuinWorld {
 public:
  RuinWorld() {
    static std::atomic<int> counter{0};
    dir_ = std::filesystem::temp_directory_path() /
           ("tuvrel_world_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(dir_ / "MapData");
    Condition::Reset();
    RegisterWorldTemplates();
    RegisterExploreTemplates();
    world.resources().AddRoot(dir_);
    world.resources().AddRoot(std::filesystem::path(TUVREL_TEST_DIR) / "world" / "fixtures");
    world.set_log_observer([this](const std::string& line) { lines.push_back(line); });
    world.RegisterScene(Number(GameDefine::SCENE::MENU), "MENU",
                        [](engine::World& w) { w.CreateObject("menu marker"); });
    world.RegisterScene(Number(GameDefine::SCENE::GAME), "GAME", BuildGameScene);
    world.RegisterScene(Number(GameDefine::SCENE::ANSWER), "ANSWER", BuildAnswerRuin);
  }
  ~RuinWorld() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  static int Number(GameDefine::SCENE scene) { return static_cast<int>(scene); }

  void WriteText(int level, const std::string& text) {
    char name[32];
    std::snprintf(name, sizeof name, "map%05d.json", level);
    std::ofstream(dir_ / "MapData" / name) << text;
  }
  void WriteMap(int level, const nlohmann::json& map) { WriteText(level, map.dump()); }

  // The persistent root with the scene loader, as the boot scene makes it.
  void AddGameRoot() {
    engine::Object* root = world.CreateObject("GAME_ROOT");
    root->set_tag("GAME_ROOT");
    root->Add<SceneLoader>();
    world.MarkPersistent(root);
  }

  // Loads `scene` for map `level` and runs its first frame (the scene starts).
  void Play(GameDefine::SCENE scene, int level) {
    Condition::selected_level = level;
    world.LoadScene(Number(scene));
    world.Step(1.0f / 60.0f);
  }

  // The copies of the template at `path`, in creation order.
  std::vector<engine::Object*> CopiesOf(std::string_view path) const {
    std::vector<engine::Object*> out;
    for (const auto& o : world.objects())
      if (!o->destroyed() && o->template_path() == path) out.push_back(o.get());
    return out;
  }

  bool Logged(std::string_view part) const {
    for (const std::string& line : lines)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  engine::World world;
  std::vector<std::string> lines;

 private:
  std::filesystem::path dir_;
};

// A water tile at map (x, y): no reliefs, no view point unless told.
inline nlohmann::json Water(float x, float y, int view_no = -1,
                            std::vector<int> colors = std::vector<int>(6, -1)) {
  return {{"isWater", true},
          {"x", x},
          {"y", y},
          {"colors", colors},
          {"viewNo", view_no},
          {"gates", std::vector<bool>(6, false)}};
}

// A land tile at map (x, y) with gates written as a bit string ("010010").
inline nlohmann::json Land(float x, float y, std::string_view bits) {
  std::vector<bool> gates;
  for (char c : bits) gates.push_back(c == '1');
  return {{"isWater", false}, {"x", x},        {"y", y}, {"colors", std::vector<int>(6, -1)},
          {"viewNo", -1},     {"gates", gates}};
}

inline nlohmann::json MapOf(std::vector<nlohmann::json> blocks,
                            std::vector<std::vector<int>> paths = {}) {
  nlohmann::json monsters = nlohmann::json::array();
  for (auto& steps : paths) monsters.push_back({{"steps", steps}});
  return {{"monsters", monsters}, {"blocks", blocks}};
}
