#pragma once

#include <glm/glm.hpp>

// The room's palette and the names of its pictures and sounds.
namespace room_look {

// Stone of the room, and the dark behind its windows.
inline const glm::vec4 kWallStone{0.52f, 0.48f, 0.42f, 1.0f};
inline const glm::vec4 kFloorStone{0.36f, 0.33f, 0.30f, 1.0f};
inline const glm::vec4 kCeilingStone{0.28f, 0.26f, 0.25f, 1.0f};
inline const glm::vec4 kPillarStone{0.44f, 0.40f, 0.35f, 1.0f};
inline const glm::vec4 kFrameStone{0.66f, 0.60f, 0.50f, 1.0f};
inline const glm::vec4 kWindowDark{0.04f, 0.06f, 0.14f, 1.0f};
inline const glm::vec4 kPaintedNumber{0.80f, 0.74f, 0.62f, 1.0f};

// The room figure and its balloon.
inline const glm::vec4 kFigureBody{0.30f, 0.72f, 0.70f, 1.0f};
inline const glm::vec4 kFigureDark{0.08f, 0.08f, 0.10f, 1.0f};
inline const glm::vec4 kBalloon{0.97f, 0.97f, 0.94f, 1.0f};
inline const glm::vec4 kBalloonText{0.15f, 0.18f, 0.22f, 1.0f};

// The look-up signs.
inline const glm::vec4 kSignBoard{0.16f, 0.22f, 0.28f, 1.0f};
inline const glm::vec4 kSignBoardAdditional{0.42f, 0.20f, 0.12f, 1.0f};
inline const glm::vec4 kSignText{0.98f, 0.92f, 0.70f, 1.0f};

// The eyes in a big fire.
inline const glm::vec4 kEyeWhite{1.0f, 0.97f, 0.85f, 1.0f};
inline const glm::vec4 kEyePupil{0.10f, 0.02f, 0.02f, 1.0f};

// The guidance pages.
inline const glm::vec4 kPageBack{0.06f, 0.09f, 0.12f, 1.0f};
inline const glm::vec4 kPageTitle{0.98f, 0.90f, 0.62f, 1.0f};
inline const glm::vec4 kPageText{0.90f, 0.94f, 0.96f, 1.0f};
inline const glm::vec4 kButton{0.20f, 0.55f, 0.60f, 1.0f};
// The way back to the menu, as it looks in the answer scene.
inline const glm::vec4 kGiveUpButton{0.24f, 0.42f, 0.76f, 1.0f};

// Pictures.
inline constexpr const char* kPanelPicture = "Pictures/Room/panel";
inline constexpr const char* kReticlePicture = "Pictures/Room/reticle";
inline constexpr const char* kCardBackPicture = "Pictures/Room/card_back";
inline constexpr const char* kCardStraightPicture = "Pictures/Room/card_straight";
inline constexpr const char* kCardCurvePicture = "Pictures/Room/card_curve";
inline constexpr const char* kCardDeadEndPicture = "Pictures/Room/card_dead_end";
inline constexpr const char* kChallengeCardsPicture = "Pictures/Room/challenge_cards";
inline constexpr const char* kGogglePicture = "Pictures/Room/goggle";
inline constexpr const char* kNextButtonPicture = "Pictures/Room/button_next";
// The plain button, white, tinted by each button's colour (shared with the answer scene).
inline constexpr const char* kButtonPicture = "Pictures/Answer/button";

// Sounds.
inline constexpr const char* kGuidanceMusic = "Sound/Room/bgm_guidance";
// The greeting of the first extra look is spoken: "Voice/<lang>/" + this.
inline constexpr const char* kAdditionalGreeting = "additional_start";
inline constexpr const char* kFireLoop = "Sound/Room/fire_loop";
inline constexpr const char* kWindowFire = "Sound/Room/fire_burst";

}  // namespace room_look
