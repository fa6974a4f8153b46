/*
 * Looks up the game's texts by key number and language. A request goes through HasText, which
 * bounds the index, then TableFor, which picks the language table, and FindText reads the entry;
 * GetText is the same path with an exception in place of the empty result. The overloads without a
 * language read Condition::selected_lang at the moment of the call. Key names are kept in a
 * separate list, used for messages, for lookup by name and for the exported table.
 */
#include "game/text/GameText.h"

#include "game/core/Condition.h"
#include "game/text/GameTextTables.h"

namespace {

// The position in this list is the key's number, so "GO_AHEAD" must stay at index 8. A new key
// needs its name here, its enumerator, a larger KIND_COUNT and an entry in each language table.
constexpr const char* kKeyNames[GameText::KIND_COUNT] = {
    "TITLE",
    "START_GAME",
    "COPYRIGHT",
    "MENU",
    "OK",
    "LOOK_UP",
    "BACK_TO_MENU",
    "START_ANSWER",
    "GO_AHEAD",
    "SKIP",
    "GO_BLACK",
    "GO_BLUE",
    "GO_GREEN",
    "GO_RED",
    "GO_WHITE",
    "GO_YELLOW",
    "STOP",
    "REPEAT",
    "NEXT_DOZO",
    "SELECT_LEVEL",
    "SELECT_TIME",
    "SELECT_ADDITIONAL",
    "SELECT_CARDS",
    "CONFIRM_TO_START",
    "RESET",
    "PLAY_AGAIN",
    "TUTORIAL_LOOK_AROUND",
    "TUTORIAL_ROOM_FORM",
    "TUTORIAL_DIZURADU",
    "TUTORIAL_TUNNEL",
    "TUTORIAL_JUMP",
    "TUTORIAL_EXIT",
    "TUTORIAL_WATER",
    "TUTORIAL_RELIEF",
    "TUTORIAL_RELIEF_KIND",
    "TUTORIAL_RELIEF_RULE",
    "TUTORIAL_ROAD",
    "TUTORIAL_JUMP_RETURN",
    "CREDIT_VERNO_ROLE",
    "CREDIT_VERNO_NAME",
    "CREDIT_BELKU_ROLE",
    "CREDIT_BELKU_NAME",
    "CREDIT_DRESSA_ROLE",
    "CREDIT_DRESSA_NAME",
    "CREDIT_GORVIN_ROLE",
    "CREDIT_GORVIN_NAME",
    "CREDIT_LUTESK_ROLE",
    "CREDIT_LUTESK_NAME",
    "CREDIT_NEBRIL_ROLE",
    "CREDIT_NEBRIL_NAME",
    "CREDIT_QUILDE_ROLE",
    "CREDIT_QUILDE_NAME",
    "CREDIT_WESNOR_ROLE",
    "CREDIT_WESNOR_NAME",
    "CREDIT_YARBEL_ROLE",
    "CREDIT_YARBEL_NAME",
    "CREDIT_ZINKET_ROLE",
    "CREDIT_ZINKET_NAME",
    "CREDIT",
    "URL_GAME_PLAY",
    "URL_VISORO",
    "GENERATEING_SATAGE",
    "USE_CHALLENGE",
    "USE_HINT",
    "VISORO",
    "BTN_GAME_CLEAR",
    "BTN_GAME_NOT_CLEAR",
    "EXIT_CONFIRMATION",
    "LOOK_UP_ADDTIONAL",
    "TUTORIAL",
    "START",
    "OPEN",
    "COLLECTED_DOZO",
    "MENU_SELECT_LEVEL",
    "MENU_SELECT_TIME",
    "MENU_SELECT_ADDTIONAL",
    "MENU_SELECT_CARDS",
    "MENU_SELECT_CARD_HINT",
    "MENU_SELECT_CARD_CHALLENGE",
    "ANSWER_TITLE",
    "ANSWER_DESCRIPTION",
    "ANSWER_DOZO_START",
    "ANSWER_DOZO_MOVE",
    "ANSWER_DOZO_JUMP",
    "ANSWER_START",
    "ANSWER_REMOVE_PHONE",
    "SECOND",
    "EASY",
    "NORMAL",
    "HARD",
    "ETERNAL",
    "NOT_USED",
    "YES",
    "NO",
    "USE",
    "HINT_CARD",
    "CHALLENGE_CARD",
    "COUNT_OF_VIEW",
    "DOZO_GUIDE",
    "DOZO_ID",
    "START_TUTORIAL",
    "ADDITIONAL_LEAST",
    "LOG",
    "LOG_DISCRIPTION",
    "NUN_PLAYED_STAGE",
    "NUN_RESCUED_DOZO",
    "GOGGLE",
    "HAND_HELD",
    "HANDICAP",
    "MENU_SELECT_JUMP",
    "MENU_SELECT_JUMP_DISCRIPTION",
    "TITLE_GAME_CLEAR",
    "NOT_SELECTED",
    "PRIVACY",
    "KIT_TITLE",
    "KIT_WATER_TILE",
    "KIT_STRAIGHT",
    "KIT_CURVE",
    "KIT_DEAD_END",
    "KIT_DIZURADU",
    "KIT_GOAL_MARKER",
    "KIT_VIEW_POINT",
    "KIT_BLACK",
    "KIT_BLUE",
    "KIT_GREEN",
    "KIT_RED",
    "KIT_WHITE",
    "KIT_YELLOW",
    "KIT_CUT_FOLD",
    "KIT_BACK_SIDE",
    "KIT_DOUBLE_SIDED",
    "KIT_RULES_TITLE",
    "KIT_RULES_PAGES",
    "KIT_RULES_MAKE",
    "KIT_RULES_MAKE_PRINT",
    "KIT_RULES_MAKE_CARDS",
    "KIT_RULES_MAKE_CUT",
    "KIT_RULES_SETUP",
    "KIT_RULES_SETUP_MENU",
    "KIT_RULES_SETUP_HINT",
    "KIT_RULES_SETUP_CHALLENGE",
    "KIT_RULES_SETUP_PIECES",
    "KIT_RULES_FLOW",
    "KIT_RULES_FLOW_LOOK",
    "KIT_RULES_FLOW_DIVE",
    "KIT_RULES_FLOW_BUILD",
    "KIT_RULES_FLOW_TURN",
    "KIT_RULES_ANSWER",
    "KIT_RULES_ANSWER_PLACE",
    "KIT_RULES_ANSWER_AHEAD",
    "KIT_RULES_ANSWER_WALL",
    "KIT_RULES_ANSWER_PASS",
    "KIT_RULES_ANSWER_STOP",
    "KIT_RULES_ANSWER_END",
    "KIT_RULES_RELIEFS",
    "KIT_RULES_RELIEFS_ORDER",
    "KIT_CHALLENGE_1",
    "KIT_CHALLENGE_2",
    "KIT_CHALLENGE_3",
    "KIT_CHALLENGE_4",
    "KIT_CHALLENGE_5",
    "KIT_CHALLENGE_6",
    "KIT_CHALLENGE_7",
    "KIT_CHALLENGE_8",
    "KIT_CHALLENGE_9",
    "KIT_CHALLENGE_10",
    "KIT_CHALLENGE_11",
    "KIT_CHALLENGE_12",
    "KIT_CHALLENGE_13",
    "KIT_CHALLENGE_14",
    "RECORDS_NOT_SAVED",
    "RECORDS_DAMAGED",
    "STAGE_NOT_READ",
    "DESKTOP_HINT",
    "DESKTOP_CONTROLS",
    "DESKTOP_POINTER",
    "DESKTOP_TURN_MOUSE",
    "DESKTOP_TURN_KEYS",
    "DESKTOP_JUMP",
    "DESKTOP_JUMP_TAP",
    "DESKTOP_END_LOOK",
    "DESKTOP_HELP",
    "DESKTOP_FULL_SCREEN",
    "DESKTOP_SCREENSHOT",
    "DESKTOP_QUIT",
    "DESKTOP_VR",
    "DESKTOP_LANG",
    "DESKTOP_SIZE",
    "DESKTOP_OPTIONS",
    "DESKTOP_CLOSE",
};

// A list shorter than KIND_COUNT still compiles as an array, with null pointers at its end; this
// turns that into a compile error. Two names in swapped places pass the check, so the order has to
// be kept by hand.
constexpr bool AllKeysNamed() {
  for (const char* name : kKeyNames) {
    if (name == nullptr) return false;
  }
  return true;
}
static_assert(AllKeysNamed());

// The enumeration has a fixed underlying type, so a stored number can be cast to a kind that no
// enumerator names. Each use as an array index depends on this check first.
bool InRange(GameText::kind request) {
  const int number = static_cast<int>(request);
  return number >= 0 && number < GameText::KIND_COUNT;
}

// NOT_DECIDE and any value the enumeration does not name read English.
const game_text::TextTable& TableFor(GameDefine::LANG lang) {
  // There is no default case, so a compiler that warns about unhandled enumerators can point out a
  // newly added language. Values outside the enumeration drop past the switch to English.
  switch (lang) {
    case GameDefine::LANG::JA:
      return game_text::kJapanese;
    case GameDefine::LANG::EN:
      return game_text::kEnglish;
    case GameDefine::LANG::NL:
      return game_text::kDutch;
    case GameDefine::LANG::ZH_CN:
      return game_text::kSimplifiedChinese;
    case GameDefine::LANG::ZH_TW:
      return game_text::kTraditionalChinese;
    case GameDefine::LANG::KO:
      return game_text::kKorean;
    case GameDefine::LANG::NOT_DECIDE:
      break;
  }
  return game_text::kEnglish;
}

// Used only in error messages. A language without a code is shown by its number, and the words
// "read as en" match the fallback in TableFor.
std::string LangLabel(GameDefine::LANG lang) {
  const char* code = GameDefine::LangCode(lang);
  if (code[0] != '\0') return code;
  return "number " + std::to_string(static_cast<int>(lang)) + ", read as en";
}

}  // namespace

std::string GameText::GetText(kind request) {
  return GetText(request, Condition::selected_lang);
}

std::string GameText::GetText(kind request, GameDefine::LANG lang) {
  // The string is moved out of the optional, which is not used afterwards.
  if (std::optional<std::string> text = FindText(request, lang)) return *std::move(text);
  const int number = static_cast<int>(request);
  // FindText gives no value for two different reasons, and the messages keep them apart. Number
  // 190 is reported as no key, with the range 0 to 189, while NOT_SELECTED is reported by name as
  // key 112 without text.
  if (!InRange(request)) {
    throw KeyNotFound("GameText: no key number " + std::to_string(number) + " (keys are 0 to " +
                      std::to_string(KIND_COUNT - 1) + "), language " + LangLabel(lang));
  }
  throw KeyNotFound(std::string("GameText: key ") + KeyName(request) + " (" +
                    std::to_string(number) + ") has no text, language " + LangLabel(lang));
}

std::optional<std::string> GameText::FindText(kind request, GameDefine::LANG lang) {
  if (!HasText(request)) return std::nullopt;
  // Direct indexing is correct because IsWellFormed demands that entry i holds key i. HasText has
  // already refused numbers outside the table.
  const char* text = TableFor(lang)[static_cast<int>(request)].text;
  // Constructing a std::string from a null pointer is undefined, so an entry without text must
  // leave here.
  if (text == nullptr) return std::nullopt;
  return std::string(text);
}

bool GameText::HasText(kind request) {
  // NOT_SELECTED is a valid number with a name, yet it stands for no text, so the range check
  // alone is not enough.
  return InRange(request) && request != kind::NOT_SELECTED;
}

const char* GameText::KeyName(kind request) {
  if (!InRange(request)) return "UNKNOWN";
  return kKeyNames[static_cast<int>(request)];
}

// Compares against each name in turn, so the cost grows with the number of keys. "NOT_SELECTED" is
// found like the others even though it has no text, whereas "UNKNOWN", KeyName's answer for a bad
// number, gives no value.
std::optional<GameText::kind> GameText::KindFromName(std::string_view name) {
  for (int i = 0; i < KIND_COUNT; ++i) {
    if (name == kKeyNames[i]) return static_cast<kind>(i);
  }
  return std::nullopt;
}

std::int32_t GameText::GetTextSpacingByLanguage() {
  return GetTextSpacingByLanguage(Condition::selected_lang);
}

std::int32_t GameText::GetTextSpacingByLanguage(GameDefine::LANG lang) {
  // These cases mirror those in TableFor. A language that falls back to the English texts also
  // gets the English spacing of 2, so the two switches should be changed together.
  switch (lang) {
    case GameDefine::LANG::JA:
      return 12;
    case GameDefine::LANG::EN:
      return 2;
    case GameDefine::LANG::NL:
      return 2;
    case GameDefine::LANG::ZH_CN:
      return 18;
    case GameDefine::LANG::ZH_TW:
      return 18;
    case GameDefine::LANG::KO:
      return 8;
    case GameDefine::LANG::NOT_DECIDE:
      break;
  }
  return 2;
}

std::vector<std::pair<std::string, std::string>> GameText::Table(GameDefine::LANG lang) {
  const game_text::TextTable& table = TableFor(lang);
  std::vector<std::pair<std::string, std::string>> rows;
  // One row fewer than there are keys, 189 of 190, because NOT_SELECTED is skipped below.
  rows.reserve(KIND_COUNT - 1);
  for (const game_text::TextEntry& entry : table) {
    if (entry.text == nullptr) continue;
    // The name is found through the entry's own key, and both strings are copied, so the rows do
    // not depend on the static tables.
    rows.emplace_back(kKeyNames[static_cast<int>(entry.key)], entry.text);
  }
  return rows;
}
