// The plan of the automatic player (--autoplay key=value,...).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/autoplay/plan.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  autoplay::PlanResult result = autoplay::ParsePlan(text);
  if (!result.error.empty()) return 0;
  // An accepted plan holds only what the player can choose in the menu.
  const autoplay::Plan& plan = result.plan;
  if (plan.games < 1 || plan.games > 100000) std::abort();
  if (plan.extra && (*plan.extra < 0 || *plan.extra > 3)) std::abort();
  if (plan.time && *plan.time != 20 && *plan.time != 40 && *plan.time != 60 && *plan.time != 90 &&
      *plan.time != 999)
    std::abort();
  return 0;
}
