#include "game/creatures/CreatureTemplates.h"

#include <memory>
#include <string>

#include "engine/world.h"
#include "game/core/GameDefine.h"
#include "game/creatures/CreatureModels.h"
#include "game/creatures/CreatureShapes.h"
#include "game/creatures/DozoDozoGenerator.h"
#include "game/creatures/ShadowManager.h"

namespace {

using engine::Object;
using engine::World;
using MeshPtr = std::shared_ptr<const engine::Mesh>;

MeshPtr Share(engine::Mesh mesh) {
  engine::FaceAlongNormals(mesh);
  return std::make_shared<const engine::Mesh>(std::move(mesh));
}

// Beyond this distance from the eye a creature is a few dozen pixels tall
// at most: its parts are drawn with their coarse meshes.
constexpr float kCoarseFrom = 50.0f;
// Beyond this one is some fifteen pixels tall on a 720-pixel screen: a few
// faces a part are enough.
constexpr float kCoarsestFrom = 110.0f;

// A part's mesh, and the coarse one drawn when it shows small.
struct PartMesh {
  MeshPtr fine;
  MeshPtr far;
  float far_distance = kCoarseFrom;
  MeshPtr farthest;
  float farthest_distance = kCoarsestFrom;
};

// Builds a part's mesh with `make` three times: finely, coarsely, and more
// coarsely still.
template <typename Make>
PartMesh Cut(Make make) {
  PartMesh part;
  part.fine = Share(make());
  {
    creature_shapes::CoarseShapes coarse(1);
    part.far = Share(make());
  }
  creature_shapes::CoarseShapes coarsest(2);
  part.farthest = Share(make());
  return part;
}

// The creatures' skin is smooth, with a bright rim that sets them off
// against stone and water.
Object* MakeShown(World& world, const std::string& name, const PartMesh& mesh, glm::vec4 colour,
                  Object* parent = nullptr, engine::Surface surface = engine::Surface::RimLit) {
  Object* o = world.CreateObject(name, parent);
  auto* renderer = o->Add<engine::MeshRenderer>();
  renderer->mesh = mesh.fine;
  renderer->far_mesh = mesh.far;
  renderer->far_distance = mesh.far_distance;
  renderer->farthest_mesh = mesh.farthest;
  renderer->farthest_distance = mesh.farthest_distance;
  renderer->colour = colour;
  renderer->surface = surface;
  // The skin's parts are closed solids; the flat shadows and face are not.
  renderer->closed = surface == engine::Surface::RimLit;
  return o;
}

Object* MakeLocator(World& world, Object* part, const std::string& name, glm::vec3 position,
                    glm::quat rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) {
  Object* locator = world.CreateObject(name, part);
  locator->SetLocalPosition(position);
  locator->SetLocalRotation(rotation);
  return locator;
}

std::string PartPath(const char* part, int kind) {
  return std::string("dizuradu/") + part + "/" + std::to_string(kind);
}

void RegisterLegs() {
  for (int kind = 0; kind < GameDefine::DOZO_LEG_KIND; ++kind) {
    const float top = creature_models::MakeLeg(kind).top;
    const PartMesh mesh = Cut([kind] { return creature_models::MakeLeg(kind).mesh; });
    const std::string name = "leg_" + std::to_string(kind);
    engine::Resources::RegisterTemplate(PartPath("leg", kind), [=](World& world) {
      Object* leg = MakeShown(world, name, mesh, creature_models::kLegYellow);
      MakeLocator(world, leg, "Locator_leg", glm::vec3(0.0f, top, 0.0f));
      return leg;
    });
  }
}

void RegisterBodies() {
  for (int kind = 0; kind < GameDefine::DOZO_BODY_KIND; ++kind) {
    const creature_models::BodyModel model = creature_models::MakeBody(kind);
    const PartMesh mesh = Cut([kind] { return creature_models::MakeBody(kind).mesh; });
    const std::string name = "body_" + std::to_string(kind);
    const glm::vec3 shoulder = model.shoulder;
    const glm::vec3 left_shoulder(-shoulder.x, shoulder.y, shoulder.z);
    // The arms reach out along their own +x: to the right, and, turned half
    // round, to the left; both hang down a little.
    const glm::quat droop = engine::AngleAxis(-model.arm_droop, engine::kForward);
    const glm::quat left = engine::AngleAxis(180.0f, engine::kUp) * droop;
    const glm::vec3 face = model.face;
    const glm::vec3 horn = model.horn;
    const glm::vec3 ring(model.ring_radius, model.ring_height, 0.0f);
    engine::Resources::RegisterTemplate(PartPath("body", kind), [=](World& world) {
      Object* body = MakeShown(world, name, mesh, creature_models::kBodyYellow);
      MakeLocator(world, body, "Locator_face", face);
      MakeLocator(world, body, "Locator_arm_righit", shoulder, droop);
      MakeLocator(world, body, "Locator_arm_left", left_shoulder, left);
      MakeLocator(world, body, "Locator_horn", horn);
      MakeLocator(world, body, "Locator_horn_alt", ring);
      return body;
    });
  }
}

void RegisterFace() {
  const PartMesh eyes = Cut(creature_models::MakeEyes);
  PartMesh mouth = Cut(creature_models::MakeMouth);
  // Its beads are then a pixel or less: not drawn.
  mouth.far = nullptr;
  mouth.farthest = nullptr;
  engine::Resources::RegisterTemplate(PartPath("face", 0), [=](World& world) {
    Object* face = MakeShown(world, "face_0", eyes, creature_models::kEyeDark, nullptr,
                             engine::Surface::Plain);
    MakeShown(world, "mouth", mouth, creature_models::kMouthDark, face, engine::Surface::Plain);
    return face;
  });
}

void RegisterSimpleParts(const char* part, int kinds, engine::Mesh (*make)(int), glm::vec4 colour) {
  for (int kind = 0; kind < kinds; ++kind) {
    const PartMesh mesh = Cut([make, kind] { return make(kind); });
    const std::string name = std::string(part) + "_" + std::to_string(kind);
    engine::Resources::RegisterTemplate(
        PartPath(part, kind), [=](World& world) { return MakeShown(world, name, mesh, colour); });
  }
}

void RegisterShadow() {
  const PartMesh disc = Cut(creature_models::MakeShadowDisc);
  engine::Resources::RegisterTemplate("Game/shadow", [=](World& world) {
    Object* shadow = MakeShown(world, "shadow", disc, creature_models::kShadowDark, nullptr,
                               engine::Surface::Plain);
    shadow->Get<engine::MeshRenderer>()->unlit = true;
    shadow->Add<ShadowManager>();
    return shadow;
  });
}

}  // namespace

void RegisterCreatureTemplates() {
  RegisterLegs();
  RegisterBodies();
  RegisterFace();
  RegisterSimpleParts("arm", GameDefine::DOZO_ARM_KIND, creature_models::MakeArm,
                      creature_models::kArmYellow);
  RegisterSimpleParts("horn", GameDefine::DOZO_HORN_KIND, creature_models::MakeHorn,
                      creature_models::kHornYellow);
  RegisterShadow();
  engine::Resources::RegisterTemplate("dizuradu", [](World& world) {
    Object* root = world.CreateObject("dizuradu");
    root->Add<DozoDozoGenerator>();
    // As far as its parts are cut most coarsely, a creature is a few pixels
    // tall: a picture of it is drawn in their place.
    root->Add<engine::Impostor>()->from_distance = kCoarsestFrom;
    return root;
  });
}
