/*
 * Decides where each piece goes, without drawing anything. LayOutKit groups the pieces into
 * sections of one size, and a Flow fills pages with whole rows of them. Tiles, creatures and
 * markers go through one Flow, so a later section can use the space an earlier one left; card
 * fronts have their own, whose pages are then mirrored into backs. Place returns an empty string
 * on success, and LayOutKit passes any other text on as the error.
 */
#include "layout.h"

#include <algorithm>
#include <cmath>

#include "marks.h"

namespace tuvrel::kit {
namespace {

const char* PieceWord(Piece piece) {
  switch (piece) {
    case Piece::kWaterTile:
    case Piece::kStraightTile:
    case Piece::kCurveTile:
    case Piece::kDeadEndTile:
      return "tiles";
    case Piece::kCreature:
      return "creature pieces";
    case Piece::kGoalMarker:
    case Piece::kViewMarker:
      return "markers";
    default:
      return "cards";
  }
}

// A number of 0 marks a piece that carries none.
struct Item {
  Piece piece;
  int number;
};

// A group of pieces of one size, laid out either in a plain grid or, for
// hexagons, in a honeycomb (every other column half a row lower).
struct Section {
  bool honeycomb = false;
  double w = 0.0;
  double h = 0.0;
  double gap = size::kGap;
  bool headed = true;
  std::vector<Item> items;

  // Honeycomb columns interlock, so they stand three quarters of a width apart. The gap is
  // measured across the slanted sides, and only its horizontal part counts here: tiles 54 mm wide
  // give 40.5 + 3 * kApothem.
  double PitchX() const { return honeycomb ? 0.75 * w + gap * kApothem : w + gap; }
  double PitchY() const { return h + gap; }
  int Columns(double width) const {
    if (w > width) return 0;
    // The first column needs only its width, each further one a whole pitch: cards of 56 mm with a
    // gap of 4 in 190 mm give 1 + floor(134 / 60) = 3. The tiny addend keeps rounding from losing
    // a column that fits exactly.
    return 1 + static_cast<int>(std::floor((width - w) / PitchX() + 1e-9));
  }
  double BlockWidth(int columns) const { return (columns - 1) * PitchX() + w; }
  double BlockHeight(int rows, int columns) const {
    // A single column has no lowered neighbour, so the half row is left out.
    const double shift = honeycomb && columns > 1 ? PitchY() / 2.0 : 0.0;
    return (rows - 1) * PitchY() + h + shift;
  }
  // Returns 0 when not even one row fits, which Place takes as a full page.
  int RowsThatFit(double height, int columns) const {
    int rows = 0;
    while (BlockHeight(rows + 1, columns) <= height + 1e-9) ++rows;
    return rows;
  }
  double CellX(int column) const { return column * PitchX(); }
  double CellY(int row, int column) const {
    return row * PitchY() + (honeycomb && column % 2 == 1 ? PitchY() / 2.0 : 0.0);
  }
};

// `cursor` is the height on the page, in millimetres from the top of the paper, where the next
// section may start.
struct FlowPage {
  Page page;
  double cursor = 0.0;
};

// Puts the sections' rows on the first pages with room left, adding pages
// as needed.
class Flow {
 public:
  Flow(const Paper& paper, PageKind kind)
      : paper_(paper),
        kind_(kind),
        top_(paper.margin + size::kHeader),
        bottom_(paper.height - paper.margin - size::kFooter) {}

  // Needs at least one item in the section, since TooSmall reads the first one. On failure the
  // pages already filled stay in the Flow.
  std::string Place(const Section& section) {
    const double width = paper_.ContentWidth();
    const int columns = section.Columns(width);
    if (columns == 0) return TooSmall(section);
    const double heading = section.headed ? size::kHeadingHeight : 0.0;
    size_t next = 0;
    // Each section starts again at the first page, so it can fill room that earlier sections left
    // there.
    for (size_t p = 0; next < section.items.size(); ++p) {
      // Adding a page can move the others in memory, so the reference below is taken only
      // afterwards.
      if (p == pages_.size()) pages_.push_back({Page{kind_, {}, {}}, top_});
      FlowPage& page = pages_[p];
      const double room = bottom_ - page.cursor - heading;
      const int rows = section.RowsThatFit(room, columns);
      if (rows == 0) {
        // An empty page offers the most room there is. Without this test a section that is too
        // tall would add pages forever.
        if (page.page.cells.empty()) return TooSmall(section);
        continue;
      }
      const size_t left = section.items.size() - next;
      const size_t take = std::min(left, static_cast<size_t>(rows) * columns);
      // Rounds up: 7 pieces in 3 columns take (7 + 2) / 3 = 3 rows.
      const int used_rows = static_cast<int>((take + columns - 1) / columns);
      const int used_columns = static_cast<int>(std::min<size_t>(take, columns));
      // Centres the block by the columns really used, so 2 pieces on a page with room for 3
      // columns still stand in the middle.
      const double x0 = paper_.margin + (width - section.BlockWidth(used_columns)) / 2.0;
      const double y0 = page.cursor + heading;
      Heading line{paper_.margin, page.cursor, {}};
      for (size_t k = 0; k < take; ++k) {
        const Item& item = section.items[next + k];
        const int row = static_cast<int>(k) / columns;
        const int column = static_cast<int>(k) % columns;
        page.page.cells.push_back({item.piece, item.number, x0 + section.CellX(column),
                                   y0 + section.CellY(row, column), section.w, section.h});
        // A new count starts whenever the piece changes, so equal pieces must stand together in
        // the section, as Add leaves them.
        if (line.counts.empty() || line.counts.back().first != item.piece) {
          line.counts.push_back({item.piece, 0});
        }
        ++line.counts.back().second;
      }
      if (section.headed) page.page.headings.push_back(line);
      page.cursor = y0 + section.BlockHeight(used_rows, used_columns) + size::kGap;
      next += take;
    }
    return "";
  }

  // Moves the pages out and leaves the Flow with emptied ones, so it comes after the last Place.
  std::vector<Page> TakePages() {
    std::vector<Page> pages;
    for (FlowPage& page : pages_) pages.push_back(std::move(page.page));
    return pages;
  }

 private:
  std::string TooSmall(const Section& section) const {
    return "paper " + paper_.name + " is too small for the " + PieceWord(section.items[0].piece);
  }

  // Held by reference: the paper has to outlive the Flow.
  const Paper& paper_;
  PageKind kind_;
  double top_;
  double bottom_;
  std::vector<FlowPage> pages_;
};

// Numbers run from 1 within one call; a count of 0 adds nothing.
void Add(Section& section, Piece piece, int count, bool numbered) {
  for (int i = 1; i <= count; ++i) section.items.push_back({piece, numbered ? i : 0});
}

}  // namespace

bool IsCard(Piece piece) {
  return piece == Piece::kHintStraight || piece == Piece::kHintCurve ||
         piece == Piece::kHintDeadEnd || piece == Piece::kChallengeCard;
}

LayoutResult LayOutKit(const PieceCounts& counts, int challenge_cards, const Paper& paper) {
  Section tiles;
  tiles.honeycomb = true;
  // The hexagon stands with corners at left and right and flat sides at top and bottom, so it is
  // wider than it is high.
  tiles.w = 2.0 * size::kTileRadius;
  tiles.h = 2.0 * kApothem * size::kTileRadius;
  tiles.gap = size::kTileGap;
  Add(tiles, Piece::kWaterTile, counts.water_tiles, false);
  Add(tiles, Piece::kStraightTile, counts.straight_tiles, false);
  Add(tiles, Piece::kCurveTile, counts.curve_tiles, false);
  Add(tiles, Piece::kDeadEndTile, counts.dead_end_tiles, false);

  Section creatures;
  creatures.w = size::kCreatureWidth;
  creatures.h = size::kCreatureHeight;
  Add(creatures, Piece::kCreature, counts.creatures, true);

  Section markers;
  markers.w = size::kMarker;
  markers.h = size::kMarker;
  // One goal marker goes in whatever the counts are, so this section is never empty.
  Add(markers, Piece::kGoalMarker, 1, false);
  Add(markers, Piece::kViewMarker, counts.view_points, true);

  Section cards;
  cards.w = size::kCardWidth;
  cards.h = size::kCardHeight;
  cards.headed = false;
  // One hint card for each land tile of the same kind; water tiles have none.
  Add(cards, Piece::kHintStraight, counts.straight_tiles, false);
  Add(cards, Piece::kHintCurve, counts.curve_tiles, false);
  Add(cards, Piece::kHintDeadEnd, counts.dead_end_tiles, false);
  Add(cards, Piece::kChallengeCard, challenge_cards, true);

  Flow pieces(paper, PageKind::kPieces);
  for (const Section* section : {&tiles, &creatures, &markers}) {
    if (section->items.empty()) continue;
    std::string error = pieces.Place(*section);
    if (!error.empty()) return {std::nullopt, error};
  }
  Flow fronts(paper, PageKind::kCardFronts);
  if (!cards.items.empty()) {
    std::string error = fronts.Place(cards);
    if (!error.empty()) return {std::nullopt, error};
  }

  KitLayout layout{paper, {}};
  layout.pages.push_back(Page{PageKind::kRules, {}, {}});
  for (Page& page : pieces.TakePages()) layout.pages.push_back(std::move(page));
  for (Page& front : fronts.TakePages()) {
    // Copies the cells before the front page is moved away below.
    Page back{PageKind::kCardBacks, front.cells, {}};
    // Mirrors left and right only: on paper 210 mm wide, a card of 56 mm at x 17 gets its back at
    // 210 - 17 - 56 = 137. The rows keep their height.
    for (Cell& cell : back.cells) cell.x = paper.width - cell.x - cell.w;
    layout.pages.push_back(std::move(front));
    layout.pages.push_back(std::move(back));
  }
  return {layout, ""};
}

std::vector<int> CountPieces(const KitLayout& layout) {
  std::vector<int> counts(kPieceKinds, 0);
  for (const Page& page : layout.pages) {
    // Backs repeat the cells of their fronts and would count each card twice.
    if (page.kind == PageKind::kCardBacks) continue;
    for (const Cell& cell : page.cells) ++counts[static_cast<int>(cell.piece)];
  }
  return counts;
}

}  // namespace tuvrel::kit
