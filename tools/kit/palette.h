#pragma once

#include <array>

namespace tuvrel::kit {

struct Rgb {
  double r = 0.0;
  double g = 0.0;
  double b = 0.0;
};

// The relief colours in their clockwise order: 0 BLACK, 1 BLUE, 2 GREEN,
// 3 RED, 4 WHITE, 5 YELLOW.
inline constexpr int kReliefCount = 6;
const std::array<Rgb, kReliefCount>& ReliefColours();
// Dark symbols on light reliefs, light symbols on dark ones.
Rgb ReliefInk(int colour);

// The creature pieces, told apart by shade as well as by number.
Rgb CreatureShade(int number);

namespace ink {
inline constexpr Rgb kText{0.13, 0.13, 0.13};
inline constexpr Rgb kCut{0.25, 0.25, 0.25};
inline constexpr Rgb kFold{0.45, 0.45, 0.45};
inline constexpr Rgb kWater{0.80, 0.90, 0.97};
inline constexpr Rgb kWaterLine{0.55, 0.72, 0.86};
inline constexpr Rgb kRock{0.70, 0.62, 0.50};
inline constexpr Rgb kPassage{0.94, 0.89, 0.77};
inline constexpr Rgb kPassageEdge{0.42, 0.35, 0.27};
inline constexpr Rgb kPaper{1.0, 1.0, 1.0};
inline constexpr Rgb kCardFace{0.99, 0.97, 0.92};
inline constexpr Rgb kHintBack{0.10, 0.40, 0.42};
inline constexpr Rgb kChallengeBack{0.50, 0.16, 0.30};
inline constexpr Rgb kGoal{0.85, 0.20, 0.15};
inline constexpr Rgb kView{0.20, 0.35, 0.65};
}  // namespace ink

}  // namespace tuvrel::kit
