/*
 * Chooses a tactic for the current scene and turns its decisions into input. Each Poll looks at
 * the scene, lets the tactic act through the shared context_, checks for an end, and then writes
 * finger, head and legs into the input state. Once outcome_ leaves kPlaying it stays as it is, and
 * the world has been asked to quit.
 */
#include "app/autoplay/auto_player.h"

#include <cstdio>

#include "app/autoplay/answer_tactic.h"
#include "app/autoplay/look_tactic.h"
#include "app/autoplay/memory.h"
#include "app/autoplay/menu_tactic.h"
#include "app/autoplay/room_tactic.h"
#include "engine/world.h"

namespace autoplay {

namespace {

// The scenes by their numbers.
constexpr int kMenu = 1;
constexpr int kRoom = 2;
constexpr int kGame = 3;
constexpr int kAnswer = 4;
// Boot and any scene the plan does not visit hand on within this.
constexpr double kOtherSceneWait = 10.0;
// The object of the game's notice of a stage that could not be read.
constexpr const char* kStageFaultNotice = "StageFaultNotice";

std::string Count(int n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

// Members are built in the order the class declares them, so senses_, plan_ and progress_ must
// stay declared before context_, which is built from them.
AutoPlayer::AutoPlayer(engine::World& world, Plan plan)
    : world_(world),
      plan_(plan),
      senses_(world),
      context_(senses_, plan_, progress_),
      menu_(std::make_unique<MenuTactic>()),
      room_(std::make_unique<RoomTactic>()),
      look_(std::make_unique<LookTactic>()),
      answer_(std::make_unique<AnswerTactic>()) {}

AutoPlayer::~AutoPlayer() = default;

void AutoPlayer::Poll(engine::InputState& state, long long) {
  if (outcome_ == Outcome::kPlaying) {
    // Taken before the tactic acts, so that a game counted during this call shows up as a
    // difference below.
    const int games = progress_.games;
    if (senses_.SceneInstance() != scene_instance_) SceneChanged();
    // Comes before the tactic so that nothing is tapped or counted while the notice is up; this
    // frame also writes no input.
    if (CheckUnreadableStage()) return;
    if (tactic_ && !progress_.finished) tactic_->Act(context_);
    if (progress_.games != games) NoteGame();
    if (progress_.finished) {
      outcome_ = Outcome::kDone;
      context_.Note("done", {{"games", progress_.games},
                             {"looks", progress_.looks},
                             {"successes", progress_.successes}});
      world_.RequestQuit();
    } else {
      CheckStuck();
    }
  }
  // Later polls still get here after the outcome is settled, so a tap already begun can reach its
  // release.
  context_.finger().Move(state);
  context_.head().Move(state, world_.delta_time());
  context_.legs().Move(state, context_.now());
}

void AutoPlayer::SceneChanged() {
  scene_instance_ = senses_.SceneInstance();
  scene_since_ = context_.now();
  switch (senses_.scene()) {
    case kMenu:
      tactic_ = menu_.get();
      break;
    case kRoom:
      tactic_ = room_.get();
      break;
    case kGame:
      tactic_ = look_.get();
      break;
    case kAnswer:
      tactic_ = answer_.get();
      break;
    default:
      // Without a tactic nothing acts in this scene, and CheckStuck falls back to kOtherSceneWait.
      tactic_ = nullptr;
      break;
  }
  // Logged before Begin, so that the notes a tactic writes while starting follow the scene they
  // belong to.
  context_.Note("scene", {{"scene", world_.SceneName(senses_.scene())}});
  if (tactic_) tactic_->Begin(context_);
}

void AutoPlayer::NoteGame() {
  const MemoryUse memory = ReadMemoryUse();
  context_.Note("game", {{"games", progress_.games},
                         {"looks", progress_.looks},
                         {"resident_kb", memory.resident_kb},
                         {"peak_kb", memory.peak_kb}});
}

bool AutoPlayer::CheckUnreadableStage() {
  if (!senses_.Visible(kStageFaultNotice)) return false;
  const std::string scene = world_.SceneName(senses_.scene());
  stuck_message_ = "autoplay: the game says the stage could not be read (seen in " + scene +
                   "); the log names the map and what is wrong with it";
  outcome_ = Outcome::kUnreadableStage;
  context_.Note("unreadable_stage", {{"scene", scene}, {"games", progress_.games}});
  world_.RequestQuit();
  return true;
}

void AutoPlayer::CheckStuck() {
  // The limit is twice the longest wait, counted from the scene's start: a scene without a tactic
  // is stuck after 20 s, the answer scene with its 150 s after 300 s. The tactic is asked each
  // time because its answer may grow during the scene.
  const double longest = tactic_ ? tactic_->LongestWait(context_) : kOtherSceneWait;
  const double stayed = context_.now() - scene_since_;
  if (stayed <= 2.0 * longest) return;
  const std::string scene = world_.SceneName(senses_.scene());
  const std::string waiting = tactic_ ? tactic_->Waiting() : "the scene to change";
  char text[400];
  // Cuts the message off at 399 characters if the names are very long.
  std::snprintf(text, sizeof(text),
                "autoplay: stuck in %s for %.1f s of game time (twice its longest wait is "
                "%.0f s), waiting for %s",
                scene.c_str(), stayed, 2.0 * longest, waiting.c_str());
  stuck_message_ = text;
  outcome_ = Outcome::kStuck;
  context_.Note("stuck", {{"scene", scene}, {"waiting", waiting}, {"seconds", stayed}});
  world_.RequestQuit();
}

std::string AutoPlayer::Summary() const {
  return "autoplay: " + Count(progress_.games, "game", "games") + ", " +
         Count(progress_.looks, "look", "looks") + ", " +
         Count(progress_.successes, "success", "successes");
}

int AutoPlayer::ExitCode() const {
  switch (outcome_) {
    case Outcome::kDone:
      return 0;
    case Outcome::kStuck:
      return 3;
    case Outcome::kUnreadableStage:
      return 4;
    // The run ended before the player did, for example at the frame limit.
    case Outcome::kPlaying:
      break;
  }
  return 1;
}

}  // namespace autoplay
