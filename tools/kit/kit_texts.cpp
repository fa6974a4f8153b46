/*
 * Links the kit to the game's text table. Drawing code picks a key by piece or relief colour and
 * turns it into words with Text. The key lists are the same in every language; only Text and
 * ListSeparator depend on the selected one.
 */
#include "kit_texts.h"

#include "game/core/Condition.h"

namespace tuvrel::kit {

using K = GameText::kind;

std::string Text(GameText::kind key) {
  return GameText::GetText(key);
}

// Built on the first call and kept, so the reference stays valid.
const std::vector<GameText::kind>& ChallengeOrders() {
  static const std::vector<K> orders = {
      K::KIT_CHALLENGE_1,  K::KIT_CHALLENGE_2,  K::KIT_CHALLENGE_3,  K::KIT_CHALLENGE_4,
      K::KIT_CHALLENGE_5,  K::KIT_CHALLENGE_6,  K::KIT_CHALLENGE_7,  K::KIT_CHALLENGE_8,
      K::KIT_CHALLENGE_9,  K::KIT_CHALLENGE_10, K::KIT_CHALLENGE_11, K::KIT_CHALLENGE_12,
      K::KIT_CHALLENGE_13, K::KIT_CHALLENGE_14,
  };
  return orders;
}

// A hint card shares the name of the tile it stands for. The return after the switch serves only
// values outside the enum.
GameText::kind PieceName(Piece piece) {
  switch (piece) {
    case Piece::kWaterTile:
      return K::KIT_WATER_TILE;
    case Piece::kStraightTile:
    case Piece::kHintStraight:
      return K::KIT_STRAIGHT;
    case Piece::kCurveTile:
    case Piece::kHintCurve:
      return K::KIT_CURVE;
    case Piece::kDeadEndTile:
    case Piece::kHintDeadEnd:
      return K::KIT_DEAD_END;
    case Piece::kCreature:
      return K::KIT_DIZURADU;
    case Piece::kGoalMarker:
      return K::KIT_GOAL_MARKER;
    case Piece::kViewMarker:
      return K::KIT_VIEW_POINT;
    case Piece::kChallengeCard:
      return K::CHALLENGE_CARD;
  }
  return K::KIT_TITLE;
}

GameText::kind ReliefName(int colour) {
  static const K names[] = {K::KIT_BLACK, K::KIT_BLUE,  K::KIT_GREEN,
                            K::KIT_RED,   K::KIT_WHITE, K::KIT_YELLOW};
  // Colours outside 0 to 5 read as white instead of running off the table.
  if (colour < 0 || colour > 5) return K::KIT_WHITE;
  return names[colour];
}

std::string ListSeparator() {
  switch (Condition::selected_lang) {
    case GameDefine::LANG::JA:
    case GameDefine::LANG::ZH_CN:
    case GameDefine::LANG::ZH_TW:
      return "、";
    default:
      return ", ";
  }
}

const std::vector<GameText::kind>& KitTextKeys() {
  static const std::vector<K> keys = [] {
    std::vector<K> all = {
        // Taken from the game's own screens, so that the kit says what the phone says.
        K::TITLE, K::HINT_CARD, K::CHALLENGE_CARD, K::GO_AHEAD, K::GO_RED, K::SKIP, K::STOP,
    };
    // The kit's own texts are one run of keys.
    for (int k = static_cast<int>(K::KIT_TITLE); k <= static_cast<int>(K::KIT_CHALLENGE_14); ++k) {
      // Relies on the keys from KIT_TITLE to KIT_CHALLENGE_14 having consecutive values: a key
      // added between them is picked up by itself, one added outside the run has to be listed
      // above.
      all.push_back(static_cast<K>(k));
    }
    return all;
  }();
  return keys;
}

}  // namespace tuvrel::kit
