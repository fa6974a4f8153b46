#pragma once

#include <vector>

namespace engine {

class Object;

// Objects to be removed once a time of game time has come. They are handed
// out only in TakeDue, the frame's timed-removal step.
class TimedDestruction {
 public:
  void Add(Object* object, double when);
  // The objects whose time has come by `now`, in the order they were added;
  // they leave the list.
  std::vector<Object*> TakeDue(double now);
  // Objects that are being destroyed leave the list.
  void ForgetDestroyed();
  bool empty() const { return entries_.empty(); }

 private:
  struct Entry {
    Object* object;
    double when;
  };
  std::vector<Entry> entries_;
};

}  // namespace engine
