/*
 * Runs the sequences of behaviours across frames. `Start` takes over a coroutine that has already
 * run to its first wait, and `Resume`, called once per frame, steps those whose wait is over.
 * Stopping only marks an entry; `Finish` later destroys the coroutine and lowers its owner's
 * count, which must match the entries still held for that owner.
 */
#include "engine/sequence_scheduler.h"

#include <algorithm>
#include <exception>

#include "engine/behaviour.h"

namespace engine {

SequenceScheduler::SequenceScheduler(const FrameClock& clock, Logger log)
    : clock_(clock), log_(std::move(log)) {}

SequenceScheduler::~SequenceScheduler() {
  Clear();
}

void SequenceScheduler::Clear() {
  for (auto& s : sequences_)
    if (s.handle) s.handle.destroy();
  sequences_.clear();
}

SequenceId SequenceScheduler::Start(Behaviour& owner, Sequence sequence) {
  Sequence::Handle h = sequence.Release();
  if (!h) return 0;
  RunningSequence entry{h, &owner, next_id_++, 0.0, 0, false};
  if (h.done()) {
    // The sequence ended within its first step and never enters the list. The count goes up only
    // to balance the decrement in `Finish`, which also logs an error from that step.
    ++owner.running_sequences_;
    Finish(entry);
    return entry.id;
  }
  if (owner.removed() || !owner.object()->ActiveInHierarchy()) {
    h.destroy();
    return 0;
  }
  ++owner.running_sequences_;
  ScheduleWake(entry);
  sequences_.push_back(entry);
  return entry.id;
}

void SequenceScheduler::ScheduleWake(RunningSequence& entry) {
  auto& p = entry.handle.promise();
  // Every wait lasts at least one frame: `Seconds{0}` begun in frame 10 resumes in frame 11.
  entry.wake_frame = clock_.frame + 1;
  entry.wake_time = p.wait == Sequence::promise_type::Wait::Seconds ? clock_.time + p.seconds : 0.0;
}

void SequenceScheduler::Finish(RunningSequence& entry) {
  if (!entry.handle) return;
  auto& p = entry.handle.promise();
  // The error lives in the coroutine's promise, so it must be reported before the handle is
  // destroyed.
  if (p.error) {
    std::string who = entry.owner ? entry.owner->ClassName() : std::string("a removed behaviour");
    try {
      std::rethrow_exception(p.error);
    } catch (const std::exception& e) {
      log_("ERROR: a sequence of " + who + " stopped: " + e.what());
    } catch (...) {
      log_("ERROR: a sequence of " + who + " stopped");
    }
  }
  entry.handle.destroy();
  entry.handle = {};
  entry.stopped = true;
  if (entry.owner) --entry.owner->running_sequences_;
}

void SequenceScheduler::Drop(Behaviour& owner) {
  if (owner.running_sequences_ == 0) return;
  for (auto& s : sequences_) {
    if (s.owner != &owner || !s.handle) continue;
    s.stopped = true;
    s.owner = nullptr;
    // A coroutine cannot be destroyed while it is executing. This one keeps its handle, with no
    // owner, until the sweep at the end of `Resume`.
    if (s.handle == running_handle_) continue;  // finished once it yields
    s.handle.destroy();
    s.handle = {};
  }
  owner.running_sequences_ = 0;
}

void SequenceScheduler::Stop(Behaviour& owner, SequenceId id) {
  for (auto& s : sequences_)
    if (s.owner == &owner && s.id == id) s.stopped = true;
}

void SequenceScheduler::StopAll(Behaviour& owner) {
  if (owner.running_sequences_ == 0) return;
  for (auto& s : sequences_)
    if (s.owner == &owner) s.stopped = true;
}

std::size_t SequenceScheduler::running() const {
  return static_cast<std::size_t>(
      std::count_if(sequences_.begin(), sequences_.end(),
                    [](const RunningSequence& s) { return s.handle && !s.stopped; }));
}

// Whether the sequence at `index` takes its next step now.
bool SequenceScheduler::Ready(std::size_t index) {
  RunningSequence& e = sequences_[index];
  if (clock_.frame < e.wake_frame) return false;
  auto& p = e.handle.promise();
  using Wait = Sequence::promise_type::Wait;
  if (p.wait == Wait::Seconds && clock_.time < e.wake_time - 1e-6) return false;
  if (p.wait != Wait::Until || !p.until) return true;
  try {
    // The condition may start sequences, which moves the list.
    return p.until();
  } catch (...) {
    p.error = std::current_exception();  // logged when the sequence is finished
    sequences_[index].stopped = true;
    return false;
  }
}

void SequenceScheduler::Resume() {
  // Sequences started during this pass lie beyond `count` and wait for the next frame.
  std::size_t count = sequences_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!sequences_[i].handle) continue;
    // `stopped` is tested first because a dropped entry has no owner to ask.
    if (!sequences_[i].stopped && !sequences_[i].owner->object()->ActiveInHierarchy())
      sequences_[i].stopped = true;
    if (sequences_[i].stopped || !Ready(i)) continue;
    // The step may start sequences, which moves the list: only the index
    // stays valid.
    Sequence::Handle h = sequences_[i].handle;
    h.promise().wait = Sequence::promise_type::Wait::None;
    running_handle_ = h;
    h.resume();
    running_handle_ = {};
    if (h.done())
      Finish(sequences_[i]);
    else
      ScheduleWake(sequences_[i]);
  }
  // Ended and stopped sequences leave the list.
  for (auto& s : sequences_)
    if (s.stopped && s.handle) Finish(s);
  // Erasing waits until the loop is over, since removing entries earlier would shift the indices
  // it relies on.
  std::erase_if(sequences_, [](const RunningSequence& s) { return !s.handle; });
}

}  // namespace engine
