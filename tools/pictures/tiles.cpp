/*
 * Paints hexagonal map tiles and arranges them in a cluster. The hexagons have flat tops, and side
 * n faces (n - 1) * 60 degrees clockwise from up, so side 1 is the top. DrawTileCluster picks the
 * cells nearest the middle, centres them, and lets one seeded sequence decide whether
 * DrawWaterTile or DrawLandTile paints each. Both paint the ink outline last so that it lies over
 * the tile's own colours.
 */
#include "tiles.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "palette.h"

namespace tuvrel::pictures {
namespace {

// Works around the origin for an unturned tile, so the caller must move and turn the context
// first. Open ends run past the tile's sides, and the caller's clip has to cut them off; this
// keeps the edge line from closing the passage at its mouth.
void PassagePath(cairo_t* cr, Passage passage, double radius) {
  const double apothem = radius * kApothem;
  const double half = apothem * 0.28;
  const double beyond = apothem + radius * 0.1;
  const Point centre{0.0, 0.0};
  switch (passage) {
    case Passage::kStraight:
      cairo_rectangle(cr, -half, -beyond, 2 * half, 2 * beyond);
      break;
    case Passage::kCurve: {
      // An arc around the centre of the neighbour across side 0; it meets
      // sides 1 and 5 square in their middles.
      const Point pivot = Toward(centre, -60.0, 2.0 * apothem);
      // By the cosine rule, the pivot lies sqrt(4 + 1 - 2) = sqrt(3) apothems from the middles of
      // sides 1 and 5, being 2 apothems from the tile's centre at 60 degrees to each.
      const double r = std::sqrt(3.0) * apothem;
      cairo_new_sub_path(cr);
      cairo_arc(cr, pivot.x, pivot.y, r + half, 0, 2 * M_PI);
      cairo_new_sub_path(cr);
      // The inner circle runs the other way round so that the winding rule leaves a hole and the
      // fill becomes a ring. The clip keeps just the part crossing this tile.
      cairo_arc_negative(cr, pivot.x, pivot.y, r - half, 2 * M_PI, 0);
      break;
    }
    case Passage::kDeadEnd:
      cairo_move_to(cr, -half, beyond);
      cairo_line_to(cr, -half, 0.0);
      cairo_arc(cr, 0.0, 0.0, half, M_PI, 2 * M_PI);
      cairo_line_to(cr, half, beyond);
      cairo_close_path(cr);
      break;
  }
}

struct Cell {
  int q = 0;
  int r = 0;
};

// Steps from the middle cell. The sum matters because q and r lean the same way: (1, 1) is two
// steps away, while (1, -1) is a direct neighbour.
int Distance(const Cell& c) {
  return std::max({std::abs(c.q), std::abs(c.r), std::abs(c.q + c.r)});
}

// The cells of the lattice: one step in q goes up-right (side 2), one in r
// up (side 1), as on the game's map.
Point CellCentre(const Cell& c, Point origin, double radius) {
  const double step = 2.0 * kApothem * radius;
  const Point a = Toward(origin, 60.0, step * c.q);
  return Toward(a, 0.0, step * c.r);
}

// Swapping the arguments and negating y measures clockwise from up. Results lie between -pi and
// pi, so cells left of the middle are negative.
double CellAngle(const Cell& c) {
  const Point p = CellCentre(c, {0.0, 0.0}, 1.0);
  return std::atan2(p.x, -p.y);
}

}  // namespace

void DrawLandTile(cairo_t* cr, Passage passage, Point centre, double radius, double turn_deg,
                  bool detail) {
  const double line = std::max(1.0, radius * 0.035);
  cairo_save(cr);
  HexPath(cr, centre, radius);
  SetColour(cr, colour::kRock);
  cairo_fill_preserve(cr);
  cairo_clip(cr);
  if (detail) {
    SetColour(cr, colour::kRockStone);
    for (int k = 0; k < 6; ++k) {
      CirclePath(cr, Toward(centre, 30.0 + 60.0 * k, radius * 0.7), radius * 0.055);
      cairo_fill(cr);
    }
  }
  // Moving before turning makes the passage rotate about the tile's own centre. The stones are
  // already painted and do not turn with it.
  cairo_translate(cr, centre.x, centre.y);
  cairo_rotate(cr, turn_deg * M_PI / 180.0);
  PassagePath(cr, passage, radius);
  SetColour(cr, colour::kPassage);
  cairo_fill_preserve(cr);
  SetColour(cr, colour::kPassageEdge);
  cairo_set_line_width(cr, line);
  cairo_stroke(cr);
  cairo_restore(cr);

  HexPath(cr, centre, radius);
  SetColour(cr, colour::kInk);
  cairo_set_line_width(cr, line * 1.4);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void DrawWaterTile(cairo_t* cr, Point centre, double radius, int first_side) {
  const double line = std::max(1.0, radius * 0.035);
  HexPath(cr, centre, radius);
  SetColour(cr, colour::kWater);
  cairo_fill(cr);
  // A lighter ripple in the middle.
  HexPath(cr, centre, radius * 0.45);
  SetColour(cr, colour::kWaterLight, 0.55);
  cairo_fill(cr);

  // The reliefs: a band along the inside of each wall.
  const double outer = radius * 0.92;
  const double band = radius * 0.14;
  for (int side = 0; side < 6; ++side) {
    // The remainder can be negative in C++, hence the added 6: side 1 with first_side 4 gives -3,
    // then 3. The side equal to first_side gets relief 0.
    const int relief = ((side - first_side) % 6 + 6) % 6;
    const double facing = (side - 1) * 60.0;
    const Point a = Toward(centre, facing - 30.0, outer);
    const Point b = Toward(centre, facing + 30.0, outer);
    // Pulling a corner in by some length moves the side by only kApothem times that, so the
    // division makes the band exactly band thick.
    const Point c = Toward(centre, facing + 30.0, outer - band / kApothem);
    const Point d = Toward(centre, facing - 30.0, outer - band / kApothem);
    PolygonPath(cr, {a, b, c, d});
    SetColour(cr, colour::kRelief[relief]);
    cairo_fill_preserve(cr);
    SetColour(cr, colour::kInk, 0.6);
    cairo_set_line_width(cr, line * 0.6);
    cairo_stroke(cr);
  }

  HexPath(cr, centre, radius);
  SetColour(cr, colour::kInk);
  cairo_set_line_width(cr, line * 1.4);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void DrawTileCluster(cairo_t* cr, Point centre, double radius, int count, uint32_t seed) {
  std::vector<Cell> cells;
  // Of the 25 pairs, six lie three or more steps away, leaving 19 cells in rings of 1, 6 and 12.
  for (int q = -2; q <= 2; ++q)
    for (int r = -2; r <= 2; ++r)
      if (Distance({q, r}) <= 2) cells.push_back({q, r});
  // Nearest first; in a ring, clockwise from the top.
  std::stable_sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) {
    if (Distance(a) != Distance(b)) return Distance(a) < Distance(b);
    return CellAngle(a) < CellAngle(b);
  });
  // Zero or a negative count still gives one tile, so the bounds below are always set.
  cells.resize(std::clamp(count, 1, static_cast<int>(cells.size())));

  // Centre the cluster's bounding box.
  double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
  for (const Cell& c : cells) {
    const Point p = CellCentre(c, {0.0, 0.0}, radius);
    left = std::min(left, p.x - radius);
    right = std::max(right, p.x + radius);
    top = std::min(top, p.y - radius * kApothem);
    bottom = std::max(bottom, p.y + radius * kApothem);
  }
  // Shifts by the middle of the box: if it spans -10 to 30 and centre.x is 100, the origin goes to
  // 90 and the box to 80 to 120.
  const Point origin{centre.x - (left + right) / 2.0, centre.y - (top + bottom) / 2.0};

  // Every cell draws from this one sequence, so adding, dropping or reordering a draw changes the
  // tiles that follow.
  Sequence sequence(seed);
  const bool detail = radius >= 28.0;
  for (const Cell& c : cells) {
    const Point p = CellCentre(c, origin, radius);
    if (sequence.Range(0.0, 1.0) < 0.45) {
      DrawWaterTile(cr, p, radius, sequence.Below(6));
    } else {
      // The 3 must match the number of Passage values.
      const Passage passage = static_cast<Passage>(sequence.Below(3));
      DrawLandTile(cr, passage, p, radius, 60.0 * sequence.Below(6), detail);
    }
  }
}

}  // namespace tuvrel::pictures
