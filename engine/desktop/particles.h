#pragma once

#include <array>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/desktop/scene_draw_list.h"

namespace engine::desktop {

// One billboard of a particle system, ready to draw.
struct Billboard {
  glm::vec3 position{0.0f};
  float size = 1.0f;
  glm::vec4 colour{1.0f};
  bool additive = false;  // fire glows; bubbles and splash are see-through
  ParticleShape shape = ParticleShape::Dot;
  int frame = 0;          // which of the shape's pictures
  bool mirrored = false;  // the picture flipped left to right
  // The world direction its length lies along (none: upright in the view),
  // and its length over its width when that direction is across the view.
  glm::vec3 axis{0.0f};
  float stretch = 1.0f;
};

// The corners of a billboard in the view whose axes are `right`, `up` and
// `forward`: the lower left, lower right, upper right and upper left of its
// picture. Its length shortens to its width as its axis turns toward the
// eye, so that a flame looked at from below is round.
std::array<glm::vec3, 4> Corners(const Billboard& b, glm::vec3 right, glm::vec3 up,
                                 glm::vec3 forward);

// Moves the particles of every particle system in the scene, as each
// system's settings say: where they start, how they fly, fall and sway, and
// how they grow and fade.
class ParticleSimulator {
 public:
  // Advances by `dt` seconds: systems that are gone lose their particles,
  // playing ones emit new ones.
  void Update(const std::vector<EmitterDraw>& emitters, float dt);
  // The particles of all systems.
  void Collect(std::vector<Billboard>& out) const;

 private:
  struct Particle {
    glm::vec3 position;
    glm::vec3 velocity;
    float age;
    float life;
    float size;
    float phase;
    float scale;  // the start size it was emitted with
  };
  struct State {
    ParticleSystem settings;
    float emitted = 0.0f;  // particles owed by the emission rate
    float age = 0.0f;
    std::vector<Particle> particles;
    bool seen = false;
  };
  void Emit(State& state, const EmitterDraw& emitter);
  float Uniform(float lo, float hi);

  // By system and object, so that a new system at a freed address starts anew.
  std::map<std::pair<const void*, int>, State> states_;
  // The renderer's own generator: drawing never changes the game's draws.
  std::minstd_rand random_{12345u};
};

}  // namespace engine::desktop
