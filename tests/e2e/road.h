#pragma once

#include <string>
#include <vector>

#include "app/autoplay/plan.h"
#include "event_log.h"

namespace e2e {

// What a plan must come to, worked out from the rules of the game.
struct Expected {
  int games = 0;
  int looks = 0;
  int successes = 0;      // judged so by the player
  int plays_counted = 0;  // by the statistics
  int successes_counted = 0;
  // Answer scenes shown, per chain of games played on the same stage.
  std::vector<int> answers_per_stage;
};

// Follows the scene changes, loads and look endings of the log along the
// road that the plan takes, and the statistics it leaves. Returns one line
// per fault found ("" faults: the road was followed).
std::vector<std::string> CheckRoad(const EventLog& log, const autoplay::Plan& plan,
                                   Expected* expected);

// The summary line that the player prints for `expected`.
std::string SummaryLine(const Expected& expected);

}  // namespace e2e
