/*
 * Sets up the camera, the ground and the object whose DozoDozoLand component fills the field.
 */
#include "game/creatures/ShowcaseScene.h"

#include "engine/world.h"
#include "game/creatures/DozoDozoLand.h"

namespace {

// The field runs from x = 5 to 250 and from z = 0 to 95.
const glm::vec3 kFieldCentre(127.5f, 0.0f, 47.5f);

}  // namespace

void BuildShowcaseScene(engine::World& world) {
  engine::Object* camera = world.CreateObject("Main Camera");
  camera->set_tag("MainCamera");
  auto* lens = camera->Add<engine::Camera>();
  lens->clear_colour = glm::vec4(0.55f, 0.78f, 0.95f, 1.0f);
  camera->SetPosition(glm::vec3(-25.0f, 45.0f, -35.0f));
  camera->LookAt(kFieldCentre);

  engine::Object* ground = world.CreateObject("ground");
  auto* grass = ground->Add<engine::MeshRenderer>();
  // The box reaches 12.5 units past the field on every side: x from -7.5 to 262.5, z from -12.5 to
  // 107.5.
  grass->mesh = engine::shapes::Box(glm::vec3(270.0f, 0.2f, 120.0f));
  grass->colour = glm::vec4(0.45f, 0.7f, 0.35f, 1.0f);
  // Lowered by half its 0.2 thickness, so that the top of the ground lies at height 0.
  ground->SetPosition(kFieldCentre - glm::vec3(0.0f, 0.1f, 0.0f));

  world.CreateObject("DozoDozoLand")->Add<DozoDozoLand>();
}
