#pragma once

#include <array>
#include <compare>
#include <initializer_list>
#include <optional>
#include <string>

namespace tuvrel::stages {

// The six sides of a tile, clockwise seen from above with map +y up:
// 0 up-left, 1 up, 2 up-right, 3 down-right, 4 down, 5 down-left.
// Side i faces the horizontal angle (i - 1) * 60 degrees.
inline constexpr int kSideCount = 6;

// One flag per side: true where the tile's passage opens.
using Gates = std::array<bool, kSideCount>;

// A point of the hexagonal lattice: x = 1.5155 q, y = 1.75 r + 0.875 q.
struct Hex {
  int q = 0;
  int r = 0;
  auto operator<=>(const Hex&) const = default;
};

Hex Neighbour(Hex h, int side);
int OppositeSide(int side);
// The side of `from` across which `to` lies, if they are neighbours.
std::optional<int> SideToward(Hex from, Hex to);

// Map coordinates of a lattice point in ten-thousandths of a map unit; exact.
long long LatticeXUnits(Hex h);
long long LatticeYUnits(Hex h);
double LatticeX(Hex h);
double LatticeY(Hex h);
// The lattice point at (x, y), if (x, y) is one to four decimals.
std::optional<Hex> LatticePointOf(double x, double y);

enum class PassageKind { kDeadEnd, kStraight, kCurve, kNone };

// kNone for anything but the fifteen passages: no open side, two
// neighbouring open sides, or three and more.
PassageKind ClassifyGates(const Gates& gates);
const char* PassageName(PassageKind kind);
// The fifteen passages: six dead ends, three straights, six curves.
const std::array<Gates, 15>& AllPassages();
Gates GatesOf(std::initializer_list<int> open_sides);
// "010010": gates[0] first.
std::string GateString(const Gates& gates);

}  // namespace tuvrel::stages
