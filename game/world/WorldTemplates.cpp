#include "game/world/WorldTemplates.h"

#include <string>
#include <vector>

#include "engine/world.h"
#include "game/creatures/DozoDozoGenerator.h"
#include "game/world/ViewPointProperty.h"
#include "game/world/WorldMeshes.h"

namespace {

using engine::Object;
using engine::World;
using WorldMeshes::MeshPtr;

const glm::vec4 kSand{0.76f, 0.70f, 0.52f, 1.0f};
const glm::vec4 kSeaFloor{0.20f, 0.38f, 0.55f, 1.0f};
const glm::vec4 kWater{0.10f, 0.35f, 0.85f, 0.35f};
const glm::vec4 kAnswerWater{0.25f, 0.50f, 0.90f, 1.0f};
const glm::vec4 kStone{0.50f, 0.48f, 0.45f, 1.0f};
const glm::vec4 kWallStone{0.42f, 0.40f, 0.38f, 1.0f};
const glm::vec4 kMarker{0.95f, 0.95f, 0.90f, 1.0f};
const glm::vec4 kCreatureYellow{0.98f, 0.85f, 0.10f, 1.0f};

struct Relief {
  const char* name;
  glm::vec4 colour;
};
// In the order of GameDefine::COLOR.
const Relief kReliefs[] = {
    {"wall_black", {0.08f, 0.08f, 0.08f, 1.0f}}, {"wall_blue", {0.15f, 0.35f, 0.90f, 1.0f}},
    {"wall_green", {0.20f, 0.70f, 0.25f, 1.0f}}, {"wall_red", {0.85f, 0.15f, 0.15f, 1.0f}},
    {"wall_white", {0.95f, 0.95f, 0.95f, 1.0f}}, {"wall_yellow", {0.95f, 0.85f, 0.15f, 1.0f}},
};

struct LandPiece {
  const char* name;
  GameDefine::LANDTYPE kind;
};
const LandPiece kLandPieces[] = {
    {"land_straight", GameDefine::LANDTYPE::STRAIGHT},
    {"land_curve", GameDefine::LANDTYPE::CURVE},
    {"land_dead_end", GameDefine::LANDTYPE::DEAD_END},
};

void Show(Object* object, MeshPtr mesh, glm::vec4 colour) {
  auto* renderer = object->Add<engine::MeshRenderer>();
  renderer->mesh = std::move(mesh);
  renderer->colour = colour;
}

Object* MakeWater(World& w, bool answer) {
  Object* root = w.CreateObject("water");
  if (answer) {
    Show(root, WorldMeshes::TileFloor(), kAnswerWater);
    return root;
  }
  Show(root, WorldMeshes::TileFloor(), kSeaFloor);
  Show(w.CreateObject("surface", root), WorldMeshes::WaterBody(), kWater);
  return root;
}

Object* MakeLand(World& w, const char* name, MeshPtr stone, MeshPtr path) {
  Object* root = w.CreateObject(name);
  Show(root, std::move(stone), kStone);
  Show(w.CreateObject("path", root), std::move(path), kSand);
  return root;
}

Object* MakeRelief(World& w, const Relief& relief) {
  Object* root = w.CreateObject(relief.name);
  Show(root, WorldMeshes::Relief(), relief.colour);
  return root;
}

Object* MakeFlatWall(World& w) {
  Object* root = w.CreateObject("wall_flat");
  Show(root, WorldMeshes::FlatWall(), kWallStone);
  return root;
}

Object* MakeViewPoint(World& w) {
  Object* root = w.CreateObject("ViewPoint");
  root->set_tag("ViewPoint");
  Show(root, WorldMeshes::ViewPointDisc(), kMarker);
  // The number lies face up, so that the answer scene's camera above reads it
  // with map up at the top.
  Object* number = w.CreateObject("number", root);
  number->SetLocalPosition(glm::vec3(0.0f, 1.0f, 0.0f));
  number->SetLocalRotation(engine::LookRotation(engine::kUp, engine::kForward));
  auto* text = number->Add<engine::Text3D>();
  text->character_size = 6.0f;
  number->SetActive(false);
  root->Add<ViewPointProperty>()->text_object = number;
  return root;
}

Object* MakeGameSeed(World& w) {
  Object* root = w.CreateObject("dizuradu_seed");
  root->set_tag("DozoDozo");
  root->Add<DozoDozoGenerator>();
  return root;
}

Object* MakeAnswerSeed(World& w) {
  Object* root = w.CreateObject("dizuradu_seed");
  Show(root, WorldMeshes::CreatureMarker(), kCreatureYellow);
  return root;
}

void RegisterFolder(const std::string& folder, bool answer) {
  using engine::Resources;
  Resources::RegisterTemplate(folder + "/water",
                              [answer](World& w) { return MakeWater(w, answer); });
  for (const LandPiece& piece : kLandPieces) {
    const std::vector<int> open_sides = WorldMeshes::LandOpenSides(piece.kind);
    MeshPtr stone = WorldMeshes::LandStone(open_sides);
    MeshPtr path = WorldMeshes::LandPath(open_sides);
    const char* name = piece.name;
    Resources::RegisterTemplate(folder + "/" + name, [name, stone, path](World& w) {
      return MakeLand(w, name, stone, path);
    });
  }
  for (const Relief& relief : kReliefs) {
    Resources::RegisterTemplate(folder + "/" + relief.name,
                                [&relief](World& w) { return MakeRelief(w, relief); });
  }
}

}  // namespace

void RegisterWorldTemplates() {
  using engine::Resources;
  RegisterFolder("Game", false);
  RegisterFolder("Answer", true);
  Resources::RegisterTemplate("Game/wall_flat", MakeFlatWall);
  Resources::RegisterTemplate("Abstract/ViewPoint", MakeViewPoint);
  Resources::RegisterTemplate("Game/dizuradu_seed", MakeGameSeed);
  Resources::RegisterTemplate("Answer/dizuradu_seed", MakeAnswerSeed);
}
