#pragma once

#include <unordered_map>
#include <vector>

#include "engine/components.h"

namespace engine {

// Sources asked to play after a delay, waiting in game time until they are
// due; shared by the audio servers that really play sounds.
class DelayedPlays {
 public:
  void Add(SoundSource& source, double start) { waiting_[&source] = {&source, start}; }
  void Remove(const SoundSource& source) { waiting_.erase(&source); }
  bool Contains(const SoundSource& source) const { return waiting_.count(&source) > 0; }
  // The sources whose start has come, taken out of the wait.
  std::vector<SoundSource*> TakeDue(double now) {
    std::vector<SoundSource*> due;
    for (auto& [key, waiting] : waiting_)
      if (now >= waiting.start - 1e-6) due.push_back(waiting.source);
    for (SoundSource* source : due) waiting_.erase(source);
    return due;
  }

 private:
  struct Waiting {
    SoundSource* source = nullptr;
    double start = 0.0;
  };
  std::unordered_map<const SoundSource*, Waiting> waiting_;
};

}  // namespace engine
