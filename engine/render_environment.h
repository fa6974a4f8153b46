#pragma once

#include <glm/vec3.hpp>

namespace engine {

// How the current scene wants to be drawn, set by the scene when it is built
// (a scene that sets nothing gets these defaults). The renderers read it and
// know nothing of the game themselves.
struct RenderEnvironment {
  // Fog by distance in the air (density 0: none).
  glm::vec3 fog_colour{0.0f};
  float fog_density = 0.0f;
  // A water surface: below `water_height` the water's fog and tint close in.
  bool has_water = false;
  float water_height = 0.0f;
  glm::vec3 water_fog_colour{0.0f};
  float water_fog_density = 0.0f;
  glm::vec3 water_tint{1.0f};
  // The surface's ripples move with time (0: a still surface).
  float wave_strength = 0.0f;
  // Light from everywhere, brighter on faces turned up (sky) than down.
  float ambient = 0.30f;
  float sky = 0.20f;
  // The key light: a direction toward it and its strength.
  glm::vec3 key_direction{-0.2873f, 0.8209f, -0.3694f};
  float key_strength = 0.62f;
  // Whether the scene's screen cameras go to the goggle's viewer (both eyes
  // and the lens) when viewer mode is on; scenes held in the hand stay flat.
  bool viewer = false;
};

}  // namespace engine
