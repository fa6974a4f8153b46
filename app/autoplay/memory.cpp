/*
 * Picks the resident and peak sizes out of the lines of Linux's /proc/self/status; where that file
 * cannot be opened, both stay 0.
 */
#include "app/autoplay/memory.h"

#include <fstream>
#include <sstream>
#include <string>

namespace autoplay {

MemoryUse ReadMemoryUse() {
  MemoryUse use;
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    std::istringstream fields(line);
    std::string key;
    long kb = 0;
    fields >> key >> kb;
    if (key == "VmRSS:") use.resident_kb = kb;
    if (key == "VmHWM:") use.peak_kb = kb;
  }
  return use;
}

}  // namespace autoplay
