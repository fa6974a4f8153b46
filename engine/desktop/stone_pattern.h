#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

// The ruin's dressed stone as a picture made once at start, so that a pixel
// of stone looks its pattern up instead of working it out: it tiles
// seamlessly and is sampled by world position.
namespace engine::desktop::stone_pattern {

// Blocks in staggered courses on walls, flagstones on floors and ceilings
// (world units).
inline constexpr glm::vec2 kWallBlock{2.8f, 1.3f};
inline constexpr glm::vec2 kFloorBlock{2.6f, 2.6f};
// One picture holds this many blocks along each axis before it repeats; the
// wall's courses are even in number, so the stagger repeats too.
inline constexpr glm::ivec2 kWallBlocks{8, 16};
inline constexpr glm::ivec2 kFloorBlocks{8, 8};
// The world units one repeat of each pattern covers.
inline constexpr glm::vec2 kWallPeriod = kWallBlock * glm::vec2(kWallBlocks);
inline constexpr glm::vec2 kFloorPeriod = kFloorBlock * glm::vec2(kFloorBlocks);
// A block's shade (its tone, its wear and the dark joint around it) is
// stored divided by this, so that the brightest fits a byte.
inline constexpr float kShadeRange = 1.5f;

struct Picture {
  int size = 0;                    // square, `size` pixels a side
  std::vector<std::uint8_t> data;  // RGBA, rows from y = 0 up
};

// The wall's shade and wear, then the floor's shade and wear (wear from 0 to
// 1: the grain where moss takes hold). Pixel (x, y) shows the wall's point
// (x + 0.5, y + 0.5) * kWallPeriod / size, the floor's likewise.
Picture Stone(int size);

}  // namespace engine::desktop::stone_pattern
