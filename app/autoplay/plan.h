#pragma once

#include <optional>
#include <string>

namespace autoplay {

// What the automatic player is to do, from `--autoplay PLAN`. A setting left
// out keeps what the menu shows (the game's own defaults on a fresh start).
struct Plan {
  enum class Size { EASY, NORMAL, HARD };
  enum class Sensitivity { GOGGLE, HAND_HELD, HANDICAP };
  // How each look ends: by looking up at the flame, or by waiting for the time.
  enum class Exit { GAZE, TIME };

  std::optional<Size> size;
  std::optional<int> time;   // 20, 40, 60, 90 or 999
  std::optional<int> extra;  // 0 to 3
  std::optional<bool> hint;
  std::optional<bool> challenge;
  std::optional<Sensitivity> sensitivity;
  Exit exit = Exit::GAZE;
  bool answer_yes = true;
  bool practice = false;
  int games = 1;
  // After the answer, play the same stage again instead of going to the menu.
  bool again = false;
  // After the first judgment of a game, show the walkthrough once more.
  bool reset = false;
};

struct PlanResult {
  Plan plan;
  // Empty when the plan is good; otherwise one line naming the key or value.
  std::string error;
};

// Reads "key=value,key=value,flag"; an empty text is the default plan.
PlanResult ParsePlan(const std::string& text);

// The keys and values, for --help and for messages.
const char* PlanHelp();

}  // namespace autoplay
