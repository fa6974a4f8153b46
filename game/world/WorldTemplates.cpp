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

// The palette of docs/LOOK.md: warm grey stone, paler worn flagstones on the
// passages, sand-green stone on the water's floor.
const glm::vec4 kSand{0.78f, 0.70f, 0.55f, 1.0f};
const glm::vec4 kSeaFloor{0.46f, 0.50f, 0.44f, 1.0f};
const glm::vec4 kAnswerWater{0.25f, 0.50f, 0.90f, 1.0f};
const glm::vec4 kStone{0.52f, 0.50f, 0.46f, 1.0f};
const glm::vec4 kWallStone{0.50f, 0.48f, 0.45f, 1.0f};
const glm::vec4 kReliefStone{0.66f, 0.62f, 0.55f, 1.0f};
const glm::vec4 kCarvedSides[] = {
    {0.92f, 0.88f, 0.80f, 1.0f}, {0.50f, 0.47f, 0.42f, 1.0f}, {0.17f, 0.16f, 0.14f, 1.0f}};
const glm::vec4 kInkLight{0.97f, 0.96f, 0.92f, 1.0f};
const glm::vec4 kInkDark{0.10f, 0.10f, 0.10f, 1.0f};
const glm::vec4 kMarker{0.95f, 0.95f, 0.90f, 1.0f};
const glm::vec4 kCreatureYellow{0.98f, 0.85f, 0.10f, 1.0f};

struct Relief {
  const char* name;
  glm::vec4 colour;
};
// In the order of GameDefine::COLOR, the colours of the pictures and the kit.
const Relief kReliefs[] = {
    {"wall_black", {0.10f, 0.10f, 0.10f, 1.0f}}, {"wall_blue", {0.12f, 0.36f, 0.82f, 1.0f}},
    {"wall_green", {0.13f, 0.60f, 0.24f, 1.0f}}, {"wall_red", {0.86f, 0.14f, 0.14f, 1.0f}},
    {"wall_white", {1.00f, 1.00f, 1.00f, 1.0f}}, {"wall_yellow", {0.99f, 0.84f, 0.08f, 1.0f}},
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

void Show(Object* object, MeshPtr mesh, glm::vec4 colour,
          engine::Surface surface = engine::Surface::Plain) {
  auto* renderer = object->Add<engine::MeshRenderer>();
  renderer->mesh = std::move(mesh);
  renderer->colour = colour;
  renderer->surface = surface;
}

Object* MakeWater(World& w, bool answer) {
  Object* root = w.CreateObject("water");
  if (answer) {
    Show(root, WorldMeshes::TileFloor(), kAnswerWater);
    return root;
  }
  // The water itself is the scene's surface and its fog below.
  Show(root, WorldMeshes::TileFloor(), kSeaFloor, engine::Surface::Stone);
  return root;
}

Object* MakeLand(World& w, const char* name, MeshPtr stone, MeshPtr path) {
  Object* root = w.CreateObject(name);
  Show(root, std::move(stone), kStone, engine::Surface::Stone);
  Show(w.CreateObject("path", root), std::move(path), kSand, engine::Surface::Stone);
  return root;
}

// A carved slab with the colour painted on its sunken panel and the colour's
// own figure raised on it, light on the dark colours and dark on the light.
// The figure's face is painted; its carved sides are bare stone shaded as lit
// from above, bright where they face up and dark where down, in paint that
// keeps through the water's tint; the stone under the frame's lip is as dark
// as the sides in shadow (and drawn with them).
Object* MakeRelief(World& w, const Relief& relief, int colour) {
  Object* root = w.CreateObject(relief.name);
  Show(root, WorldMeshes::Relief(), kReliefStone, engine::Surface::Stone);
  Show(w.CreateObject("shadow", root), WorldMeshes::ReliefShadow(), kCarvedSides[2],
       engine::Surface::Paint);
  Object* panel = w.CreateObject("panel", root);
  panel->SetLocalPosition(
      glm::vec3(0.0f, WorldMeshes::kReliefPanelCentre, WorldMeshes::kReliefSetForward + 0.3f));
  Show(panel, WorldMeshes::ReliefPanel(), relief.colour, engine::Surface::Paint);
  Object* figure = w.CreateObject("figure", panel);
  const bool light_colour = colour == 4 || colour == 5;
  Show(figure, WorldMeshes::ReliefFigure(colour), light_colour ? kInkDark : kInkLight,
       engine::Surface::Paint);
  for (int facing = 0; facing < 3; ++facing) {
    MeshPtr sides = WorldMeshes::ReliefFigureSides(colour, facing);
    if (sides->indices.empty()) continue;  // a triangle has no sides across
    Show(w.CreateObject("figure_side", panel), std::move(sides), kCarvedSides[facing],
         engine::Surface::Paint);
  }
  return root;
}

Object* MakeFlatWall(World& w) {
  Object* root = w.CreateObject("wall_flat");
  Show(root, WorldMeshes::FlatWall(), kWallStone, engine::Surface::Stone);
  return root;
}

Object* MakeViewPoint(World& w) {
  Object* root = w.CreateObject("ViewPoint");
  root->set_tag("ViewPoint");
  Show(root, WorldMeshes::ViewPointDisc(), kMarker);
  // The number lies face up, so that the answer scene's camera above reads it
  // with map up at the top, in the upper part of its tile: clear of the
  // creatures' markers on the tile's centre.
  Object* number = w.CreateObject("number", root);
  number->SetLocalPosition(glm::vec3(0.0f, 1.0f, 5.6f));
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

Object* MakePerch(World& w) {
  Object* root = w.CreateObject("perch");
  Show(root, WorldMeshes::Perch(), kStone, engine::Surface::Stone);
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
    MeshPtr stone = WorldMeshes::LandStone(open_sides, !answer);
    MeshPtr path = WorldMeshes::LandPath(open_sides, !answer);
    const char* name = piece.name;
    Resources::RegisterTemplate(folder + "/" + name, [name, stone, path](World& w) {
      return MakeLand(w, name, stone, path);
    });
  }
  for (int colour = 0; colour < 6; ++colour) {
    const Relief& relief = kReliefs[colour];
    Resources::RegisterTemplate(folder + "/" + relief.name, [&relief, colour](World& w) {
      return MakeRelief(w, relief, colour);
    });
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
  Resources::RegisterTemplate("Game/perch", MakePerch);
  Resources::RegisterTemplate("Answer/dizuradu_seed", MakeAnswerSeed);
}
