/*
 * Holds the numbers and enumerations that the game's parts share, so that code which never calls
 * each other still agrees on scene numbers, look limits and creature part counts. The functions at
 * the end give the printable names.
 */
#pragma once

// The game's book of constants and enumerations.
namespace GameDefine {

// ConditionFields runs through these from 0 to NOT_DECIDE, so the values must stay without gaps
// and NOT_DECIDE must stay last.
enum class LANG : int { JA = 0, EN = 1, NL = 2, ZH_CN = 3, ZH_TW = 4, KO = 5, NOT_DECIDE = 6 };
// The numbers double as the scene ids registered with the world and queued for loading, so they
// must be unique.
enum class SCENE : int { BOOT = 0, MENU = 1, ROOM = 2, GAME = 3, ANSWER = 4, CREDIT = 5 };
enum class TRANSITION : int { BASIC = 0, LONG = 1, WARP = 2, END_LONG = 3, WHITE_TO_BLACK = 4 };
enum class COLOR : int { BLACK = 0, BLUE = 1, GREEN = 2, RED = 3, WHITE = 4, YELLOW = 5 };
enum class LANDTYPE : int { STRAIGHT = 0, CURVE = 1, DEAD_END = 2 };
enum class GUIDANCE : int { VISORO = 0, CHALLENGE = 1, HINT = 2, GENERATING = 3 };

inline constexpr int EASY_MAX_VIEW_COUNT = 4;
inline constexpr int MAX_VIEW_COUNT = 6;
inline constexpr float ANSWER_FIRST_STEP_INTERVAL = 5.0f;
inline constexpr float ANSWER_STEP_INTERVAL = 4.0f;
inline constexpr float ANSWER_DISPLAY_INTERVAL_TO_FADE = 2.5f;
inline constexpr float PLAYER_HIGH_POS = 4.5f;
inline constexpr float PLAYER_LOW_POS = -7.0f;
inline constexpr float JUMPIMG_LOW_GRAVITY_STATIC = 0.25f;
inline constexpr float JUMPIMG_LOW_GRAVITY_NORMAL = 0.35f;
inline constexpr float JUMPIMG_LOW_GRAVITY_SENSITIVE = 0.6f;
inline constexpr float UP_DOWN_SPEED = 5.0f;
inline constexpr float UP_DOWN_ROUNDING_LIMIT = 0.01f;
inline constexpr float PLAYER_START_HEIGHT = 20.0f;
inline constexpr float WINDOW_RADIUS = 12.0f;
inline constexpr float WINDOW_HEIGHT = 8.0f;
inline constexpr float GAZE_INCREASE_FORCE = 0.3f;
inline constexpr float GAZE_DECREASE_FORCE = 0.5f;
inline constexpr float CALORIC_FORCE = 1.8f;
inline constexpr float CALORIC_DECREASE = 1.0f;
inline constexpr int HEX_SIZE = 11;
inline constexpr float MAP_BOTTOM_HEIGHT = -10.0f;
inline constexpr float DOZO_HEIGHT = 3.0f;
inline constexpr float DOZO_LEG_INTERVAL = 1.2f;
inline constexpr float DOZO_CURVE_ADJUST = 3.5f;
// At 60 frames a second the window spans about 2 seconds, at 10 about 12. One strong sample still
// ends the low rate quickly: a 2.0 among zeros averages 2/120, about 0.017.
inline constexpr int FRAME_RATE_SAMPLE_COUNT = 120;
inline constexpr int FRAME_RATE_LOW = 10;
inline constexpr int FRAME_RATE_NORMAL = 60;
// The average has to be strictly below this for the low rate.
inline constexpr float LOW_MODE_MOTION_VALUE = 0.01f;
inline constexpr int DOZO_LEG_KIND = 10;
// Matches MakeBody, which has cases 0 to 8 and a default that serves as kind 9. A new kind needs
// both changed.
inline constexpr int DOZO_BODY_KIND = 10;
inline constexpr int DOZO_ARM_KIND = 5;
inline constexpr int DOZO_HORN_KIND = 10;
// Kept with the others although nothing reads them.
inline constexpr int DOZO_LEG_COUNT = 4;
inline constexpr int DOZO_HORN_COUNT = 8;
inline constexpr int DOZO_LEG_ONE_RATIO = 30;
inline constexpr int DOZO_HORN_ONE_RATIO = 1;
inline constexpr int CAMERA_MAX = 6;

// Names as the event log and the developer options write them.
const char* SceneName(SCENE scene);
const char* TransitionName(TRANSITION transition);
const char* LangCode(LANG lang);

}  // namespace GameDefine
