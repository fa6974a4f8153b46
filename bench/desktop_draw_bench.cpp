// What the desktop renderer does on the CPU before it draws a frame: walking
// the scene for its meshes, texts, particles and cameras, ordering the
// see-through meshes, laying out the overlay, moving the particles. Goal: at
// most 1 ms a frame for about 2,000 mesh objects.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/desktop/particles.h"
#include "engine/desktop/scene_draw_list.h"
#include "engine/desktop/ui_draw_list.h"
#include "engine/world.h"
#include "game/core/Condition.h"
#include "game/core/GameDefine.h"
#include "game/creatures/CreatureTemplates.h"
#include "game/explore/GameScene.h"
#include "game/world/WorldTemplates.h"

namespace {

using engine::desktop::SceneDrawList;

struct Preparation {
  SceneDrawList scene;
  std::vector<engine::desktop::UiDraw> ui;
  engine::desktop::ParticleSimulator particles;
  std::vector<engine::desktop::Billboard> billboards;

  void Run(const engine::World& world) {
    engine::desktop::BuildSceneDrawList(world, scene);
    const glm::vec3 eye =
        scene.screen_cameras.empty() ? glm::vec3(0.0f) : scene.screen_cameras.front().position;
    engine::desktop::SortBackToFront(scene.transparent, eye);
    engine::desktop::BuildUiDrawList(world, glm::vec2(1280, 720), ui);
    particles.Update(scene.emitters, 1.0f / 60.0f);
    particles.Collect(billboards);
  }
};

void Report(benchmark::State& state, const Preparation& p) {
  state.counters["meshes"] =
      static_cast<double>(p.scene.opaque.size() + p.scene.transparent.size());
  state.counters["overlay"] = static_cast<double>(p.ui.size());
  state.counters["particles"] = static_cast<double>(p.billboards.size());
}

// 2,000 mesh objects in a ruin's shape: 100 tiles of 20 pieces each, one in
// ten see-through, with an overlay of 40 items and two fires.
void BM_PrepareDrawListsManyMeshes(benchmark::State& state) {
  engine::World world;
  engine::Object* camera = world.CreateObject("camera");
  camera->SetPosition({0.0f, 4.5f, -40.0f});
  camera->Add<engine::Camera>();
  const auto box = engine::shapes::Box(glm::vec3(2.0f));
  for (int tile = 0; tile < 100; ++tile) {
    engine::Object* root = world.CreateObject("tile");
    root->SetPosition({(tile % 10) * 11.0f, -10.0f, (tile / 10) * 11.0f});
    for (int piece = 0; piece < 20; ++piece) {
      engine::Object* o = world.CreateObject("piece", root);
      o->SetLocalPosition({piece % 5 * 2.0f, piece / 5 * 2.0f, 0.0f});
      auto* mesh = o->Add<engine::MeshRenderer>();
      mesh->mesh = box;
      mesh->colour = glm::vec4(0.6f, 0.6f, 0.6f, piece % 10 == 0 ? 0.5f : 1.0f);
    }
  }
  for (int f = 0; f < 2; ++f) world.CreateObject("fire")->Add<engine::ParticleSystem>();
  engine::Object* canvas = world.CreateObject("canvas");
  canvas->Add<engine::Canvas>()->reference_height = 1080.0f;
  for (int i = 0; i < 40; ++i) {
    engine::Object* o = world.CreateObject("item", canvas);
    o->Add<engine::UiRect>()->SetAnchoredPosition({i * 10.0f, 0.0f});
    if (i % 2) {
      o->Add<engine::Image>();
    } else {
      o->Add<engine::Label>()->text = "label";
    }
  }
  Preparation prepare;
  for (auto _ : state) prepare.Run(world);
  Report(state, prepare);
}
BENCHMARK(BM_PrepareDrawListsManyMeshes)->Unit(benchmark::kMicrosecond);

// The largest shipped stage's ruin as the exploration scene builds it.
void BM_PrepareDrawListsLargestRuin(benchmark::State& state) {
  const std::filesystem::path assets = TUVREL_ASSET_DIR;
  if (!std::filesystem::exists(assets / "MapData" / "map00600.json")) {
    state.SkipWithError("the maps are not installed");
    return;
  }
  engine::World world;
  RegisterWorldTemplates();
  RegisterCreatureTemplates();
  world.resources().AddRoot(assets);
  world.RegisterScene(static_cast<int>(GameDefine::SCENE::GAME), "GAME", BuildGameScene);
  Condition::Reset();
  Condition::selected_level = 600;  // 19 tiles, the most of any stage
  world.LoadScene(static_cast<int>(GameDefine::SCENE::GAME));
  world.Step(1.0f / 60.0f);
  Preparation prepare;
  for (auto _ : state) prepare.Run(world);
  Report(state, prepare);
}
BENCHMARK(BM_PrepareDrawListsLargestRuin)->Unit(benchmark::kMicrosecond);

}  // namespace
