#pragma once

#include <optional>

namespace tuvrel::stages {

enum class StageSize { kPractice, kEasy, kNormal, kHard };

struct SizeRule {
  int min_tiles = 0;
  int max_tiles = 0;
  int views = 0;
};

inline constexpr int kLastMapNumber = 999;

// Map 0 is the practice; 1-299 EASY, 300-599 NORMAL, 600-999 HARD.
std::optional<StageSize> SizeOfMap(int number);
SizeRule RuleOf(StageSize size);
const char* SizeName(StageSize size);

// Land tiles allowed in a field of `tiles` tiles: 30 % to 45 %, at least two.
int MinLandTiles(int tiles);
int MaxLandTiles(int tiles);
bool LandShareAllowed(int land, int tiles);

}  // namespace tuvrel::stages
