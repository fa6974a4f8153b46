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
  // While the eye is nearer the surface than this, the water's colour washes
  // over the whole view, strongest at the surface itself, so that a dive and
  // a surfacing pass through it (0: the world changes at once).
  float surface_band = 0.0f;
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

// How far above the water line the water marks the stone (its wet, dark
// band and the moss over it): stone wholly higher is shaded as if there
// were no water, and the merged ruin is cut at that height (StaticBatch).
inline constexpr float kWaterMarkReach = 1.6f;

// How strongly the surface's wash covers a view from `eye_height`: 1 at the
// surface, falling off linearly to 0 at `surface_band` above or below it.
inline float SurfaceWash(const RenderEnvironment& e, float eye_height) {
  if (!e.has_water || !(e.surface_band > 0.0f)) return 0.0f;
  const float distance =
      eye_height > e.water_height ? eye_height - e.water_height : e.water_height - eye_height;
  return distance >= e.surface_band ? 0.0f : 1.0f - distance / e.surface_band;
}

}  // namespace engine
