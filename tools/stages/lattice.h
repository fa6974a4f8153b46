#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/world/format/HexLattice.h"

namespace tuvrel::stages {

// The lattice and the side numbering are the game's own (HexGrid): side i
// faces the horizontal angle (i - 1) * 60 degrees, 0 up-left, 1 up,
// 2 up-right, 3 down-right, 4 down, 5 down-left.
using HexGrid::Hex;
using HexGrid::kSideCount;
using HexGrid::LatticePointOf;
using HexGrid::LatticeX;
using HexGrid::LatticeXUnits;
using HexGrid::LatticeY;
using HexGrid::LatticeYUnits;
using HexGrid::Neighbour;
using HexGrid::SideToward;

inline int OppositeSide(int side) {
  return HexGrid::ConvertOppositeIndex(side);
}

// One flag per side, as the generator works with them: true where the
// tile's passage opens.
using Gates = std::array<bool, kSideCount>;
// The same as a tile keeps them, and back (missing entries are closed).
std::vector<bool> GateList(const Gates& gates);
Gates GatesOfTile(const std::vector<bool>& gates);

enum class PassageKind { kDeadEnd, kStraight, kCurve, kNone };

// kNone for anything but the fifteen passages: no open side, two
// neighbouring open sides, or three and more.
PassageKind ClassifyGates(const Gates& gates);
PassageKind ClassifyGates(const std::vector<bool>& gates);
const char* PassageName(PassageKind kind);
// The fifteen passages: six dead ends, three straights, six curves.
const std::array<Gates, 15>& AllPassages();
Gates GatesOf(std::initializer_list<int> open_sides);
// "010010": gates[0] first.
std::string GateString(const Gates& gates);
std::string GateString(const std::vector<bool>& gates);

}  // namespace tuvrel::stages
