/*
 * Holds the size classes of the stages and the limits on tiles, view points and land, all in whole
 * numbers.
 */
#include "stage_size.h"

#include <algorithm>

namespace tuvrel::stages {

std::optional<StageSize> SizeOfMap(int number) {
  if (number == 0) return StageSize::kPractice;
  if (number >= 1 && number <= 299) return StageSize::kEasy;
  if (number >= 300 && number <= 599) return StageSize::kNormal;
  if (number >= 600 && number <= kLastMapNumber) return StageSize::kHard;
  return std::nullopt;
}

SizeRule RuleOf(StageSize size) {
  switch (size) {
    case StageSize::kPractice:
    case StageSize::kEasy:
      return {7, 10, 4};
    case StageSize::kNormal:
      return {11, 14, 6};
    case StageSize::kHard:
      return {15, 19, 6};
  }
  return {};
}

const char* SizeName(StageSize size) {
  switch (size) {
    case StageSize::kPractice:
      return "practice";
    case StageSize::kEasy:
      return "EASY";
    case StageSize::kNormal:
      return "NORMAL";
    case StageSize::kHard:
      return "HARD";
  }
  return "?";
}

int MinLandTiles(int tiles) {
  // Rounds up, while the maximum below rounds down, so both ends stay inside the share. 7 tiles
  // give 309 / 100 = 3 and 315 / 100 = 3, so exactly 3 land tiles; 10 tiles give 3 to 4.
  return std::max(2, (30 * tiles + 99) / 100);
}

int MaxLandTiles(int tiles) {
  return 45 * tiles / 100;
}

bool LandShareAllowed(int land, int tiles) {
  // Multiplying out avoids rounding and agrees with the two limits above.
  return land >= 2 && 100 * land >= 30 * tiles && 100 * land <= 45 * tiles;
}

}  // namespace tuvrel::stages
