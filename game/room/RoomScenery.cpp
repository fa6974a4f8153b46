/*
 * Builds the hexagonal hall and the figure from simple meshes, and supplies the values for drawing
 * them. The hall is measured from a centre at the origin with 60 degrees from one wall to the
 * next, so walls, painted windows and pillars share the index k and line up. Piece, Stone and Skin
 * differ only in the surface they give a mesh; the builders that call them do the placing.
 * WindowGenerator uses the same angles for the selectable windows.
 */
#include "game/room/RoomScenery.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/world.h"
#include "game/core/GameDefine.h"
#include "game/room/RoomLook.h"
#include "game/room/TuvrelKunManager.h"
#include "game/text/TextHolder.h"

namespace room_scenery {
namespace {

using engine::Object;
using engine::World;

constexpr float kWallThickness = 1.0f;
constexpr float kSlabThickness = 0.6f;
constexpr float kOpeningWidth = 5.0f;
constexpr float kOpeningHeight = 6.0f;
constexpr float kFrameBar = 0.6f;
constexpr float kPaintedNumberSize = 3.0f;

// A hexagon with a side facing +z: corner radius for the distance to a side.
float CornerRadius(float side_distance) {
  // A corner lies 30 degrees off the middle of a side: 13 to the side gives about 15.01 to the
  // corner.
  return side_distance / std::cos(glm::radians(30.0f));
}

Object* Piece(World& w, const std::string& name, Object* parent,
              std::shared_ptr<const engine::Mesh> mesh, glm::vec4 colour,
              engine::Surface surface = engine::Surface::Plain) {
  Object* o = w.CreateObject(name, parent);
  auto* renderer = o->Add<engine::MeshRenderer>();
  renderer->mesh = std::move(mesh);
  renderer->colour = colour;
  renderer->surface = surface;
  return o;
}

Object* Stone(World& w, const std::string& name, Object* parent,
              std::shared_ptr<const engine::Mesh> mesh, glm::vec4 colour) {
  return Piece(w, name, parent, std::move(mesh), colour, engine::Surface::Stone);
}

Object* Skin(World& w, const std::string& name, Object* parent,
             std::shared_ptr<const engine::Mesh> mesh, glm::vec4 colour) {
  return Piece(w, name, parent, std::move(mesh), colour, engine::Surface::RimLit);
}

// The turn that makes the forward axis point from the centre toward wall k.
glm::quat Outward(int k) {
  // Wall 0 lies toward +z and wall 1 is 60 degrees on, toward +x, which matches the sine and
  // cosine used for the pillars and in WindowGenerator.
  return engine::AngleAxis(60.0f * static_cast<float>(k), engine::kUp);
}

void BuildWall(World& w, Object* room, int k) {
  const float height = kCeilingHeight - kFloorHeight;
  // Side length of the hexagon through the outer faces: 2 * 14 * tan(30) is about 16.17. The inner
  // faces need only about 15.01, so neighbouring walls overlap at the corners and leave no gap.
  const float width = 2.0f * (kWallDistance + kWallThickness) * std::tan(glm::radians(30.0f));
  Object* wall =
      Stone(w, "wall_" + std::to_string(k + 1), room,
            engine::shapes::Box(glm::vec3(width, height, kWallThickness)), room_look::kWallStone);
  wall->SetLocalRotation(Outward(k));
  // The box is placed by its middle: 13.5 out, which puts the inner face at 13, and at height 5,
  // halfway between -6 and 16.
  wall->SetLocalPosition(Outward(k) * glm::vec3(0.0f, 0.0f, kWallDistance + kWallThickness / 2) +
                         glm::vec3(0.0f, kFloorHeight + height / 2, 0.0f));
}

// A dark opening in a stone frame with its number painted in it, at the
// height of the selectable windows; the number faces the centre.
void BuildPaintedWindow(World& w, Object* room, int k) {
  Object* window = w.CreateObject("painted_window_" + std::to_string(k + 1), room);
  // The window's forward axis points out of the room, so negative z in the offsets below is toward
  // the player.
  window->SetLocalRotation(Outward(k));
  window->SetLocalPosition(Outward(k) * glm::vec3(0.0f, 0.0f, kWallDistance) +
                           glm::vec3(0.0f, GameDefine::WINDOW_HEIGHT, 0.0f));
  Piece(w, "opening", window, engine::shapes::Box(glm::vec3(kOpeningWidth, kOpeningHeight, 0.1f)),
        room_look::kWindowDark);
  // Bar centres sit half a bar outside the opening, 2.8 sideways and 3.3 up. A side bar thus
  // covers 2.5 to 3.1, and the top and bottom bars, 6.2 wide, close the corners.
  const float half_w = (kOpeningWidth + kFrameBar) / 2;
  const float half_h = (kOpeningHeight + kFrameBar) / 2;
  const float outer_w = kOpeningWidth + 2 * kFrameBar;
  const struct {
    const char* name;
    glm::vec3 offset;
    glm::vec3 size;
  } bars[] = {
      {"frame_top", {0, half_h, -0.2f}, {outer_w, kFrameBar, 0.5f}},
      {"frame_bottom", {0, -half_h, -0.2f}, {outer_w, kFrameBar, 0.5f}},
      {"frame_left", {-half_w, 0, -0.2f}, {kFrameBar, kOpeningHeight, 0.5f}},
      {"frame_right", {half_w, 0, -0.2f}, {kFrameBar, kOpeningHeight, 0.5f}},
  };
  for (const auto& bar : bars) {
    Object* piece =
        Stone(w, bar.name, window, engine::shapes::Box(bar.size), room_look::kFrameStone);
    piece->SetLocalPosition(bar.offset);
  }
  Object* number = w.CreateObject("number", window);
  // Just in front of the opening, whose near face is at -0.05; the half turn below makes the
  // number face the room.
  number->SetLocalPosition(glm::vec3(0.0f, 0.0f, -0.1f));
  number->SetLocalEulerAngles(glm::vec3(0.0f, 180.0f, 0.0f));
  auto* label = number->Add<engine::Text3D>();
  label->text = std::to_string(k + 1);
  label->character_size = kPaintedNumberSize;
  label->colour = room_look::kPaintedNumber;
}

void BuildPillar(World& w, Object* room, int k) {
  const float height = kCeilingHeight - kFloorHeight;
  const float angle = glm::radians(30.0f + 60.0f * static_cast<float>(k));
  // Pulled in 0.4 from the corner at about 15.01, so the pillar stands over the seam between walls
  // k and k + 1.
  const float r = CornerRadius(kWallDistance) - 0.4f;
  Object* pillar = Stone(w, "pillar_" + std::to_string(k + 1), room,
                         engine::shapes::Cylinder(0.9f, height), room_look::kPillarStone);
  pillar->SetLocalPosition(glm::vec3(r * std::sin(angle), kFloorHeight, r * std::cos(angle)));
}

}  // namespace

void BuildStoneRoom(World& world) {
  Object* room = world.CreateObject("StoneRoom");
  const float slab_radius = CornerRadius(kWallDistance + kWallThickness);
  Object* floor = Stone(world, "floor", room, engine::shapes::HexPrism(slab_radius, kSlabThickness),
                        room_look::kFloorStone);
  // Lowered by its own thickness to -6.6, so that its upper face is the floor at -6.
  floor->SetLocalPosition(glm::vec3(0.0f, kFloorHeight - kSlabThickness, 0.0f));
  Object* ceiling =
      Stone(world, "ceiling", room, engine::shapes::HexPrism(slab_radius, kSlabThickness),
            room_look::kCeilingStone);
  ceiling->SetLocalPosition(glm::vec3(0.0f, kCeilingHeight, 0.0f));
  // The 60 degree step needs this count to be six: a seventh wall would fall on the first, and
  // fewer would leave the hall open.
  for (int k = 0; k < GameDefine::MAX_VIEW_COUNT; ++k) {
    BuildWall(world, room, k);
    BuildPaintedWindow(world, room, k);
    BuildPillar(world, room, k);
  }
  // A fire bowl hangs under the ceiling's centre: the room's one light, the
  // same warm flame as the one above the ruin.
  Object* lamp = world.CreateObject("lamp", room);
  lamp->SetLocalPosition(glm::vec3(0.0f, kCeilingHeight - 2.0f, 0.0f));
  auto* light = lamp->Add<engine::PointLight>();
  light->colour = glm::vec3(0.95f, 0.68f, 0.42f);
  light->range = 14.0f;
}

engine::RenderEnvironment RoomLook() {
  engine::RenderEnvironment look;
  look.fog_colour = glm::vec3(0.03f, 0.03f, 0.05f);
  look.fog_density = 0.01f;
  look.ambient = 0.24f;
  look.sky = 0.12f;
  look.key_strength = 0.25f;
  return look;
}

Object* BuildTuvrelKun(World& world) {
  // On the floor between windows 6 and 1, facing the centre.
  const float angle = glm::radians(-25.0f);
  const float r = 10.0f;
  Object* figure = world.CreateObject("TuvrelKun");
  figure->SetPosition(glm::vec3(r * std::sin(angle), kFloorHeight, r * std::cos(angle)));
  // The target is at the figure's own height, so the figure turns without tilting.
  figure->LookAt(glm::vec3(0.0f, kFloorHeight, 0.0f));
  // Looking at it colours the reticle, but chooses nothing.
  figure->set_tag("ViewExit");
  auto* collider = figure->Add<engine::SphereCollider>();
  // Covers 0.2 to 4.2 above the floor, the body and nearly all of the head; the balloon is higher
  // up and stays outside.
  collider->radius = 2.0f;
  collider->center = glm::vec3(0.0f, 2.2f, 0.0f);

  Skin(world, "body", figure, engine::shapes::Sphere(1.4f), room_look::kFigureBody)
      ->SetLocalPosition(glm::vec3(0.0f, 1.4f, 0.0f));
  Skin(world, "head", figure, engine::shapes::Sphere(1.0f), room_look::kFigureBody)
      ->SetLocalPosition(glm::vec3(0.0f, 3.3f, 0.0f));
  // Each eye's centre is about 1.0 from the head's centre, right on its surface, so roughly half
  // of the ball shows.
  for (float x : {-0.4f, 0.4f}) {
    Piece(world, "eye", figure, engine::shapes::Sphere(0.18f), room_look::kFigureDark)
        ->SetLocalPosition(glm::vec3(x, 3.45f, 0.9f));
  }
  Piece(world, "antenna", figure, engine::shapes::Cylinder(0.08f, 1.0f), room_look::kFigureDark)
      ->SetLocalPosition(glm::vec3(0.0f, 4.2f, 0.0f));

  // The board, tail and both labels belong to this object, so TuvrelKunManager needs only one
  // switch for the whole balloon.
  Object* balloon = world.CreateObject("fukidashi", figure);
  balloon->SetLocalPosition(glm::vec3(0.0f, 6.6f, 0.0f));
  auto* board = balloon->Add<engine::MeshRenderer>();
  board->mesh = engine::shapes::Box(glm::vec3(3.4f, 2.6f, 0.2f));
  board->colour = room_look::kBalloon;
  board->unlit = true;
  Piece(world, "tail", balloon, engine::shapes::Box(glm::vec3(0.5f, 0.8f, 0.2f)),
        room_look::kBalloon)
      ->SetLocalPosition(glm::vec3(0.0f, -1.6f, 0.0f));

  Object* caption = world.CreateObject("caption", balloon);
  // The board reaches 0.1 forward of its middle, so 0.15 keeps the text in front of it.
  caption->SetLocalPosition(glm::vec3(0.0f, 0.6f, 0.15f));
  auto* caption_text = caption->Add<engine::Text3D>();
  caption_text->character_size = 0.6f;
  caption_text->colour = room_look::kBalloonText;
  caption->Add<TextHolder>()->request_text = GameText::kind::ADDITIONAL_LEAST;

  Object* count = world.CreateObject("least_of_addtional", balloon);
  count->SetLocalPosition(glm::vec3(0.0f, -0.4f, 0.15f));
  auto* count_text = count->Add<engine::Text3D>();
  count_text->character_size = 1.2f;
  count_text->colour = room_look::kBalloonText;

  auto* manager = figure->Add<TuvrelKunManager>();
  // Both must be set before the scene starts, since the manager's OnSceneStart reads them.
  manager->fukidashi = balloon;
  manager->least_of_addtional = count;
  return figure;
}

}  // namespace room_scenery
