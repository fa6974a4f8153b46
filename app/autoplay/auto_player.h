#pragma once

#include <memory>
#include <string>

#include "app/autoplay/plan.h"
#include "app/autoplay/senses.h"
#include "app/autoplay/tactic.h"
#include "engine/input.h"

namespace engine {
class World;
}

namespace autoplay {

// Plays whole games as a person would: it reads what the screen shows and
// answers only through the input a person has (taps, the head's attitude,
// the accelerometer). When the plan is done, or when it is stuck, it asks
// the world to quit.
class AutoPlayer : public engine::InputSource {
 public:
  // kUnreadableStage: the game said on screen that the stage could not be read.
  enum class Outcome { kPlaying, kDone, kStuck, kUnreadableStage };

  AutoPlayer(engine::World& world, Plan plan);
  ~AutoPlayer() override;

  void Poll(engine::InputState& state, long long frame) override;

  Outcome outcome() const { return outcome_; }
  const Progress& progress() const { return progress_; }
  // "autoplay: games 1, looks 4, successes 1".
  std::string Summary() const;
  // Why the player gave up: stuck, or a stage the game could not read ("" when
  // the plan is done).
  const std::string& stuck_message() const { return stuck_message_; }
  // The exit code for the application: 0 done, 3 stuck, 4 a stage that could
  // not be read, 1 stopped early.
  int ExitCode() const;

 private:
  void SceneChanged();
  // Writes the games so far and the memory in use into the event log.
  void NoteGame();
  void CheckStuck();
  // The game's notice of a map that cannot be read ends the run: no game is
  // counted for it.
  bool CheckUnreadableStage();

  engine::World& world_;
  Plan plan_;
  Senses senses_;
  Progress progress_;
  Context context_;
  std::unique_ptr<Tactic> menu_, room_, look_, answer_;
  Tactic* tactic_ = nullptr;
  int scene_instance_ = -2;
  double scene_since_ = 0.0;
  Outcome outcome_ = Outcome::kPlaying;
  std::string stuck_message_;
};

}  // namespace autoplay
