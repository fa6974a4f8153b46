#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/viewer/eye_layout.h"

namespace engine::viewer {

// A square of an eye's rectangle on the screen and the part of the eye's
// picture that the lens shows in it.
struct LensTile {
  glm::ivec4 screen{0};     // x, y, width, height: window pixels from the bottom left
  glm::vec4 picture{0.0f};  // min x, min y, max x, max y: the picture's pixels
};

// Eye `eye`'s rectangle cut into tiles of `pixels` a side (smaller at its
// top and right edges), each with a rectangle of the picture that holds
// what its pixels show (a little larger, never smaller); tiles that show
// nothing of the picture are left out. Drawn tile by tile, whatever covers
// only part of the picture (the overlay) is read only where it can show.
std::vector<LensTile> LensTiles(const ViewerLayout& layout, int eye, int pixels);

}  // namespace engine::viewer
