#pragma once

#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/autoplay/body.h"
#include "app/autoplay/plan.h"
#include "app/autoplay/senses.h"

namespace autoplay {

// How far the plan has come.
struct Progress {
  int games = 0;  // games finished
  int looks = 0;  // looks into the ruin begun
  int successes = 0;
  // A game or the practice has been started from the menu and has not yet
  // come back to it.
  bool in_game = false;
  // This game has been judged a success, or its walkthrough shown again.
  bool judged_yes = false;
  bool reset_done = false;
  // Extra looks chosen in the room so far, over all games.
  int extra_choices = 0;
  bool finished = false;
};

// The player's hands, head and legs with what it sees, for the tactics.
class Context {
 public:
  Context(Senses& senses, const Plan& plan, Progress& progress)
      : senses_(senses), plan_(plan), progress_(progress) {}

  Senses& senses() { return senses_; }
  const Plan& plan() const { return plan_; }
  Progress& progress() { return progress_; }
  Finger& finger() { return finger_; }
  Head& head() { return head_; }
  Legs& legs() { return legs_; }
  double now() const { return senses_.now(); }

  // Taps the button of that name once it stands still on the screen and the
  // finger is free; true when the tap has begun.
  bool TryTap(std::string_view name);
  // A button that can be tapped now (on the screen, not moving).
  bool CanTap(std::string_view name);
  // Writes what the player did into the event log.
  void Note(std::string_view what, nlohmann::json fields = nlohmann::json::object());

 private:
  // Seconds a person takes between two taps.
  static constexpr double kTapPause = 0.4;

  Senses& senses_;
  const Plan& plan_;
  Progress& progress_;
  Finger finger_;
  Head head_;
  Legs legs_;
  double next_tap_ = 0.0;
  // Where each button was last seen, and when.
  struct Seen {
    glm::vec2 centre;
    long long frame;
    bool still;
  };
  std::map<std::string, Seen, std::less<>> seen_;
};

// What the player does in one kind of scene.
class Tactic {
 public:
  virtual ~Tactic() = default;
  // A new scene of this kind is on show.
  virtual void Begin(Context& context) = 0;
  // One frame.
  virtual void Act(Context& context) = 0;
  // The longest this scene should keep the player, in seconds of game time.
  virtual double LongestWait(Context& context) const = 0;
  // What the player is waiting for, for a message when it is stuck.
  virtual std::string Waiting() const = 0;
};

}  // namespace autoplay
