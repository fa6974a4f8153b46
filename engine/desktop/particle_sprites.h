#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/components.h"

// The pictures of the particles, baked once into one texture so that every
// particle of a frame is drawn in one go, whatever its shape. All the detail
// (the flame's tongues, the bubble's highlight) is in the pixels: the sprite
// shader only looks them up.
namespace engine::desktop::particle_sprites {

// Pixels of one picture's square cell.
constexpr int kCell = 64;
// The flame's pictures, each a differently licking tongue; a particle
// flickers between them.
constexpr int kFlameFrames = 4;

struct Atlas {
  glm::ivec2 size{0};
  std::vector<std::uint8_t> rgba;  // rows from the pictures' tops down
};

// Every shape's pictures. RGB is the colour the particle's own colour
// multiplies (the flame's warm core and red tips; white elsewhere), alpha its
// cover; every cell's edge is clear, so that filtering takes nothing from its
// neighbours.
Atlas Bake();

// Where a shape's picture (`frame` of the flame's, wrapped; 0 for the
// others) lies in the texture: the left, top, right and bottom texture
// coordinates, half a pixel inside the cell.
glm::vec4 Cell(ParticleShape shape, int frame);

}  // namespace engine::desktop::particle_sprites
