/*
 * Plays one look into the ruin as a state machine over phase_. Each Act reads the player's height,
 * judges whether it has settled and whether it is above y = 0, and uses that with the time left to
 * jump, steer the head and change phase. Dives run from looking through diving, under and
 * surfacing, and return to looking while any are left; ending then waits for the look to close.
 * Begin resets the state for each look.
 */
#include "app/autoplay/look_tactic.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/world.h"

namespace autoplay {

namespace {

constexpr float kSweepDegreesPerSecond = 60.0f;
constexpr int kSettledFrames = 8;
// A jump that moved nothing is tried again after this long.
constexpr double kJumpRetry = 1.2;

// The same angle that Head::Looking takes, 0 along +z and 90 along +x, so a sweep can start from
// the present heading.
float YawOf(const glm::quat& rotation) {
  const glm::vec3 f = rotation * engine::kForward;
  return glm::degrees(std::atan2(f.x, f.z));
}

const char* PhaseName(int phase) {
  // Indexed by the phase's number, so the names must keep the order of Phase.
  static const char* const kNames[] = {"sinking", "looking",   "diving",
                                       "under",   "surfacing", "ending"};
  return kNames[phase];
}

}  // namespace

void LookTactic::Begin(Context& context) {
  Progress& progress = context.progress();
  ++progress.looks;
  // Every other look dives twice.
  dives_left_ = progress.looks % 2 == 0 ? 2 : 1;
  begun_ = context.now();
  start_yaw_ = YawOf(context.head().rotation());
  still_frames_ = 0;
  // Far from any real height, so the first frame cannot count as still.
  last_height_ = 1e9f;
  jumped_at_ = -1.0;
  longest_board_ = 0;
  Enter(Phase::kSinking, context);
}

void LookTactic::Enter(Phase phase, Context& context) {
  phase_ = phase;
  phase_since_ = context.now();
  context.Note("look", {{"phase", PhaseName(static_cast<int>(phase))}});
}

void LookTactic::LookAround(Context& context, float pitch) {
  // One full turn takes 6 s, well under the head's top speed, so it keeps up. Time runs from
  // begun_ and not from the phase, so a change of phase alters the pitch without a leap in yaw.
  const float yaw =
      start_yaw_ + kSweepDegreesPerSecond * static_cast<float>(context.now() - begun_);
  context.head().Aim(Head::Looking(yaw, pitch));
}

bool LookTactic::Settled(float height) {
  // Counts still frames in a row; a single move of 1e-4 or more starts again from 0. Act must call
  // this once a frame, since it also stores the height.
  still_frames_ = std::abs(height - last_height_) < 1e-4f ? still_frames_ + 1 : 0;
  last_height_ = height;
  return still_frames_ >= kSettledFrames;
}

int LookTactic::RestTime(Context& context) const {
  const std::string text = context.senses().Text3DOf("TimeBoard");
  int seconds = -1;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  // "12sec" leaves "sec" after the number and gives 12. Any other text, an empty one included,
  // gives -1 for no time known.
  if (ec != std::errc() || std::string(end, text.data() + text.size()) != "sec") return -1;
  return seconds;
}

void LookTactic::Act(Context& context) {
  engine::Object* player = context.senses().Visible("Player");
  if (!player) return;
  const float height = player->Position().y;
  const bool settled = Settled(height);
  const bool above = height > 0.0f;
  const double in_phase = context.now() - phase_since_;
  const int rest = RestTime(context);
  // Keeps the largest time seen, because the board may count down while LongestWait needs the
  // whole length.
  longest_board_ = std::max(longest_board_, rest);
  const bool gaze = context.plan().exit == Plan::Exit::GAZE;
  // The check for rest >= 0 keeps an unreadable board, -1, from looking like time running out.
  const bool hurry = gaze && rest >= 0 && rest <= kHurryAt;
  Legs& legs = context.legs();
  auto jump = [&] {
    legs.Jump(context.now());
    jumped_at_ = context.now();
    context.Note("jump", {{"height", height}});
  };

  switch (phase_) {
    case Phase::kSinking:
      LookAround(context, -20.0f);
      if (hurry) {
        Enter(Phase::kEnding, context);
      } else if (settled && above) {
        Enter(Phase::kLooking, context);
      }
      break;
    case Phase::kLooking:
      LookAround(context, -20.0f);
      if (hurry) {
        Enter(Phase::kEnding, context);
      } else if (in_phase >= kLookAround) {
        if (dives_left_ > 0) {
          jump();
          Enter(Phase::kDiving, context);
        } else {
          Enter(Phase::kEnding, context);
        }
      }
      break;
    case Phase::kDiving:
      LookAround(context, -10.0f);
      if (settled && !above) {
        Enter(Phase::kUnder, context);
      } else if (settled && above && !legs.busy(context.now()) &&
                 context.now() - jumped_at_ > kJumpRetry) {
        jump();  // the jump was not felt: once more
      }
      break;
    case Phase::kUnder:
      LookAround(context, -5.0f);
      // When time is short the player leaves the water early, since the exit by gaze works only
      // above it.
      if (in_phase >= kUnderWater || hurry) {
        jump();
        Enter(Phase::kSurfacing, context);
      }
      break;
    case Phase::kSurfacing:
      LookAround(context, -15.0f);
      if (settled && above) {
        // Counted on coming back up and not at the jump, so repeated jumps do not use up dives.
        --dives_left_;
        if (dives_left_ > 0 && !hurry) {
          // Set directly and not through Enter, to backdate the start: the look before the next
          // dive lasts only half of kLookAround, and no phase note is written.
          phase_ = Phase::kLooking;
          phase_since_ = context.now() - kLookAround / 2.0;
        } else {
          Enter(Phase::kEnding, context);
        }
      } else if (settled && !above && !legs.busy(context.now()) &&
                 context.now() - jumped_at_ > kJumpRetry) {
        jump();
      }
      break;
    case Phase::kEnding:
      if (!above) {
        // Back up first: the flame only answers above the water.
        if (settled && !legs.busy(context.now()) && context.now() - jumped_at_ > kJumpRetry) jump();
        LookAround(context, -5.0f);
      } else if (gaze) {
        Head& head = context.head();
        engine::Object* flame = context.senses().Visible("exit_flame");
        const glm::vec3 eye = player->Position();
        // Without a visible flame it looks at a point 10 units straight above the eye, where
        // Facing keeps the present heading.
        const glm::vec3 up = flame ? flame->Position() : eye + glm::vec3(0.0f, 10.0f, 0.0f);
        head.Aim(Head::Facing(eye, up, head.rotation()));
      } else {
        // With any other exit the player does nothing to end the look and just keeps looking
        // around.
        LookAround(context, -20.0f);
      }
      break;
  }
}

// A board that showed 60 gives 65 s, one that showed 20 gives the minimum of 30 s; CheckStuck
// doubles either.
double LookTactic::LongestWait(Context& context) const {
  // A timed look lasts its time and one second; the player ends any look it
  // may end itself well within half a minute.
  if (context.plan().exit == Plan::Exit::TIME || longest_board_ > 0)
    return std::max(30.0, longest_board_ + 5.0);
  return 60.0;
}

std::string LookTactic::Waiting() const {
  return std::string("the look into the ruin (") + PhaseName(static_cast<int>(phase_)) + ")";
}

}  // namespace autoplay
