/*
 * Maps an exact lowercase paper name to its size; other names give nullopt.
 */
#include "paper.h"

namespace tuvrel::kit {

std::optional<Paper> PaperByName(const std::string& name) {
  if (name == "a4") return Paper{"a4", 210.0, 297.0};
  if (name == "letter") return Paper{"letter", 215.9, 279.4};
  return std::nullopt;
}

}  // namespace tuvrel::kit
