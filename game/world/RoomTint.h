#pragma once

#include <cmath>
#include <cstdint>

#include <glm/vec3.hpp>

// Each room of the ruin has its stone a little warmer, cooler or as quarried,
// so that two rooms seen one after the other are told apart. The choice comes
// from the tile's position alone: the same map always looks the same.
namespace room_tint {

inline const glm::vec3 kTints[] = {
    {1.0f, 1.0f, 1.0f},
    {1.08f, 1.01f, 0.90f},
    {0.91f, 0.97f, 1.05f},
};

inline int TintIndex(glm::vec3 tile_centre) {
  const auto x = static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(tile_centre.x)));
  const auto z = static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(tile_centre.z)));
  std::uint32_t h = x * 0x9E3779B1u ^ (z + 0x7F4A7C15u) * 0x85EBCA77u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 13;
  return static_cast<int>(h % 3u);
}

inline glm::vec3 StoneTint(glm::vec3 tile_centre) {
  return kTints[TintIndex(tile_centre)];
}

}  // namespace room_tint
