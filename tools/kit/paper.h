#pragma once

#include <optional>
#include <string>

namespace tuvrel::kit {

// A sheet of paper, in millimetres, with the margins that every printer can
// print inside.
struct Paper {
  std::string name;
  double width = 0.0;
  double height = 0.0;
  double margin = 12.0;

  double ContentWidth() const { return width - 2.0 * margin; }
  double ContentHeight() const { return height - 2.0 * margin; }
};

// "a4" or "letter".
std::optional<Paper> PaperByName(const std::string& name);

inline constexpr double kPointsPerMm = 72.0 / 25.4;

}  // namespace tuvrel::kit
