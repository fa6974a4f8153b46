#pragma once

namespace autoplay {

// The process's memory as the system counts it, in kilobytes; 0 where the
// system does not say.
struct MemoryUse {
  long resident_kb = 0;
  long peak_kb = 0;
};

MemoryUse ReadMemoryUse();

}  // namespace autoplay
