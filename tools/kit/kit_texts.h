#pragma once

#include <string>
#include <vector>

#include "game/text/GameText.h"
#include "layout.h"

namespace tuvrel::kit {

// The text of `key` in the selected language (Condition::selected_lang).
std::string Text(GameText::kind key);

// The orders of the challenge cards, one card each, in card order.
const std::vector<GameText::kind>& ChallengeOrders();

// The small print that names a piece.
GameText::kind PieceName(Piece piece);
// The name of a relief colour, 0 BLACK to 5 YELLOW.
GameText::kind ReliefName(int colour);

// What goes between the items of a list of names: "、" in Japanese and
// Chinese, ", " otherwise.
std::string ListSeparator();

// Every text the kit prints.
const std::vector<GameText::kind>& KitTextKeys();

}  // namespace tuvrel::kit
