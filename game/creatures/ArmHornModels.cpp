#include <cmath>

#include "game/creatures/CreatureModels.h"
#include "game/creatures/CreatureShapes.h"

namespace creature_models {

namespace cs = creature_shapes;
using glm::vec3;

namespace {

const vec3 kX(1.0f, 0.0f, 0.0f);
const vec3 kZ(0.0f, 0.0f, 1.0f);

}  // namespace

engine::Mesh MakeArm(int kind) {
  engine::Mesh m;
  switch (kind) {
    case 0:  // a thin stick with a round hand
      cs::AddRod(m, vec3(-0.1f, 0.0f, 0.0f), vec3(0.8f, 0.0f, 0.0f), 0.08f);
      cs::AddBall(m, vec3(0.85f, 0.0f, 0.0f), 0.16f);
      break;
    case 1:  // a flat wing swept upward
      cs::AddBox(m, vec3(0.45f, 0.2f, 0.0f), vec3(0.95f, 0.5f, 0.07f), cs::Turn(30.0f, kZ));
      cs::AddBox(m, vec3(0.8f, 0.55f, 0.0f), vec3(0.5f, 0.3f, 0.07f), cs::Turn(55.0f, kZ));
      break;
    case 2:  // a pincer with two prongs
      cs::AddRod(m, vec3(-0.1f, 0.0f, 0.0f), vec3(0.6f, 0.0f, 0.0f), 0.1f);
      cs::AddBall(m, vec3(0.65f, 0.0f, 0.0f), 0.16f);
      cs::AddSpike(m, vec3(0.7f, 0.06f, 0.0f), vec3(1.05f, 0.2f, 0.0f), 0.07f);
      cs::AddSpike(m, vec3(0.7f, -0.06f, 0.0f), vec3(1.05f, -0.2f, 0.0f), 0.07f);
      break;
    case 3:  // a short arm with a big mitten
      cs::AddRod(m, vec3(-0.1f, 0.0f, 0.0f), vec3(0.45f, 0.0f, 0.0f), 0.14f);
      cs::AddBall(m, vec3(0.65f, 0.05f, 0.0f), 0.3f, vec3(1.0f, 1.15f, 0.8f));
      cs::AddBall(m, vec3(0.55f, 0.3f, 0.0f), 0.1f);
      break;
    default: {  // a noodle that curls downward
      for (int i = 0; i < 6; ++i) {
        const float t = static_cast<float>(i) / 5.0f;
        const float angle = t * 1.4f;
        cs::AddBall(m, vec3(0.7f * std::sin(angle), -0.7f * (1.0f - std::cos(angle)), 0.0f),
                    0.14f - 0.05f * t);
      }
      break;
    }
  }
  return m;
}

engine::Mesh MakeHorn(int kind) {
  engine::Mesh m;
  const vec3 base(0.0f, -0.1f, 0.0f);
  switch (kind) {
    case 0:  // a unicorn's spike
      cs::AddSpike(m, base, vec3(0.0f, 1.1f, 0.0f), 0.25f);
      break;
    case 1:  // a short spike of a ring
      cs::AddSpike(m, base, vec3(0.0f, 0.45f, 0.0f), 0.15f);
      break;
    case 2:  // an antenna with a ball on top
      cs::AddRod(m, base, vec3(0.0f, 0.8f, 0.0f), 0.05f);
      cs::AddBall(m, vec3(0.0f, 0.85f, 0.0f), 0.17f);
      break;
    case 3:  // a claw bent outward
      cs::AddSpike(m, base, vec3(0.0f, 0.5f, -0.35f), 0.15f);
      break;
    case 4:  // a crest of three spikes from front to back
      cs::AddSpike(m, vec3(0.0f, -0.1f, 0.35f), vec3(0.0f, 0.45f, 0.45f), 0.12f);
      cs::AddSpike(m, base, vec3(0.0f, 0.7f, 0.0f), 0.15f);
      cs::AddSpike(m, vec3(0.0f, -0.1f, -0.35f), vec3(0.0f, 0.45f, -0.45f), 0.12f);
      break;
    case 5:  // a bobble on a stalk
      cs::AddRod(m, base, vec3(0.0f, 0.35f, 0.0f), 0.04f);
      cs::AddBall(m, vec3(0.0f, 0.42f, 0.0f), 0.12f);
      break;
    case 6:  // a sprout with two leaves
      cs::AddRod(m, base, vec3(0.0f, 0.5f, 0.0f), 0.05f);
      cs::AddBall(m, vec3(0.22f, 0.6f, 0.0f), 0.25f, vec3(1.0f, 0.22f, 0.55f), cs::Turn(25.0f, kZ));
      cs::AddBall(m, vec3(-0.22f, 0.6f, 0.0f), 0.25f, vec3(1.0f, 0.22f, 0.55f),
                  cs::Turn(-25.0f, kZ));
      break;
    case 7:  // a flat petal tipped outward
      cs::AddBall(m, vec3(0.0f, 0.25f, -0.1f), 1.0f, vec3(0.2f, 0.35f, 0.05f),
                  cs::Turn(-25.0f, kX));
      break;
    case 8:  // a pair of bull's horns
      for (float side : {-1.0f, 1.0f}) {
        const vec3 bend(0.55f * side, 0.25f, 0.0f);
        cs::AddRod(m, vec3(0.15f * side, -0.1f, 0.0f), bend, 0.1f);
        cs::AddBall(m, bend, 0.1f);
        cs::AddSpike(m, bend, vec3(0.7f * side, 0.75f, 0.0f), 0.1f);
      }
      break;
    default:  // a long thin spine
      cs::AddSpike(m, base, vec3(0.0f, 1.0f, -0.2f), 0.08f);
      break;
  }
  return m;
}

engine::Mesh MakeEyes() {
  engine::Mesh m;
  for (float side : {-1.0f, 1.0f}) {
    cs::AddBall(m, vec3(0.3f * side, 0.15f, 0.05f), 0.14f, vec3(0.9f, 1.2f, 0.6f));
  }
  return m;
}

engine::Mesh MakeMouth() {
  engine::Mesh m;
  // A smile: small beads on an arc that rises toward its ends.
  for (int i = -3; i <= 3; ++i) {
    const float x = 0.065f * static_cast<float>(i);
    cs::AddBall(m, vec3(x, -0.2f + 2.0f * x * x, 0.06f), 0.045f);
  }
  return m;
}

engine::Mesh MakeShadowDisc() {
  // Stacked discs, each smaller one darker: a shadow with a soft edge.
  // Seen from afar a flat rod is only its two caps, each darkening the
  // ground once: the coarse shadows are those caps alone, with no sides.
  engine::Mesh m;
  const float radii[] = {1.9f, 1.55f, 1.2f, 0.85f};
  constexpr int kFarCorners = 5;
  for (int i = 0; i < 4; ++i) {
    const float y = 0.012f + 0.004f * static_cast<float>(i);
    if (cs::CoarseStep() == 0) {
      cs::AddRod(m, vec3(0.0f, y, 0.0f), vec3(0.0f, y + 0.002f, 0.0f), radii[i]);
    } else {
      cs::AddDisc(m, y, radii[i], kFarCorners);
      cs::AddDisc(m, y + 0.002f, radii[i], kFarCorners);
    }
  }
  return m;
}

}  // namespace creature_models
