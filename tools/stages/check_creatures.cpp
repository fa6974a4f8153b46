// Creatures: path shapes, the meeting, following passages, starts in view.
#include <string>

#include "check_context.h"

namespace tuvrel::stages {
namespace {

constexpr int kCreatures = 3;
constexpr int kMinPath = 3;
constexpr int kMaxPath = 9;

std::string Step(int i) {
  return "step " + std::to_string(i);
}

// Rule 9; true when every step names a tile, so that the later rules can
// read the path.
bool CheckPathShape(CheckContext& ctx, int c) {
  const std::vector<int>& steps = ctx.map.monsters[c].steps;
  const std::string who = CreatureName(c);
  const int length = static_cast<int>(steps.size());
  if (length < kMinPath || length > kMaxPath) {
    ctx.Add(9, who, "path of " + std::to_string(length) + " tiles; 3 to 9 are needed");
  }
  bool readable = length > 0;
  for (int i = 0; i < length; ++i) {
    if (steps[i] < 0 || steps[i] >= ctx.Tiles()) {
      ctx.Add(9, who, Step(i) + " is tile " + std::to_string(steps[i]) + ", which does not exist");
      readable = false;
    }
  }
  if (!readable) return false;
  for (int i = 0; i + 1 < length; ++i) {
    const int a = steps[i];
    const int b = steps[i + 1];
    if (ctx.field.PointOf(a) && ctx.field.PointOf(b) && !ctx.field.SideBetween(a, b)) {
      ctx.Add(9, who,
              Step(i) + " to " + Step(i + 1) + " goes from tile " + std::to_string(a) +
                  " to tile " + std::to_string(b) + ", which are not neighbours");
    }
  }
  for (int i = 0; i < length; ++i) {
    for (int j = i + 1; j < length; ++j) {
      if (steps[i] == steps[j]) {
        ctx.Add(9, who,
                "visits tile " + std::to_string(steps[i]) + " twice, at " + Step(i) + " and " +
                    Step(j));
      }
    }
  }
  return true;
}

void CheckMeeting(CheckContext& ctx, const std::vector<int>& readable) {
  if (readable.empty()) return;
  const auto& first = ctx.map.monsters[readable[0]].steps;
  const int meeting = first.back();
  for (size_t k = 0; k < readable.size(); ++k) {
    const int c = readable[k];
    const auto& steps = ctx.map.monsters[c].steps;
    if (steps.back() != meeting) {
      ctx.Add(10, CreatureName(c),
              "ends on tile " + std::to_string(steps.back()) + ", but creature " +
                  std::to_string(readable[0]) + " ends on tile " + std::to_string(meeting));
    }
    if (steps.size() > 1 && steps[0] == meeting) {
      ctx.Add(10, CreatureName(c), "starts on the meeting tile " + std::to_string(meeting));
    }
    for (size_t i = 1; i + 1 < steps.size(); ++i) {
      if (steps[i] == meeting) {
        ctx.Add(10, CreatureName(c),
                "passes the meeting tile " + std::to_string(meeting) + " at " +
                    Step(static_cast<int>(i)) + " before its end");
      }
    }
    for (size_t j = 0; j < k; ++j) {
      if (ctx.map.monsters[readable[j]].steps[0] == steps[0]) {
        ctx.Add(10, CreatureName(c),
                "starts on tile " + std::to_string(steps[0]) + ", as creature " +
                    std::to_string(readable[j]) + " does");
      }
    }
  }
}

// Rule 11 for the land tile at step i of creature c.
void CheckLandStep(CheckContext& ctx, int c, int i) {
  const auto& steps = ctx.map.monsters[c].steps;
  const int last = static_cast<int>(steps.size()) - 1;
  const int t = steps[i];
  const Gates& gates = ctx.map.blocks[t].gates;
  const PassageKind kind = ClassifyGates(gates);
  if (kind == PassageKind::kNone) return;  // no passage to follow, see rule 4
  const std::string who = CreatureName(c);
  const std::string tile = "land tile " + std::to_string(t);
  if (i > 0) {
    const auto in = ctx.field.SideBetween(t, steps[i - 1]);
    if (in && !gates[*in]) {
      ctx.Add(11, who, Step(i) + " enters " + tile + " through closed side " + std::to_string(*in));
    }
  }
  if (i < last) {
    const auto out = ctx.field.SideBetween(t, steps[i + 1]);
    if (out && !gates[*out]) {
      const std::string what =
          i == 0 ? "starts on " + tile + " and leaves" : Step(i) + " leaves " + tile;
      ctx.Add(11, who, what + " through closed side " + std::to_string(*out));
    }
    if (kind == PassageKind::kDeadEnd) {
      ctx.Add(11, who,
              Step(i) + " is on dead end tile " + std::to_string(t) +
                  ", which can only be a path's last tile");
    }
  }
}

void CheckStartInView(CheckContext& ctx, int c) {
  const int start = ctx.map.monsters[c].steps[0];
  if (ctx.IsViewTile(start)) return;
  for (int s = 0; s < kSideCount; ++s) {
    const auto n = ctx.field.NeighbourOf(start, s);
    if (n && ctx.IsViewTile(*n)) return;
  }
  ctx.Add(12, CreatureName(c),
          "starts on tile " + std::to_string(start) +
              ", which is neither a view point's tile nor next to one");
}

}  // namespace

void CheckCreatureRules(CheckContext& ctx) {
  const int count = static_cast<int>(ctx.map.monsters.size());
  if (count != kCreatures) {
    ctx.Add(9, "map", std::to_string(count) + " creatures; exactly 3 are needed");
  }
  std::vector<int> readable;
  for (int c = 0; c < count; ++c) {
    if (CheckPathShape(ctx, c)) readable.push_back(c);
  }
  CheckMeeting(ctx, readable);
  for (int c : readable) {
    const auto& steps = ctx.map.monsters[c].steps;
    for (int i = 0; i < static_cast<int>(steps.size()); ++i) {
      if (ctx.IsLand(steps[i])) CheckLandStep(ctx, c, i);
    }
    CheckStartInView(ctx, c);
  }
}

}  // namespace tuvrel::stages
