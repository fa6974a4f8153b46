/*
 * Builds the fifteen passages and converts open sides between the array the generator uses, the
 * list a tile keeps and text. What counts as a passage is decided by HexGrid, so ClassifyGates
 * follows the game's own table.
 */
#include "lattice.h"

namespace tuvrel::stages {
namespace {

std::array<Gates, 15> MakePassages() {
  std::array<Gates, 15> all{};
  int n = 0;
  for (int s = 0; s < kSideCount; ++s) all[n++] = GatesOf({s});
  // Stops at 3 because {3, 0} would repeat {0, 3}. The curves below need all six starts, the last
  // two wrapping round to {4, 0} and {5, 1}, which makes 6 + 3 + 6 = 15.
  for (int s = 0; s < 3; ++s) all[n++] = GatesOf({s, s + 3});
  for (int s = 0; s < kSideCount; ++s) all[n++] = GatesOf({s, (s + 2) % kSideCount});
  return all;
}

}  // namespace

std::vector<bool> GateList(const Gates& gates) {
  return std::vector<bool>(gates.begin(), gates.end());
}

Gates GatesOfTile(const std::vector<bool>& gates) {
  Gates out{};
  for (size_t s = 0; s < out.size() && s < gates.size(); ++s) out[s] = gates[s];
  return out;
}

PassageKind ClassifyGates(const std::vector<bool>& gates) {
  // A list of the wrong length is turned away before HexGrid has to number it.
  if (gates.size() != kSideCount) return PassageKind::kNone;
  const std::optional<HexGrid::Passage> passage =
      HexGrid::FindPassage(HexGrid::GetLandNumber(gates));
  if (!passage) return PassageKind::kNone;
  switch (passage->kind) {
    case GameDefine::LANDTYPE::STRAIGHT:
      return PassageKind::kStraight;
    case GameDefine::LANDTYPE::CURVE:
      return PassageKind::kCurve;
    case GameDefine::LANDTYPE::DEAD_END:
      break;
  }
  return PassageKind::kDeadEnd;
}

PassageKind ClassifyGates(const Gates& gates) {
  return ClassifyGates(GateList(gates));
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

// Sides must be 0 to 5, since they index the array directly; a repeated side changes nothing.
Gates GatesOf(std::initializer_list<int> open_sides) {
  Gates gates{};
  for (int s : open_sides) gates[s] = true;
  return gates;
}

std::string GateString(const std::vector<bool>& gates) {
  std::string text;
  for (bool open : gates) text += open ? '1' : '0';
  return text;
}

std::string GateString(const Gates& gates) {
  return GateString(GateList(gates));
}

}  // namespace tuvrel::stages
