#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/frame_clock.h"
#include "engine/sequence.h"

namespace engine {

class Behaviour;
using SequenceId = long long;

// The timed sequences of a world's behaviours. A sequence's first step runs
// in Start; later steps run only in Resume, the frame's sequence step, in
// start order. A stopped sequence, or one whose owner's object is inactive,
// ends there too; an owner that goes away ends its sequences at once.
class SequenceScheduler {
 public:
  using Logger = std::function<void(const std::string& line)>;

  SequenceScheduler(const FrameClock& clock, Logger log);
  SequenceScheduler(const SequenceScheduler&) = delete;
  SequenceScheduler& operator=(const SequenceScheduler&) = delete;
  ~SequenceScheduler();

  // Takes over `sequence`, whose first step has run. Returns 0 and ends it
  // when its owner is removed or inactive; the id of a finished one is
  // returned all the same.
  SequenceId Start(Behaviour& owner, Sequence sequence);
  // Ends the sequence at the next sequence step (it takes no further step).
  void Stop(Behaviour& owner, SequenceId id);
  void StopAll(Behaviour& owner);
  // The owner goes away: its sequences end now (one that is running ends
  // when it next waits).
  void Drop(Behaviour& owner);
  // The frame's sequence step.
  void Resume();
  // Ends every sequence without running it further.
  void Clear();
  // Sequences that will take another step.
  std::size_t running() const;

 private:
  struct RunningSequence {
    Sequence::Handle handle;
    Behaviour* owner;
    SequenceId id;
    double wake_time;
    long long wake_frame;
    bool stopped;  // takes no further step; ended at the next sequence step
  };
  // Sets when the sequence wakes from the wait it is in.
  void ScheduleWake(RunningSequence& entry);
  void Finish(RunningSequence& entry);
  bool Ready(std::size_t index);

  const FrameClock& clock_;
  Logger log_;
  std::vector<RunningSequence> sequences_;
  SequenceId next_id_ = 1;
  Sequence::Handle running_handle_{};
};

}  // namespace engine
