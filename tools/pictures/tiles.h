#pragma once

#include <cairo.h>

#include <cstdint>

#include "draw.h"

namespace tuvrel::pictures {

enum class Passage { kStraight, kCurve, kDeadEnd };

// A land tile seen from above, its passage as the game's unturned pieces have
// it: the straight passage joins the top and bottom sides (1 and 4), the
// curve the top and lower-left sides (1 and 5), bending around the upper-left
// side (0); the dead end opens at the bottom (side 4). `turn_deg` turns the
// passage clockwise by whole sixths; `detail` adds stones to the rock.
void DrawLandTile(cairo_t* cr, Passage passage, Point centre, double radius, double turn_deg,
                  bool detail);

// A water room seen from above: its six walls carry the relief colours
// clockwise, BLACK on side `first_side`.
void DrawWaterTile(cairo_t* cr, Point centre, double radius, int first_side);

// A cluster of `count` tiles (1 to 19), land and water mixed, centred on
// `centre`; `seed` chooses which tile is which.
void DrawTileCluster(cairo_t* cr, Point centre, double radius, int count, uint32_t seed);

}  // namespace tuvrel::pictures
