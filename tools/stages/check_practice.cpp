// The practice map: what the tutorial talks about must be there.
#include "check_context.h"

namespace tuvrel::stages {
namespace {

// True for a straight or curved passage whose open sides both lead to water tiles. A dead end has
// no second room to join, and an open side facing land or the edge of the field disqualifies the
// tile.
bool JoinsTwoWaterRooms(const CheckContext& ctx, int t) {
  const std::vector<bool>& gates = ctx.map.blocks[t].gates;
  const PassageKind kind = ClassifyGates(gates);
  if (kind != PassageKind::kStraight && kind != PassageKind::kCurve) return false;
  for (int s = 0; s < kSideCount; ++s) {
    if (!gates[s]) continue;
    const auto n = ctx.field.NeighbourOf(t, s);
    if (!n || ctx.IsLand(*n)) return false;
  }
  return true;
}

// The same reach as the start rule for creatures, narrowed to viewNo 0: the tile itself or a
// direct neighbour, regardless of gates.
bool SeenFromFirstView(const CheckContext& ctx, int tile) {
  auto first_view = [&](int t) {
    return ctx.map.blocks[t].isWater && ctx.map.blocks[t].viewNo == 0;
  };
  if (first_view(tile)) return true;
  for (int s = 0; s < kSideCount; ++s) {
    const auto n = ctx.field.NeighbourOf(tile, s);
    if (n && first_view(*n)) return true;
  }
  return false;
}

}  // namespace

void CheckPracticeRules(CheckContext& ctx) {
  bool kinds[3] = {false, false, false};
  bool joins = false;
  for (int t = 0; t < ctx.Tiles(); ++t) {
    if (!ctx.IsLand(t)) continue;
    const PassageKind kind = ClassifyGates(ctx.map.blocks[t].gates);
    // The kind serves as an array index, so the three passage kinds must keep the values 0 to 2,
    // and kNone has to be skipped.
    if (kind != PassageKind::kNone) kinds[static_cast<int>(kind)] = true;
    joins = joins || JoinsTwoWaterRooms(ctx, t);
  }
  const PassageKind all[3] = {PassageKind::kDeadEnd, PassageKind::kStraight, PassageKind::kCurve};
  for (PassageKind kind : all) {
    if (!kinds[static_cast<int>(kind)]) {
      ctx.Add(
          14, "map",
          std::string("no ") + PassageName(kind) + " passage; the practice shows all three kinds");
    }
  }
  if (!joins) ctx.Add(14, "map", "no passage joins two water rooms");
  bool seen = false;
  for (const Monster& m : ctx.map.monsters) {
    // Paths arrive here unfiltered, so empty ones and starts on missing tiles are passed over
    // before the map is indexed. One creature in view is enough.
    if (!m.steps.empty() && m.steps[0] >= 0 && m.steps[0] < ctx.Tiles()) {
      seen = seen || SeenFromFirstView(ctx, m.steps[0]);
    }
  }
  if (!seen) ctx.Add(14, "map", "no creature starts on or next to view point 1 (viewNo 0)");
}

}  // namespace tuvrel::stages
