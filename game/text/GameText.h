#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/core/GameDefine.h"

// The table of every text the game shows, in six languages, looked up by key.
// The language is the one in Condition::selected_lang, read anew at every call;
// a language the game does not know (NOT_DECIDE before boot has chosen one) reads
// the English table.
class GameText {
 public:
  // Numbers are fixed: scenes store them.
  enum class kind : std::int32_t {
    TITLE = 0,
    START_GAME = 1,
    COPYRIGHT = 2,
    MENU = 3,
    OK = 4,
    LOOK_UP = 5,
    BACK_TO_MENU = 6,
    START_ANSWER = 7,
    GO_AHEAD = 8,
    SKIP = 9,
    GO_BLACK = 10,
    GO_BLUE = 11,
    GO_GREEN = 12,
    GO_RED = 13,
    GO_WHITE = 14,
    GO_YELLOW = 15,
    STOP = 16,
    REPEAT = 17,
    NEXT_DOZO = 18,
    SELECT_LEVEL = 19,
    SELECT_TIME = 20,
    SELECT_ADDITIONAL = 21,
    SELECT_CARDS = 22,
    CONFIRM_TO_START = 23,
    RESET = 24,
    PLAY_AGAIN = 25,
    TUTORIAL_LOOK_AROUND = 26,
    TUTORIAL_ROOM_FORM = 27,
    TUTORIAL_DIZURADU = 28,
    TUTORIAL_TUNNEL = 29,
    TUTORIAL_JUMP = 30,
    TUTORIAL_EXIT = 31,
    TUTORIAL_WATER = 32,
    TUTORIAL_RELIEF = 33,
    TUTORIAL_RELIEF_KIND = 34,
    TUTORIAL_RELIEF_RULE = 35,
    TUTORIAL_ROAD = 36,
    TUTORIAL_JUMP_RETURN = 37,
    CREDIT_VERNO_ROLE = 38,
    CREDIT_VERNO_NAME = 39,
    CREDIT_BELKU_ROLE = 40,
    CREDIT_BELKU_NAME = 41,
    CREDIT_DRESSA_ROLE = 42,
    CREDIT_DRESSA_NAME = 43,
    CREDIT_GORVIN_ROLE = 44,
    CREDIT_GORVIN_NAME = 45,
    CREDIT_LUTESK_ROLE = 46,
    CREDIT_LUTESK_NAME = 47,
    CREDIT_NEBRIL_ROLE = 48,
    CREDIT_NEBRIL_NAME = 49,
    CREDIT_QUILDE_ROLE = 50,
    CREDIT_QUILDE_NAME = 51,
    CREDIT_WESNOR_ROLE = 52,
    CREDIT_WESNOR_NAME = 53,
    CREDIT_YARBEL_ROLE = 54,
    CREDIT_YARBEL_NAME = 55,
    CREDIT_ZINKET_ROLE = 56,
    CREDIT_ZINKET_NAME = 57,
    CREDIT = 58,
    URL_GAME_PLAY = 59,
    URL_VISORO = 60,
    GENERATEING_SATAGE = 61,
    USE_CHALLENGE = 62,
    USE_HINT = 63,
    VISORO = 64,
    BTN_GAME_CLEAR = 65,
    BTN_GAME_NOT_CLEAR = 66,
    EXIT_CONFIRMATION = 67,
    LOOK_UP_ADDTIONAL = 68,
    TUTORIAL = 69,
    START = 70,
    OPEN = 71,
    COLLECTED_DOZO = 72,
    MENU_SELECT_LEVEL = 73,
    MENU_SELECT_TIME = 74,
    MENU_SELECT_ADDTIONAL = 75,
    MENU_SELECT_CARDS = 76,
    MENU_SELECT_CARD_HINT = 77,
    MENU_SELECT_CARD_CHALLENGE = 78,
    ANSWER_TITLE = 79,
    ANSWER_DESCRIPTION = 80,
    ANSWER_DOZO_START = 81,
    ANSWER_DOZO_MOVE = 82,
    ANSWER_DOZO_JUMP = 83,
    ANSWER_START = 84,
    ANSWER_REMOVE_PHONE = 85,
    SECOND = 86,
    EASY = 87,
    NORMAL = 88,
    HARD = 89,
    ETERNAL = 90,
    NOT_USED = 91,
    YES = 92,
    NO = 93,
    USE = 94,
    HINT_CARD = 95,
    CHALLENGE_CARD = 96,
    COUNT_OF_VIEW = 97,
    DOZO_GUIDE = 98,
    DOZO_ID = 99,
    START_TUTORIAL = 100,
    ADDITIONAL_LEAST = 101,
    LOG = 102,
    LOG_DISCRIPTION = 103,
    NUN_PLAYED_STAGE = 104,
    NUN_RESCUED_DOZO = 105,
    GOGGLE = 106,
    HAND_HELD = 107,
    HANDICAP = 108,
    MENU_SELECT_JUMP = 109,
    MENU_SELECT_JUMP_DISCRIPTION = 110,
    TITLE_GAME_CLEAR = 111,
    NOT_SELECTED = 112,
    PRIVACY = 113,
    // The printable play kit.
    KIT_TITLE = 114,
    KIT_WATER_TILE = 115,
    KIT_STRAIGHT = 116,
    KIT_CURVE = 117,
    KIT_DEAD_END = 118,
    KIT_DIZURADU = 119,
    KIT_GOAL_MARKER = 120,
    KIT_VIEW_POINT = 121,
    KIT_BLACK = 122,
    KIT_BLUE = 123,
    KIT_GREEN = 124,
    KIT_RED = 125,
    KIT_WHITE = 126,
    KIT_YELLOW = 127,
    KIT_CUT_FOLD = 128,
    KIT_BACK_SIDE = 129,
    KIT_DOUBLE_SIDED = 130,
    KIT_RULES_TITLE = 131,
    KIT_RULES_PAGES = 132,
    KIT_RULES_MAKE = 133,
    KIT_RULES_MAKE_PRINT = 134,
    KIT_RULES_MAKE_CARDS = 135,
    KIT_RULES_MAKE_CUT = 136,
    KIT_RULES_SETUP = 137,
    KIT_RULES_SETUP_MENU = 138,
    KIT_RULES_SETUP_HINT = 139,
    KIT_RULES_SETUP_CHALLENGE = 140,
    KIT_RULES_SETUP_PIECES = 141,
    KIT_RULES_FLOW = 142,
    KIT_RULES_FLOW_LOOK = 143,
    KIT_RULES_FLOW_DIVE = 144,
    KIT_RULES_FLOW_BUILD = 145,
    KIT_RULES_FLOW_TURN = 146,
    KIT_RULES_ANSWER = 147,
    KIT_RULES_ANSWER_PLACE = 148,
    KIT_RULES_ANSWER_AHEAD = 149,
    KIT_RULES_ANSWER_WALL = 150,
    KIT_RULES_ANSWER_PASS = 151,
    KIT_RULES_ANSWER_STOP = 152,
    KIT_RULES_ANSWER_END = 153,
    KIT_RULES_RELIEFS = 154,
    KIT_RULES_RELIEFS_ORDER = 155,
    KIT_CHALLENGE_1 = 156,
    KIT_CHALLENGE_2 = 157,
    KIT_CHALLENGE_3 = 158,
    KIT_CHALLENGE_4 = 159,
    KIT_CHALLENGE_5 = 160,
    KIT_CHALLENGE_6 = 161,
    KIT_CHALLENGE_7 = 162,
    KIT_CHALLENGE_8 = 163,
    KIT_CHALLENGE_9 = 164,
    KIT_CHALLENGE_10 = 165,
    KIT_CHALLENGE_11 = 166,
    KIT_CHALLENGE_12 = 167,
    KIT_CHALLENGE_13 = 168,
    KIT_CHALLENGE_14 = 169,
    RECORDS_NOT_SAVED = 170,
    RECORDS_DAMAGED = 171,
    STAGE_NOT_READ = 172,
    // The desktop's own help: a hint line, then the controls line by line.
    DESKTOP_HINT = 173,
    DESKTOP_CONTROLS = 174,
    DESKTOP_POINTER = 175,
    DESKTOP_TURN_MOUSE = 176,
    DESKTOP_TURN_KEYS = 177,
    DESKTOP_JUMP = 178,
    DESKTOP_JUMP_TAP = 179,
    DESKTOP_END_LOOK = 180,
    DESKTOP_HELP = 181,
    DESKTOP_FULL_SCREEN = 182,
    DESKTOP_SCREENSHOT = 183,
    DESKTOP_QUIT = 184,
    DESKTOP_VR = 185,
    DESKTOP_LANG = 186,
    DESKTOP_SIZE = 187,
    DESKTOP_OPTIONS = 188,
    DESKTOP_CLOSE = 189,
  };

  static constexpr int KIND_COUNT = 190;

  // A request for a key that has no text: NOT_SELECTED or a number outside
  // 0 to KIND_COUNT - 1. The message names the key and the language.
  class KeyNotFound : public std::out_of_range {
   public:
    using std::out_of_range::out_of_range;
  };

  // The text of `request` in the selected language. Throws KeyNotFound for a
  // key without text; the caller's label is then left as it was.
  static std::string GetText(kind request);
  static std::string GetText(kind request, GameDefine::LANG lang);

  // As GetText, but no value instead of the error.
  static std::optional<std::string> FindText(kind request, GameDefine::LANG lang);

  // False for NOT_SELECTED and for numbers outside 0 to KIND_COUNT - 1.
  static bool HasText(kind request);

  // The key's name as scenes and tools write it ("GO_AHEAD"); "UNKNOWN" for a
  // number outside 0 to KIND_COUNT - 1.
  static const char* KeyName(kind request);
  // The key with exactly this name (case matters), or no value.
  static std::optional<kind> KindFromName(std::string_view name);

  // Extra space between letters that suits the language, in hundredths of the
  // font size: wide for the Chinese and Japanese scripts, narrow for Latin.
  static std::int32_t GetTextSpacingByLanguage();
  static std::int32_t GetTextSpacingByLanguage(GameDefine::LANG lang);

  // Every text of one language as (key name, text), in key order; NOT_SELECTED
  // has no text and is left out. A language the game does not know gives the
  // English table, as GetText does.
  static std::vector<std::pair<std::string, std::string>> Table(GameDefine::LANG lang);

  // The same table as one JSON object {key name: text}, keys in key order, the
  // texts in UTF-8 as they stand (only what JSON must escape is escaped).
  static std::string TableJson(GameDefine::LANG lang);
};
