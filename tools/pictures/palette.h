#pragma once

#include <array>

#include "draw.h"

// The colours of the game's pictures. The stone, passage and card colours are
// those of the printed play kit, so that the screen and the table agree.
namespace tuvrel::pictures::colour {

inline constexpr Rgb kInk{0.13, 0.15, 0.19};
inline constexpr Rgb kWhite{1.0, 1.0, 1.0};

// Stone and passages of the ruin.
inline constexpr Rgb kRock{0.70, 0.62, 0.50};
inline constexpr Rgb kRockStone{0.62, 0.54, 0.43};
inline constexpr Rgb kPassage{0.94, 0.89, 0.77};
inline constexpr Rgb kPassageEdge{0.42, 0.35, 0.27};
inline constexpr Rgb kSandStone{0.90, 0.82, 0.66};
inline constexpr Rgb kSandStoneDark{0.74, 0.64, 0.49};
inline constexpr Rgb kMortar{0.58, 0.49, 0.37};

// Water rooms.
inline constexpr Rgb kWater{0.33, 0.64, 0.86};
inline constexpr Rgb kWaterLight{0.62, 0.84, 0.96};
inline constexpr Rgb kWaterDeep{0.15, 0.40, 0.64};

// The relief colours in the game's order: BLACK, BLUE, GREEN, RED, WHITE,
// YELLOW.
inline constexpr int kReliefCount = 6;
inline constexpr std::array<Rgb, kReliefCount> kRelief = {{
    {0.10, 0.10, 0.10},
    {0.12, 0.36, 0.82},
    {0.13, 0.60, 0.24},
    {0.86, 0.14, 0.14},
    {1.00, 1.00, 1.00},
    {0.99, 0.84, 0.08},
}};
// Dark symbols on the light reliefs, light ones on the dark.
inline Rgb ReliefInk(int relief) {
  return relief == 4 || relief == 5 ? Rgb{0.10, 0.10, 0.10} : Rgb{1.0, 1.0, 1.0};
}

// Cards.
inline constexpr Rgb kCardFace{0.99, 0.97, 0.92};
inline constexpr Rgb kCardEdge{0.78, 0.72, 0.62};
inline constexpr Rgb kHintBack{0.10, 0.40, 0.42};
inline constexpr Rgb kChallengeBack{0.50, 0.16, 0.30};

// The tiles of the menu's setting buttons: light, for dark captions.
inline constexpr Rgb kTile{0.97, 0.94, 0.86};
inline constexpr Rgb kTileEdge{0.80, 0.71, 0.56};
inline constexpr Rgb kTeal{0.20, 0.55, 0.60};
inline constexpr Rgb kTealLight{0.62, 0.84, 0.85};
inline constexpr Rgb kViolet{0.42, 0.33, 0.70};
inline constexpr Rgb kVioletLight{0.80, 0.76, 0.95};
inline constexpr Rgb kOrange{0.96, 0.56, 0.16};
inline constexpr Rgb kCrossRed{0.88, 0.16, 0.14};

// The yellow creatures.
inline constexpr Rgb kCreature{1.0, 0.84, 0.18};
inline constexpr Rgb kCreatureShade{0.93, 0.66, 0.10};
inline constexpr Rgb kCreatureHorn{1.0, 0.93, 0.52};
inline constexpr Rgb kCreatureLine{0.45, 0.28, 0.06};
inline constexpr Rgb kEye{0.07, 0.05, 0.05};
inline constexpr Rgb kMouth{0.50, 0.12, 0.08};

// People, phones and the goggle.
inline constexpr Rgb kSkin{0.98, 0.80, 0.64};
inline constexpr Rgb kSkinLine{0.62, 0.40, 0.28};
inline constexpr Rgb kHair{0.30, 0.20, 0.14};
inline constexpr Rgb kCardboard{0.78, 0.60, 0.40};
inline constexpr Rgb kCardboardDark{0.58, 0.42, 0.26};
inline constexpr Rgb kPhone{0.18, 0.20, 0.24};
inline constexpr Rgb kScreen{0.55, 0.80, 0.95};

}  // namespace tuvrel::pictures::colour
