#include <glm/gtc/quaternion.hpp>

#include "game/creatures/CreatureModels.h"
#include "game/creatures/CreatureShapes.h"

namespace creature_models {

namespace cs = creature_shapes;
using glm::vec3;

namespace {

// One thick pillar on a round foot.
LegModel Pillar() {
  LegModel leg;
  cs::AddRod(leg.mesh, vec3(0.0f, 0.0f, 0.0f), vec3(0.0f, 0.15f, 0.0f), 0.6f);
  cs::AddRod(leg.mesh, vec3(0.0f, 0.15f, 0.0f), vec3(0.0f, 1.0f, 0.0f), 0.35f);
  leg.top = 1.0f;
  return leg;
}

// A thin straight stick with a little oval foot, leaning in under the body.
LegModel Stick() {
  LegModel leg;
  cs::AddBall(leg.mesh, vec3(0.0f, 0.08f, -0.05f), 0.2f, vec3(1.0f, 0.45f, 1.4f));
  cs::AddRod(leg.mesh, vec3(0.0f, 0.05f, 0.0f), vec3(0.0f, 1.05f, 0.4f), 0.1f);
  leg.top = 1.0f;
  return leg;
}

// A coil spring, drawn as a stack of flat rings around a thin core.
LegModel Spring() {
  LegModel leg;
  cs::AddRod(leg.mesh, vec3(0.0f), vec3(0.0f, 1.1f, 0.0f), 0.12f);
  for (int i = 0; i < 6; ++i) {
    const float y = 0.1f + 0.18f * static_cast<float>(i);
    const float sway = (i % 2 == 0) ? 0.05f : -0.05f;
    cs::AddBall(leg.mesh, vec3(sway, y, 0.0f), 0.45f, vec3(1.0f, 0.2f, 1.0f));
  }
  leg.top = 1.1f;
  return leg;
}

// An insect's leg: out to a knee, then back in to the body.
LegModel Insect() {
  LegModel leg;
  const vec3 foot(0.0f, 0.0f, -0.1f), knee(0.0f, 1.2f, -0.35f), hip(0.0f, 0.95f, 0.45f);
  cs::AddBall(leg.mesh, foot + vec3(0.0f, 0.05f, 0.0f), 0.12f);
  cs::AddRod(leg.mesh, foot, knee, 0.08f);
  cs::AddBall(leg.mesh, knee, 0.13f);
  cs::AddRod(leg.mesh, knee, hip, 0.08f);
  leg.top = 1.0f;
  return leg;
}

// One big ball to balance on.
LegModel Ball() {
  LegModel leg;
  cs::AddBall(leg.mesh, vec3(0.0f, 0.55f, 0.0f), 0.55f);
  leg.top = 1.05f;
  return leg;
}

// A stubby paw with a wide flat foot.
LegModel Paw() {
  LegModel leg;
  cs::AddBall(leg.mesh, vec3(0.0f, 0.12f, 0.05f), 0.42f, vec3(1.0f, 0.4f, 1.25f));
  cs::AddRod(leg.mesh, vec3(0.0f, 0.1f, 0.0f), vec3(0.0f, 1.0f, 0.3f), 0.28f);
  leg.top = 1.0f;
  return leg;
}

// A wheel turning along x, for a single rolling leg.
void AddWheel(engine::Mesh& mesh, vec3 hub, float radius, float width) {
  cs::AddRod(mesh, hub - vec3(width * 0.5f, 0.0f, 0.0f), hub + vec3(width * 0.5f, 0.0f, 0.0f),
             radius);
  cs::AddBall(mesh, hub, width * 0.6f, vec3(1.6f, 1.0f, 1.0f));
}

// A unicycle: one wheel in a fork with a saddle on top.
LegModel Unicycle() {
  LegModel leg;
  const vec3 hub(0.0f, 0.45f, 0.0f);
  AddWheel(leg.mesh, hub, 0.45f, 0.18f);
  for (float side : {-1.0f, 1.0f}) {
    cs::AddRod(leg.mesh, hub + vec3(0.16f * side, 0.0f, 0.0f), vec3(0.12f * side, 1.0f, 0.0f),
               0.05f);
  }
  cs::AddRod(leg.mesh, vec3(0.0f, 0.95f, 0.0f), vec3(0.0f, 1.05f, 0.0f), 0.4f);
  leg.top = 1.05f;
  return leg;
}

// A tentacle curling outward from under the body.
LegModel Tentacle() {
  LegModel leg;
  const vec3 centres[] = {{0.0f, 0.95f, 0.35f},  {0.0f, 0.7f, 0.12f},   {0.0f, 0.47f, -0.08f},
                          {0.0f, 0.28f, -0.27f}, {0.0f, 0.15f, -0.46f}, {0.0f, 0.12f, -0.64f}};
  const float radii[] = {0.3f, 0.26f, 0.22f, 0.18f, 0.14f, 0.1f};
  for (int i = 0; i < 6; ++i) cs::AddBall(leg.mesh, centres[i], radii[i]);
  leg.top = 1.0f;
  return leg;
}

// A bell-shaped skirt that hides the feet.
LegModel Skirt() {
  LegModel leg;
  cs::AddRod(leg.mesh, vec3(0.0f), vec3(0.0f, 0.1f, 0.0f), 1.05f);
  cs::AddSpike(leg.mesh, vec3(0.0f, 0.1f, 0.0f), vec3(0.0f, 1.25f, 0.0f), 0.95f);
  leg.top = 0.85f;
  return leg;
}

// A small wheel on a strut, one of a ring of wheels.
LegModel Wheel() {
  LegModel leg;
  const vec3 hub(0.0f, 0.35f, 0.0f);
  AddWheel(leg.mesh, hub, 0.35f, 0.16f);
  cs::AddRod(leg.mesh, hub, vec3(0.0f, 1.05f, 0.35f), 0.08f);
  leg.top = 1.0f;
  return leg;
}

}  // namespace

LegModel MakeLeg(int kind) {
  switch (kind) {
    case 0:
      return Pillar();
    case 1:
      return Stick();
    case 2:
      return Spring();
    case 3:
      return Insect();
    case 4:
      return Ball();
    case 5:
      return Paw();
    case 6:
      return Unicycle();
    case 7:
      return Tentacle();
    case 8:
      return Skirt();
    default:
      return Wheel();
  }
}

}  // namespace creature_models
