#include "game/answer/AnswerTemplates.h"

#include "engine/world.h"
#include "game/creatures/DozoDozoGenerator.h"
#include "game/effects/TextBlinking.h"
#include "game/world/WorldMeshes.h"

namespace {

using engine::Object;
using engine::World;

const glm::vec4 kGoalColour{1.0f, 0.45f, 0.10f, 0.9f};
const glm::vec4 kCreatureYellow{0.98f, 0.85f, 0.10f, 1.0f};
constexpr float kDiscRadius = 4.5f;
constexpr float kDiscHeight = 0.4f;

// A bright disc that marks the tile to move the piece to.
void AddDisc(Object* root) {
  auto* disc = root->Add<engine::MeshRenderer>();
  disc->mesh = engine::shapes::Cylinder(kDiscRadius, kDiscHeight, 24);
  disc->colour = kGoalColour;
  disc->unlit = true;
}

// The goal marker: the disc and a pulsing star lying face up, so that the
// camera above reads it with map up at the top.
Object* MakeGoal(World& w) {
  Object* root = w.CreateObject("goal");
  AddDisc(root);
  Object* star = w.CreateObject("goal_star", root);
  star->SetLocalPosition(glm::vec3(0.0f, kDiscHeight + 0.1f, 0.0f));
  star->SetLocalRotation(engine::LookRotation(engine::kUp, engine::kForward));
  auto* text = star->Add<engine::Text3D>();
  text->text = "\u2605";
  text->character_size = 7.0f;
  star->Add<TextBlinking>();
  return root;
}

// A creature's stand-in on the disc.
Object* MakeDozoMarker(World& w) {
  Object* root = w.CreateObject("DozoDozo");
  AddDisc(root);
  Object* body = w.CreateObject("body", root);
  body->SetLocalPosition(glm::vec3(0.0f, 1.5f + kDiscHeight, 0.0f));
  auto* renderer = body->Add<engine::MeshRenderer>();
  renderer->mesh = WorldMeshes::CreatureMarker();
  renderer->colour = kCreatureYellow;
  return root;
}

Object* MakeDozoSeed(World& w) {
  Object* root = w.CreateObject("dozo_seed");
  root->Add<DozoDozoGenerator>();
  return root;
}

}  // namespace

void RegisterAnswerTemplates() {
  engine::Resources::RegisterTemplate("Answer/goal", MakeGoal);
  engine::Resources::RegisterTemplate("Answer/DozoDozo", MakeDozoMarker);
  engine::Resources::RegisterTemplate("Answer/dozo_seed", MakeDozoSeed);
}
