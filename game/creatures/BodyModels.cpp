/*
 * Builds the body for a kind number: a mesh standing on y = 0, together with the points where
 * face, arms and horns attach. Those points lie on or just inside the surface, so they must move
 * along with the shape. Face, shoulder and horn are measured from the body's own base, while
 * ring_height is measured from the feet and so includes the legs.
 */
#include "game/creatures/CreatureModels.h"
#include "game/creatures/CreatureShapes.h"

namespace creature_models {

namespace cs = creature_shapes;
using glm::vec3;

namespace {

// The legs lift the body by about this much, and a ring of horns is placed
// from the feet: its height is the body's crown plus this.
constexpr float kLegHeight = 1.0f;

BodyModel Ball() {
  BodyModel b;
  cs::AddBall(b.mesh, vec3(0.0f, 1.0f, 0.0f), 1.0f);
  b.face = {0.0f, 1.1f, 0.97f};
  b.shoulder = {0.95f, 1.0f, 0.0f};
  b.horn = {0.0f, 1.97f, 0.0f};
  // The ring has to rest on the surface: 0.71 from the axis the ball is 1 + sqrt(1 - 0.71 * 0.71),
  // about 1.7, high, which is the 1.7 added below.
  b.ring_radius = 0.71f;
  b.ring_height = kLegHeight + 1.7f;
  return b;
}

BodyModel Cube() {
  BodyModel b;
  cs::AddBox(b.mesh, vec3(0.0f, 0.9f, 0.0f), vec3(1.8f));
  b.face = {0.0f, 1.05f, 0.9f};
  b.shoulder = {0.9f, 1.0f, 0.0f};
  b.horn = {0.0f, 1.8f, 0.0f};
  // The top is flat, so any radius below the half width of 0.9 keeps the ring on it at 1.8.
  b.ring_radius = 0.62f;
  b.ring_height = kLegHeight + 1.8f;
  return b;
}

// A tall tin with a lid.
BodyModel Can() {
  BodyModel b;
  cs::AddRod(b.mesh, vec3(0.0f), vec3(0.0f, 2.2f, 0.0f), 0.8f);
  cs::AddRod(b.mesh, vec3(0.0f, 2.2f, 0.0f), vec3(0.0f, 2.32f, 0.0f), 0.86f);
  b.face = {0.0f, 1.45f, 0.8f};
  b.shoulder = {0.8f, 1.2f, 0.0f};
  b.horn = {0.0f, 2.32f, 0.0f};
  b.ring_radius = 0.55f;
  b.ring_height = kLegHeight + 2.3f;
  return b;
}

// A wide cone, like a hill.
BodyModel Cone() {
  BodyModel b;
  cs::AddRod(b.mesh, vec3(0.0f), vec3(0.0f, 0.12f, 0.0f), 1.12f);
  cs::AddSpike(b.mesh, vec3(0.0f, 0.12f, 0.0f), vec3(0.0f, 2.5f, 0.0f), 1.1f);
  // The cone narrows from 1.1 at y = 0.12 to nothing at 2.5, so at 0.85 its radius is 1.1 * 1.65 /
  // 2.38, about 0.76.
  b.face = {0.0f, 0.85f, 0.76f};
  b.shoulder = {0.84f, 0.65f, 0.0f};
  // Only this body and the bean set a droop; the others keep the default of BodyModel.
  b.arm_droop = 35.0f;
  b.horn = {0.0f, 2.4f, 0.0f};
  b.ring_radius = 0.4f;
  b.ring_height = kLegHeight + 1.6f;
  return b;
}

BodyModel Egg() {
  BodyModel b;
  cs::AddBall(b.mesh, vec3(0.0f, 1.2f, 0.0f), 1.0f, vec3(0.85f, 1.2f, 0.85f));
  b.face = {0.0f, 1.35f, 0.84f};
  b.shoulder = {0.84f, 1.1f, 0.0f};
  b.horn = {0.0f, 2.38f, 0.0f};
  b.ring_radius = 0.63f;
  b.ring_height = kLegHeight + 2.0f;
  return b;
}

// Two balls stacked: a belly and a head.
BodyModel Snowman() {
  BodyModel b;
  cs::AddBall(b.mesh, vec3(0.0f, 0.85f, 0.0f), 0.85f);
  // The head's lowest point is 1.4 and the belly's top 1.7, so the balls overlap and leave no gap.
  cs::AddBall(b.mesh, vec3(0.0f, 2.0f, 0.0f), 0.6f);
  b.face = {0.0f, 2.05f, 0.59f};
  b.shoulder = {0.72f, 1.3f, 0.0f};
  b.horn = {0.0f, 2.58f, 0.0f};
  b.ring_radius = 0.49f;
  b.ring_height = kLegHeight + 2.35f;
  return b;
}

// A tall pill.
BodyModel Capsule() {
  BodyModel b;
  cs::AddRod(b.mesh, vec3(0.0f, 0.7f, 0.0f), vec3(0.0f, 2.0f, 0.0f), 0.7f);
  cs::AddBall(b.mesh, vec3(0.0f, 0.7f, 0.0f), 0.7f);
  cs::AddBall(b.mesh, vec3(0.0f, 2.0f, 0.0f), 0.7f);
  b.face = {0.0f, 1.8f, 0.7f};
  b.shoulder = {0.7f, 1.3f, 0.0f};
  b.horn = {0.0f, 2.68f, 0.0f};
  b.ring_radius = 0.57f;
  b.ring_height = kLegHeight + 2.4f;
  return b;
}

// A wide, low bean.
BodyModel Bean() {
  BodyModel b;
  cs::AddBall(b.mesh, vec3(0.0f, 0.75f, 0.0f), 1.0f, vec3(1.3f, 0.75f, 1.0f));
  b.face = {0.0f, 0.85f, 0.99f};
  b.shoulder = {1.27f, 0.75f, 0.0f};
  b.arm_droop = 10.0f;
  b.horn = {0.0f, 1.49f, 0.0f};
  b.ring_radius = 0.9f;
  // The bean is wider than it is deep, so a round ring cannot follow it: at radius 0.9 the surface
  // is about 1.29 high at the sides and 1.08 at front and back, and 1.25 lies between.
  b.ring_height = kLegHeight + 1.25f;
  return b;
}

// A six-sided block with a smaller cap.
BodyModel Hexagon() {
  BodyModel b;
  cs::AddPiece(b.mesh, *engine::shapes::HexPrism(1.0f, 1.6f), vec3(0.0f));
  cs::AddPiece(b.mesh, *engine::shapes::HexPrism(0.8f, 0.2f), vec3(0.0f, 1.6f, 0.0f));
  // The flat side of a hexagon with corner radius 1 is about 0.87 from the centre, so the face
  // sits on a side.
  b.face = {0.0f, 0.95f, 0.87f};
  b.shoulder = {0.95f, 0.8f, 0.0f};
  b.horn = {0.0f, 1.8f, 0.0f};
  b.ring_radius = 0.6f;
  b.ring_height = kLegHeight + 1.8f;
  return b;
}

// A round belly under a pointed cap, like an onion.
BodyModel Onion() {
  BodyModel b;
  cs::AddBall(b.mesh, vec3(0.0f, 0.95f, 0.0f), 0.95f);
  // The cap starts inside the belly, which is about 0.77 wide from the axis at y = 1.5, so its 0.7
  // base stays hidden.
  cs::AddSpike(b.mesh, vec3(0.0f, 1.5f, 0.0f), vec3(0.0f, 2.6f, 0.0f), 0.7f);
  b.face = {0.0f, 0.95f, 0.94f};
  b.shoulder = {0.93f, 0.9f, 0.0f};
  b.horn = {0.0f, 2.5f, 0.0f};
  b.ring_radius = 0.55f;
  b.ring_height = kLegHeight + 1.75f;
  return b;
}

}  // namespace

BodyModel MakeBody(int kind) {
  switch (kind) {
    case 0:
      return Ball();
    case 1:
      return Cube();
    case 2:
      return Can();
    case 3:
      return Cone();
    case 4:
      return Egg();
    case 5:
      return Snowman();
    case 6:
      return Capsule();
    case 7:
      return Bean();
    case 8:
      return Hexagon();
    // Serves kind 9 and also any number out of range, so a body always comes back.
    default:
      return Onion();
  }
}

}  // namespace creature_models
