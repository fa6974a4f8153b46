#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kit_needs.h"
#include "paper.h"

namespace tuvrel::kit {

enum class Piece {
  kWaterTile,
  kStraightTile,
  kCurveTile,
  kDeadEndTile,
  kCreature,
  kGoalMarker,
  kViewMarker,
  kHintStraight,
  kHintCurve,
  kHintDeadEnd,
  kChallengeCard,
};
inline constexpr int kPieceKinds = 11;

bool IsCard(Piece piece);

// One piece on a page: its box in millimetres from the paper's top left
// corner (a hexagon's box is the one around it). `number` is the creature's
// or the view point's number, or the challenge card's order, from 1.
struct Cell {
  Piece piece = Piece::kWaterTile;
  int number = 0;
  double x = 0.0;
  double y = 0.0;
  double w = 0.0;
  double h = 0.0;
};

// A line above a group of cells, naming the pieces below it.
struct Heading {
  double x = 0.0;
  double y = 0.0;
  // The pieces of the group on this page and how many of each, in order.
  std::vector<std::pair<Piece, int>> counts;
};

enum class PageKind { kRules, kPieces, kCardFronts, kCardBacks };

struct Page {
  PageKind kind = PageKind::kPieces;
  std::vector<Cell> cells;
  std::vector<Heading> headings;
};

struct KitLayout {
  Paper paper;
  std::vector<Page> pages;
};

// Sizes of the pieces, in millimetres.
namespace size {
inline constexpr double kTileRadius = 27.0;  // corner to centre
inline constexpr double kTileGap = 3.0;
inline constexpr double kCreatureWidth = 20.0;
inline constexpr double kCreatureFoot = 8.0;
inline constexpr double kCreaturePanel = 25.0;
inline constexpr double kCreatureHeight = 2 * (kCreatureFoot + kCreaturePanel);
inline constexpr double kMarker = 22.0;
inline constexpr double kCardWidth = 56.0;
inline constexpr double kCardHeight = 77.0;
inline constexpr double kGap = 4.0;
// Bands at the top and bottom of every page, inside the margins.
inline constexpr double kHeader = 7.0;
inline constexpr double kFooter = 6.0;
inline constexpr double kHeadingHeight = 6.0;
}  // namespace size

// Places every piece of the kit: page 1 is the rules sheet, then the pages of
// tiles, creatures and markers, then each page of card fronts followed by its
// backs, mirrored so that they meet their fronts when printed double-sided.
// Fails with a message when the paper is too small for a piece.
struct LayoutResult {
  std::optional<KitLayout> layout;
  std::string error;
};
LayoutResult LayOutKit(const PieceCounts& counts, int challenge_cards, const Paper& paper);

// How many cells of each piece the layout holds, card backs not counted.
std::vector<int> CountPieces(const KitLayout& layout);

}  // namespace tuvrel::kit
