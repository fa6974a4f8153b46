#include "lattice.h"

#include <cmath>

namespace tuvrel::stages {
namespace {

// Lattice steps of the six sides, in (q, r).
constexpr int kSideDq[kSideCount] = {-1, 0, 1, 1, 0, -1};
constexpr int kSideDr[kSideCount] = {1, 1, 0, -1, -1, 0};

// Half of the last of four decimals, with room for rounding of the reader.
constexpr double kTolerance = 0.00006;

std::array<Gates, 15> MakePassages() {
  std::array<Gates, 15> all{};
  int n = 0;
  for (int s = 0; s < kSideCount; ++s) all[n++] = GatesOf({s});
  for (int s = 0; s < 3; ++s) all[n++] = GatesOf({s, s + 3});
  for (int s = 0; s < kSideCount; ++s) all[n++] = GatesOf({s, (s + 2) % kSideCount});
  return all;
}

}  // namespace

Hex Neighbour(Hex h, int side) {
  return {h.q + kSideDq[side], h.r + kSideDr[side]};
}

int OppositeSide(int side) {
  return side < 3 ? side + 3 : side - 3;
}

std::optional<int> SideToward(Hex from, Hex to) {
  for (int s = 0; s < kSideCount; ++s) {
    if (Neighbour(from, s) == to) return s;
  }
  return std::nullopt;
}

long long LatticeXUnits(Hex h) {
  return 15155LL * h.q;
}
long long LatticeYUnits(Hex h) {
  return 17500LL * h.r + 8750LL * h.q;
}
double LatticeX(Hex h) {
  return LatticeXUnits(h) / 10000.0;
}
double LatticeY(Hex h) {
  return LatticeYUnits(h) / 10000.0;
}

std::optional<Hex> LatticePointOf(double x, double y) {
  if (!std::isfinite(x) || !std::isfinite(y) || std::abs(x) > 1e6 || std::abs(y) > 1e6) {
    return std::nullopt;
  }
  Hex h;
  h.q = static_cast<int>(std::lround(x / 1.5155));
  h.r = static_cast<int>(std::lround((y - 0.875 * h.q) / 1.75));
  if (std::abs(x - LatticeX(h)) > kTolerance || std::abs(y - LatticeY(h)) > kTolerance) {
    return std::nullopt;
  }
  return h;
}

PassageKind ClassifyGates(const Gates& gates) {
  int open[kSideCount];
  int count = 0;
  for (int s = 0; s < kSideCount; ++s) {
    if (gates[s]) open[count++] = s;
  }
  if (count == 1) return PassageKind::kDeadEnd;
  if (count != 2) return PassageKind::kNone;
  const int gap = open[1] - open[0];
  if (gap == 3) return PassageKind::kStraight;
  if (gap == 2 || gap == 4) return PassageKind::kCurve;
  return PassageKind::kNone;
}

const char* PassageName(PassageKind kind) {
  switch (kind) {
    case PassageKind::kDeadEnd:
      return "dead end";
    case PassageKind::kStraight:
      return "straight";
    case PassageKind::kCurve:
      return "curve";
    case PassageKind::kNone:
      break;
  }
  return "no passage";
}

const std::array<Gates, 15>& AllPassages() {
  static const std::array<Gates, 15> all = MakePassages();
  return all;
}

Gates GatesOf(std::initializer_list<int> open_sides) {
  Gates gates{};
  for (int s : open_sides) gates[s] = true;
  return gates;
}

std::string GateString(const Gates& gates) {
  std::string text;
  for (bool open : gates) text += open ? '1' : '0';
  return text;
}

}  // namespace tuvrel::stages
