// Creatures: path shapes, the meeting, following passages, starts in view.
#include <string>
#include <unordered_map>

#include "check_context.h"

namespace tuvrel::stages {
namespace {

// The report texts below spell out 3 creatures and 3 to 9 tiles literally, so they must change
// together with these limits.
constexpr int kCreatures = 3;
constexpr int kMinPath = 3;
constexpr int kMaxPath = 9;

std::string Step(int i) {
  return "step " + std::to_string(i);
}

// ", and 3 more steps" when a fault repeats along a path.
std::string AndMore(int more, const char* one, const char* many) {
  if (more <= 0) return "";
  return ", and " + std::to_string(more) + " more " + (more == 1 ? one : many);
}

// Rule 9; true when every step names a tile, so that the later rules can
// read the path.
bool CheckPathShape(CheckContext& ctx, int c) {
  const std::vector<int>& steps = ctx.map.monsters[c].steps;
  const std::string who = CreatureName(c);
  const int length = static_cast<int>(steps.size());
  // A wrong length alone does not stop the checks: a path of 2 or 12 existing tiles is reported
  // here and still read by the later rules.
  if (length < kMinPath || length > kMaxPath) {
    ctx.Add(9, who, "path of " + std::to_string(length) + " tiles; 3 to 9 are needed");
  }
  // With 20 tiles, the path 4, -1, 99 gives "step 1 is tile -1, which does not exist, and 1 more
  // step".
  int missing = 0;
  int first_missing = 0;
  for (int i = 0; i < length; ++i) {
    if (steps[i] >= 0 && steps[i] < ctx.Tiles()) continue;
    if (missing++ == 0) first_missing = i;
  }
  if (missing > 0) {
    ctx.Add(9, who,
            Step(first_missing) + " is tile " + std::to_string(steps[first_missing]) +
                ", which does not exist" + AndMore(missing - 1, "step", "steps"));
  }
  // The later checks index the map with these numbers and read the first and last step without
  // testing, so an empty path or one with a missing tile must stop here.
  if (length == 0 || missing > 0) return false;
  // Each kind of fault once per creature, at its first step, with the count
  // of further steps that have it, so that a long path gives a short report.
  int far_steps = 0;
  int first_far = -1;
  for (int i = 0; i + 1 < length; ++i) {
    const int a = steps[i];
    const int b = steps[i + 1];
    // A tile off the lattice has no sides to compare. Rule 1 reports it already, so its steps are
    // skipped here rather than reported again as jumps.
    if (ctx.field.PointOf(a) && ctx.field.PointOf(b) && !ctx.field.SideBetween(a, b)) {
      if (far_steps++ == 0) first_far = i;
    }
  }
  if (far_steps > 0) {
    const int a = steps[first_far];
    const int b = steps[first_far + 1];
    ctx.Add(9, who,
            Step(first_far) + " to " + Step(first_far + 1) + " goes from tile " +
                std::to_string(a) + " to tile " + std::to_string(b) + ", which are not neighbours" +
                AndMore(far_steps - 1, "step", "steps"));
  }
  // Maps each tile to the step that first visits it. Emplace leaves that entry alone on later
  // visits, so the path 5, 6, 5, 6, 5 gives "visits tile 5 twice, at step 0 and step 2, and 2 more
  // steps".
  std::unordered_map<int, int> first_visit;
  int repeats = 0;
  std::string first_repeat;
  for (int i = 0; i < length; ++i) {
    auto [it, fresh] = first_visit.emplace(steps[i], i);
    if (fresh) continue;
    if (repeats++ == 0) {
      first_repeat = "visits tile " + std::to_string(steps[i]) + " twice, at " + Step(it->second) +
                     " and " + Step(i);
    }
  }
  if (repeats > 0) ctx.Add(9, who, first_repeat + AndMore(repeats - 1, "step", "steps"));
  // Jumps and repeated tiles are faults, but the path can still be read.
  return true;
}

// Rule 10: the paths end on one common tile, touch it nowhere else and start on different tiles.
// The reference is the last tile of the first readable creature, so when that creature is the odd
// one out, the reports fall on the others. Each path in `readable` must have at least one step.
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
    // A path of one tile starts where it ends; its length is reported under rule 9 instead.
    if (steps.size() > 1 && steps[0] == meeting) {
      ctx.Add(10, CreatureName(c), "starts on the meeting tile " + std::to_string(meeting));
    }
    int passes = 0;
    size_t first_pass = 0;
    // The first and last steps are left out, as they have their own checks above. Writing i + 1 <
    // size instead of i < size - 1 keeps the unsigned arithmetic from wrapping.
    for (size_t i = 1; i + 1 < steps.size(); ++i) {
      if (steps[i] == meeting && passes++ == 0) first_pass = i;
    }
    if (passes > 0) {
      ctx.Add(10, CreatureName(c),
              "passes the meeting tile " + std::to_string(meeting) + " at " +
                  Step(static_cast<int>(first_pass)) + " before its end" +
                  AndMore(passes - 1, "time", "times"));
    }
    // Looking only at earlier creatures reports each pair once, on the later one. Three creatures
    // on the same tile give three findings: one on the second and two on the third.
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
// The rule 11 faults of one creature: the first of each kind, and how many
// more steps have it.
class PassageFaults {
 public:
  // kKinds is the number of kinds and sizes the arrays below, so it must stay last. The order of
  // the others is the order in which Report adds them.
  enum Kind { kEnters, kLeaves, kDeadEnd, kKinds };
  void Add(Kind kind, std::string text) {
    if (count_[kind]++ == 0) first_[kind] = std::move(text);
  }
  void Report(CheckContext& ctx, int c) const {
    for (int k = 0; k < kKinds; ++k) {
      if (count_[k] > 0)
        ctx.Add(11, CreatureName(c), first_[k] + AndMore(count_[k] - 1, "step", "steps"));
    }
  }

 private:
  int count_[kKinds] = {};
  std::string first_[kKinds];
};

// Checks the sides through which the path enters and leaves this tile, seen from the tile itself.
// When the adjoining step is not a neighbour there is no side to test, and rule 9 has reported the
// jump. The caller must pass a land tile of a path that CheckPathShape accepted.
void CheckLandStep(CheckContext& ctx, int c, int i, PassageFaults& faults) {
  const auto& steps = ctx.map.monsters[c].steps;
  const int last = static_cast<int>(steps.size()) - 1;
  const int t = steps[i];
  const std::vector<bool>& gates = ctx.map.blocks[t].gates;
  const PassageKind kind = ClassifyGates(gates);
  if (kind == PassageKind::kNone) return;  // no passage to follow, see rule 4
  const std::string tile = "land tile " + std::to_string(t);
  if (i > 0) {
    const auto in = ctx.field.SideBetween(t, steps[i - 1]);
    if (in && !gates[*in]) {
      faults.Add(PassageFaults::kEnters,
                 Step(i) + " enters " + tile + " through closed side " + std::to_string(*in));
    }
  }
  // The last tile need only be entered; nothing has to lead out of it.
  if (i < last) {
    const auto out = ctx.field.SideBetween(t, steps[i + 1]);
    if (out && !gates[*out]) {
      // A start tile has not been entered, so its text names no step.
      const std::string what =
          i == 0 ? "starts on " + tile + " and leaves" : Step(i) + " leaves " + tile;
      faults.Add(PassageFaults::kLeaves, what + " through closed side " + std::to_string(*out));
    }
    // Inside this branch the tile is not the last one, so a dead end is a fault even as the start.
    // The same step can also be reported for leaving through a closed side, because the two kinds
    // are counted separately.
    if (kind == PassageKind::kDeadEnd) {
      faults.Add(PassageFaults::kDeadEnd, Step(i) + " is on dead end tile " + std::to_string(t) +
                                              ", which can only be a path's last tile");
    }
  }
}

// Rule 12. Neighbouring view tiles count whether or not a gate opens towards them, and a view tile
// must be water with a viewNo of 0 or more.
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
    // A wrong count is reported, but the creatures that do exist are still checked.
    ctx.Add(9, "map", std::to_string(count) + " creatures; exactly 3 are needed");
  }
  // Indices of creatures whose paths can be read. The rules below go through this list, so one
  // broken path does not hide faults in the others.
  std::vector<int> readable;
  for (int c = 0; c < count; ++c) {
    if (CheckPathShape(ctx, c)) readable.push_back(c);
  }
  CheckMeeting(ctx, readable);
  for (int c : readable) {
    const auto& steps = ctx.map.monsters[c].steps;
    // A fresh collector per creature keeps the counts from running over into the next one's
    // report.
    PassageFaults faults;
    for (int i = 0; i < static_cast<int>(steps.size()); ++i) {
      // Water tiles have no passage to follow, so only land steps are tested.
      if (ctx.IsLand(steps[i])) CheckLandStep(ctx, c, i, faults);
    }
    faults.Report(ctx, c);
    CheckStartInView(ctx, c);
  }
}

}  // namespace tuvrel::stages
