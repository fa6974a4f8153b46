/*
 * Holds the colour choices that depend on a relief's index or a creature's number.
 */
#include "palette.h"

namespace tuvrel::kit {

const std::array<Rgb, kReliefCount>& ReliefColours() {
  static const std::array<Rgb, kReliefCount> colours = {{
      {0.10, 0.10, 0.10},  // BLACK
      {0.12, 0.36, 0.82},  // BLUE
      {0.13, 0.60, 0.24},  // GREEN
      {0.86, 0.14, 0.14},  // RED
      {1.00, 1.00, 1.00},  // WHITE
      {0.99, 0.84, 0.08},  // YELLOW
  }};
  return colours;
}

Rgb ReliefInk(int colour) {
  // Indexes 4 and 5, white and yellow, are the light reliefs.
  if (colour == 4 || colour == 5) return {0.10, 0.10, 0.10};
  return {1.0, 1.0, 1.0};
}

Rgb CreatureShade(int number) {
  switch (number) {
    case 1:
      return {1.00, 0.94, 0.50};
    case 2:
      return {0.98, 0.78, 0.16};
    // Numbers other than 1 and 2 share the darkest shade.
    default:
      return {0.88, 0.56, 0.06};
  }
}

}  // namespace tuvrel::kit
