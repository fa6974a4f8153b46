/*
 * Keeps a list of raw object pointers with due times, which TakeDue hands out and ForgetDestroyed
 * prunes.
 */
#include "engine/timed_destruction.h"

#include "engine/object.h"

namespace engine {

namespace {

// Game time sums frame times: allow for its rounding.
bool Due(double when, double now) {
  return now >= when - 1e-6;
}

}  // namespace

void TimedDestruction::Add(Object* object, double when) {
  if (object) entries_.push_back({object, when});
}

std::vector<Object*> TimedDestruction::TakeDue(double now) {
  std::vector<Object*> due;
  for (const Entry& e : entries_)
    if (Due(e.when, now)) due.push_back(e.object);
  // Uses the same test and `now` as the loop above, so exactly the entries handed out are dropped.
  std::erase_if(entries_, [now](const Entry& e) { return Due(e.when, now); });
  return due;
}

// Reads the objects themselves, so it must run while they still exist.
void TimedDestruction::ForgetDestroyed() {
  std::erase_if(entries_, [](const Entry& e) { return e.object->destroyed(); });
}

}  // namespace engine
