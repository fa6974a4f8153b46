// Land and water tiles: passages, open sides, colours, reliefs, gates.
#include <sstream>

#include "check_context.h"

namespace tuvrel::stages {
namespace {

std::string ListText(const std::vector<int>& values) {
  std::ostringstream out;
  out << "[";
  for (size_t s = 0; s < values.size(); ++s) out << (s ? ", " : "") << values[s];
  out << "]";
  return out.str();
}

// Rules 4, 5 and 6 are checked independently, so a tile can fail several at once.
void CheckLandTile(CheckContext& ctx, int t) {
  const Block& b = ctx.map.blocks[t];
  if (ClassifyGates(b.gates) == PassageKind::kNone) {
    ctx.Add(4, TileName(t), "gates " + GateString(b.gates) + " are none of the fifteen passages");
  }
  for (int s = 0; s < kSideCount; ++s) {
    // A tile off the lattice has no neighbours, and each of its open sides would be reported on
    // top of the rule 1 finding.
    if (!b.gates[s] || !ctx.field.PointOf(t)) continue;
    const auto n = ctx.field.NeighbourOf(t, s);
    if (!n) {
      ctx.Add(5, TileName(t), "open side " + std::to_string(s) + " faces no tile");
    } else if (ctx.IsLand(*n) && !ctx.map.blocks[*n].gates[OppositeSide(s)]) {
      ctx.Add(5, TileName(t),
              "open side " + std::to_string(s) + " faces land tile " + std::to_string(*n) +
                  ", whose side " + std::to_string(OppositeSide(s)) + " is closed");
    }
  }
  for (int c : b.colors) {
    if (c != -1) {
      ctx.Add(6, TileName(t), "land tile has colors " + ListText(b.colors) + "; expected six -1");
      // One report lists the full colours, so further wrong entries add nothing.
      break;
    }
  }
}

// BLACK, BLUE, GREEN, RED, WHITE, YELLOW clockwise: colors[(c + k) % 6] = c.
bool ReliefsInOrder(const std::vector<int>& colors) {
  // k is the side holding 0. For 4, 5, 0, 1, 2, 3 it is 2, and colour 4 is then expected at (4 +
  // 2) % 6 = 0. The second loop visits each side once, so a repeated or foreign value fails. The
  // list must have at least six entries.
  int k = -1;
  for (int s = 0; s < kSideCount; ++s) {
    if (colors[s] == 0) k = s;
  }
  if (k < 0) return false;
  for (int c = 0; c < kSideCount; ++c) {
    if (colors[(c + k) % kSideCount] != c) return false;
  }
  return true;
}

void CheckWaterTile(CheckContext& ctx, int t) {
  const Block& b = ctx.map.blocks[t];
  if (!ReliefsInOrder(b.colors)) {
    ctx.Add(7, TileName(t),
            "reliefs " + ListText(b.colors) +
                " are not BLACK, BLUE, GREEN, RED, WHITE, YELLOW (0 to 5) clockwise");
  }
  // Comparing whole lists also catches one of the wrong length.
  if (b.gates != GateList(Gates{})) {
    ctx.Add(8, TileName(t), "water tile has gates " + GateString(b.gates) + "; expected all false");
  }
}

}  // namespace

void CheckTileRules(CheckContext& ctx) {
  for (int t = 0; t < ctx.Tiles(); ++t) {
    if (ctx.IsLand(t)) {
      CheckLandTile(ctx, t);
    } else {
      CheckWaterTile(ctx, t);
    }
  }
}

}  // namespace tuvrel::stages
