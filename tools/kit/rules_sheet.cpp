/*
 * Lays out and draws the rules page from a list of blocks. The constructor builds the list in
 * reading order, and Draw then tries shrinking scales: Run places the blocks down two columns,
 * first only measuring and then, at the first scale that fits, drawing. BlockHeight and DrawBlock
 * both hold the sizes and widths of each kind of block, so a change to one must be matched in the
 * other or blocks overlap or drift apart. The sheet keeps a reference to the text painter, which
 * must outlive it.
 */
#include "rules_sheet.h"

#include <algorithm>
#include <cmath>

#include "kit_texts.h"
#include "land_tile.h"
#include "marks.h"
#include "palette.h"
#include "relief_symbol.h"
#include "water_tile.h"

namespace tuvrel::kit {
namespace {

using K = GameText::kind;

// Millimetres at full size. The column gap and title height stay fixed, while the body size and
// example radius are multiplied by the scale; kMinScale bounds the search in Draw.
constexpr double kColumnGap = 8.0;
constexpr double kTitleHeight = 16.0;
constexpr double kBodySize = 3.3;
constexpr double kMinScale = 0.6;
constexpr double kExampleRadius = 14.0;

// The name a cell goes by in the list of pages: a card by its kind.
K ListedName(const Cell& cell) {
  if (!IsCard(cell.piece)) return PieceName(cell.piece);
  // Only cards get this far, and a card that is not a challenge card is listed as a hint card.
  return cell.piece == Piece::kChallengeCard ? K::CHALLENGE_CARD : K::HINT_CARD;
}

// The names of what pages first to last hold, in the order they appear.
std::string NamesOnPages(const KitLayout& layout, int first, int last) {
  // A vector keeps the order of first appearance, which a sorted set would lose: cells A, A, B, A
  // list as A, B.
  std::vector<K> names;
  for (int p = first; p <= last; ++p) {
    for (const Cell& cell : layout.pages[p].cells) {
      const K name = ListedName(cell);
      if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
  }
  std::string label;
  for (K name : names) {
    if (!label.empty()) label += ListSeparator();
    label += Text(name);
  }
  return label;
}

bool IsCardPage(const Page& page) {
  return page.kind == PageKind::kCardFronts || page.kind == PageKind::kCardBacks;
}

}  // namespace

// The order of these calls is the order on the sheet. The block texts are looked up here, once,
// while the sheet's titles and the relief names are looked up when drawing.
RulesSheet::RulesSheet(const KitLayout& layout, const TextPainter& text)
    : text_(text), paper_(layout.paper) {
  blocks_.push_back({Kind::kHeading, Text(K::KIT_RULES_PAGES), ""});
  AddPageRows(layout);

  blocks_.push_back({Kind::kHeading, Text(K::KIT_RULES_MAKE), ""});
  blocks_.push_back({Kind::kBullet, Text(K::KIT_RULES_MAKE_PRINT), ""});
  // The label is plain text; the bar's length is a separate 50.0 in DrawBlock, and the two must
  // agree.
  blocks_.push_back({Kind::kScaleBar, "50 mm", ""});
  blocks_.push_back({Kind::kBullet, Text(K::KIT_RULES_MAKE_CARDS), ""});
  blocks_.push_back({Kind::kBullet, Text(K::KIT_RULES_MAKE_CUT), ""});

  blocks_.push_back({Kind::kHeading, Text(K::KIT_RULES_SETUP), ""});
  for (K key : {K::KIT_RULES_SETUP_MENU, K::KIT_RULES_SETUP_HINT, K::KIT_RULES_SETUP_CHALLENGE,
                K::KIT_RULES_SETUP_PIECES}) {
    blocks_.push_back({Kind::kBullet, Text(key), ""});
  }

  blocks_.push_back({Kind::kHeading, Text(K::KIT_RULES_FLOW), ""});
  for (K key : {K::KIT_RULES_FLOW_LOOK, K::KIT_RULES_FLOW_DIVE, K::KIT_RULES_FLOW_BUILD,
                K::KIT_RULES_FLOW_TURN}) {
    blocks_.push_back({Kind::kBullet, Text(key), ""});
  }

  blocks_.push_back({Kind::kHeading, Text(K::KIT_RULES_RELIEFS), ""});
  blocks_.push_back({Kind::kParagraph, Text(K::KIT_RULES_RELIEFS_ORDER), ""});
  blocks_.push_back({Kind::kReliefs, "", ""});

  // The phone's own words, then what the table does.
  blocks_.push_back({Kind::kHeading, Text(K::KIT_RULES_ANSWER), ""});
  blocks_.push_back({Kind::kBullet, Text(K::KIT_RULES_ANSWER_PLACE), ""});
  blocks_.push_back({Kind::kTerm, Text(K::GO_AHEAD), Text(K::KIT_RULES_ANSWER_AHEAD)});
  blocks_.push_back({Kind::kTerm, Text(K::GO_RED), Text(K::KIT_RULES_ANSWER_WALL)});
  blocks_.push_back({Kind::kTerm, Text(K::SKIP), Text(K::KIT_RULES_ANSWER_PASS)});
  blocks_.push_back({Kind::kTerm, Text(K::STOP), Text(K::KIT_RULES_ANSWER_STOP)});
  blocks_.push_back({Kind::kExample, "", ""});
  blocks_.push_back({Kind::kBullet, Text(K::KIT_RULES_ANSWER_END), ""});
}

void RulesSheet::AddPageRows(const KitLayout& layout) {
  // The rules sheet, then each page of pieces, then all card pages, fronts
  // and backs, in one row that says to print them double-sided.
  const int count = static_cast<int>(layout.pages.size());
  // Each round handles pages p to last and then jumps past them, so a run of card pages yields a
  // single row.
  int p = 0;
  while (p < count) {
    const Page& page = layout.pages[p];
    int last = p;
    std::string label;
    if (page.kind == PageKind::kRules) {
      label = Text(K::KIT_RULES_TITLE);
    } else if (IsCardPage(page)) {
      while (last + 1 < count && IsCardPage(layout.pages[last + 1])) ++last;
      label = NamesOnPages(layout, p, last) + " – " + Text(K::KIT_DOUBLE_SIDED);
    } else {
      label = NamesOnPages(layout, p, p);
    }
    // Page indexes start at 0 but are printed from 1: a card run at indexes 5 to 8 becomes "6–9",
    // a lone page at index 0 becomes "1".
    std::string pages = std::to_string(p + 1);
    if (last > p) pages += "–" + std::to_string(last + 1);
    blocks_.push_back({Kind::kPageRow, label, pages});
    p = last + 1;
  }
}

// Returns the whole vertical space a block takes, including the gap around it, since Run adds
// nothing between blocks. Texts are measured with the same style and width that DrawBlock uses,
// because either can change where lines wrap.
double RulesSheet::BlockHeight(cairo_t* cr, const Block& block, double width, double scale) const {
  TextStyle body;
  body.size = kBodySize * scale;
  const double indent = 3.5 * scale;
  switch (block.kind) {
    case Kind::kHeading: {
      TextStyle heading = body;
      heading.size = 3.9 * scale;
      heading.bold = true;
      return 2.5 * scale + text_.Measure(cr, block.text, width, heading) + 0.8 * scale;
    }
    case Kind::kParagraph:
      return text_.Measure(cr, block.text, width, body) + 1.0 * scale;
    case Kind::kBullet:
      return text_.Measure(cr, block.text, width - indent, body) + 1.0 * scale;
    case Kind::kTerm: {
      // Bold letters are wider, so the term must be bold here too for the line count to match the
      // drawing. The length is in bytes, as bold_prefix expects.
      body.bold_prefix = block.text.size();
      const std::string line = block.text + " – " + block.extra;
      return text_.Measure(cr, line, width - indent, body) + 1.0 * scale;
    }
    case Kind::kPageRow:
      // The 12 mm taken off are the page-number column in front of the label.
      return text_.Measure(cr, block.text, width - 12.0 * scale, body) + 0.6 * scale;
    case Kind::kScaleBar:
      return 7.0 * scale;
    case Kind::kReliefs:
      return 15.0 * scale;
    case Kind::kExample:
      return 3.0 * kApothem * kExampleRadius * scale + 3.0 * scale;
  }
  return 0.0;
}

void RulesSheet::DrawBlock(cairo_t* cr, const Block& block, double x, double y, double width,
                           double scale) const {
  TextStyle body;
  body.size = kBodySize * scale;
  const double indent = 3.5 * scale;
  switch (block.kind) {
    case Kind::kHeading: {
      TextStyle heading = body;
      heading.size = 3.9 * scale;
      heading.bold = true;
      heading.colour = ink::kHintBack;
      text_.Draw(cr, block.text, x, y + 2.5 * scale, width, heading);
      break;
    }
    case Kind::kParagraph:
      text_.Draw(cr, block.text, x, y, width, body);
      break;
    case Kind::kBullet:
    case Kind::kTerm: {
      SetColour(cr, ink::kText);
      // The dot sits 0.62 of the font size below the block's top, about 2 mm at full size, beside
      // the first line. Wrapped lines stay at the indent, clear of the dot.
      cairo_arc(cr, x + 1.2 * scale, y + body.size * 0.62, 0.55 * scale, 0, 2 * M_PI);
      cairo_fill(cr);
      if (block.kind == Kind::kBullet) {
        text_.Draw(cr, block.text, x + indent, y, width - indent, body);
      } else {
        body.bold_prefix = block.text.size();
        text_.Draw(cr, block.text + " – " + block.extra, x + indent, y, width - indent, body);
      }
      break;
    }
    case Kind::kPageRow: {
      TextStyle pages = body;
      pages.bold = true;
      // The numbers get 11 mm and the label starts at 12, which leaves a 1 mm gap at full size.
      text_.Draw(cr, block.extra, x, y, 11.0 * scale, pages);
      text_.Draw(cr, block.text, x + 12.0 * scale, y, width - 12.0 * scale, body);
      break;
    }
    case Kind::kScaleBar: {
      // Exactly 50 mm, whatever the font scale.
      const double bar_y = y + 2.0 * scale;
      SetColour(cr, ink::kText);
      cairo_set_line_width(cr, 0.5);
      cairo_move_to(cr, x + indent, bar_y);
      cairo_line_to(cr, x + indent + 50.0, bar_y);
      for (double tick : {0.0, 50.0}) {
        cairo_move_to(cr, x + indent + tick, bar_y - 1.5);
        cairo_line_to(cr, x + indent + tick, bar_y + 1.5);
      }
      cairo_stroke(cr);
      TextStyle label = body;
      label.size = 2.6 * scale;
      // Starts 3 mm after the bar's end. Like the bar, this offset is not scaled, so the label
      // keeps its distance when the font shrinks.
      text_.Draw(cr, block.text, x + indent + 53.0, bar_y - label.size * 0.7, 20.0, label);
      break;
    }
    case Kind::kReliefs: {
      // Each relief is centred in a sixth of the column: 89 / 6 = 14.8 mm on A4, with a swatch 6.4
      // mm wide at full size.
      const double slot = width / kReliefCount;
      const double half = 3.2 * scale;
      for (int c = 0; c < kReliefCount; ++c) {
        const Point centre{x + slot * (c + 0.5), y + half + 0.5};
        DrawReliefSwatch(cr, c, centre, half);
        // The arrowheads stand on the borders between slots, so the last relief has none after it.
        if (c + 1 < kReliefCount) {
          // The clockwise order reads left to right.
          const double ax = x + slot * (c + 1);
          SetColour(cr, ink::kFold);
          cairo_set_line_width(cr, 0.3);
          cairo_move_to(cr, ax - 1.2, centre.y - 1.0);
          cairo_line_to(cr, ax + 0.2, centre.y);
          cairo_line_to(cr, ax - 1.2, centre.y + 1.0);
          cairo_stroke(cr);
        }
        TextStyle name = body;
        name.size = 2.6 * scale;
        // A long name shrinks to stay 1 mm narrower than its slot instead of running into its
        // neighbour.
        text_.DrawFitted(cr, Text(ReliefName(c)), {centre.x, centre.y + half + 2.8 * scale},
                         slot - 1.0, 4.0 * scale, name, 1.4);
      }
      break;
    }
    case Kind::kExample:
      DrawExample(cr, x, y, width, scale);
      break;
  }
}

// The drawing is three apothems high: the second tile's centre lies two apothems away at 120
// degrees, which is only one apothem lower. At full size that is 36.4 mm plus the 1 mm inset at
// the top, within the 39.4 mm that BlockHeight reserves.
void RulesSheet::DrawExample(cairo_t* cr, double x, double y, double width, double scale) const {
  const double r = kExampleRadius * scale;
  const double apothem = r * kApothem;
  const Point water{x + r + 1.0, y + apothem + 1.0};
  WaterTile(water, r).Draw(cr, text_, false);
  // The straight passage beyond the red wall (side 3) joins sides 0 and 3.
  const Point land = Toward(water, SideAngle(3), 2.0 * apothem);
  cairo_save(cr);
  cairo_translate(cr, land.x, land.y);
  // Turns what faces 0 and 180 degrees to -60 and 120 degrees, the angles of sides 0 and 3. A
  // hexagon turned by 60 degrees covers itself, so the tile still meets its neighbour edge to
  // edge.
  cairo_rotate(cr, -M_PI / 3.0);
  LandTile(Passage::kStraight, {0.0, 0.0}, r).Draw(cr, text_, false, true);
  cairo_restore(cr);

  // The line stops 0.7 of an apothem past the passage's centre, leaving room for the arrowhead
  // before the far side.
  const Point end = Toward(land, SideAngle(3), apothem * 0.7);
  SetColour(cr, ink::kGoal);
  cairo_set_line_width(cr, 0.8 * scale);
  cairo_move_to(cr, water.x, water.y);
  cairo_line_to(cr, end.x, end.y);
  cairo_stroke(cr);
  const double head = 2.2 * scale;
  const Point tip = Toward(end, SideAngle(3), head);
  // The head's base corners lie at right angles to the walk, 0.6 of the head's length to either
  // side of the line's end.
  const Point left = Toward(end, SideAngle(3) - 90.0, head * 0.6);
  const Point right = Toward(end, SideAngle(3) + 90.0, head * 0.6);
  cairo_move_to(cr, tip.x, tip.y);
  cairo_line_to(cr, left.x, left.y);
  cairo_line_to(cr, right.x, right.y);
  cairo_close_path(cr);
  cairo_fill(cr);

  // The piece where the walk goes on.
  cairo_arc(cr, water.x, water.y, 2.4 * scale, 0, 2 * M_PI);
  // Painted after the arrow, so the disc covers the start of the line at the water tile's centre.
  SetColour(cr, CreatureShade(1));
  cairo_fill_preserve(cr);
  SetColour(cr, ink::kPassageEdge);
  cairo_set_line_width(cr, 0.3);
  cairo_stroke(cr);
  TextStyle number;
  number.size = 2.6 * scale;
  number.bold = true;
  text_.DrawFitted(cr, "1", water, 4.0 * scale, 4.0 * scale, number, 1.5);

  const double caption_x = land.x + r + 3.0 * scale;
  TextStyle caption;
  caption.size = kBodySize * scale;
  caption.bold = true;
  const std::string steps = Text(K::GO_RED) + "  →  " + Text(K::SKIP);
  // What is left of the column beside the tiles: at full size on A4 the caption starts 53 mm in
  // and gets 36 mm.
  const double caption_width = x + width - caption_x;
  const double h = text_.Measure(cr, steps, caption_width, caption);
  // One apothem below the water tile's centre is the height of the passage's centre, and the
  // caption is centred on it.
  text_.Draw(cr, steps, caption_x, water.y + apothem - h / 2.0, caption_width, caption);
}

// Measuring and drawing share this one walk through the blocks, so a scale that passed the
// measuring run puts the blocks in the same places when drawn.
bool RulesSheet::Run(cairo_t* cr, double scale, bool draw) const {
  const double left = paper_.margin;
  const double width = paper_.ContentWidth();
  // On A4, (186 - 8) / 2 = 89 mm, which puts the second column's left edge at 12 + 89 + 8 = 109
  // mm.
  const double column = (width - kColumnGap) / 2.0;
  const double top = paper_.margin + kTitleHeight;
  const double bottom = paper_.height - paper_.margin - size::kFooter;

  if (draw) {
    TextStyle title;
    title.size = 6.5;
    title.bold = true;
    text_.Draw(cr, Text(K::TITLE) + " · " + Text(K::KIT_TITLE), left, paper_.margin, width, title);
    TextStyle subtitle;
    subtitle.size = 4.2;
    text_.Draw(cr, Text(K::KIT_RULES_TITLE), left, paper_.margin + 8.5, width, subtitle);
  }

  int col = 0;
  double y = top;
  for (size_t i = 0; i < blocks_.size(); ++i) {
    const Block& block = blocks_[i];
    double need = BlockHeight(cr, block, column, scale);
    // A heading stays with the block after it.
    if (block.kind == Kind::kHeading && i + 1 < blocks_.size()) {
      // Only the space check counts the next block; y moves on by the heading's own height, and
      // the next block is checked again on its turn.
      need += BlockHeight(cr, blocks_[i + 1], column, scale);
    }
    if (y + need > bottom) {
      // There is no third column, so running out of the second one means this scale is too large.
      if (col == 1) return false;
      col = 1;
      y = top;
    }
    const double x = left + col * (column + kColumnGap);
    if (draw) DrawBlock(cr, block, x, y, column, scale);
    y += BlockHeight(cr, block, column, scale);
  }
  return true;
}

double RulesSheet::Draw(cairo_t* cr) const {
  for (double scale = 1.0; scale >= kMinScale; scale *= 0.95) {
    // The measuring run leaves the page untouched, so failed scales draw nothing. Steps of 5
    // percent give 1, 0.95, 0.9025 and so on; the tenth and last try is about 0.63, as the next
    // would be below kMinScale.
    if (Run(cr, scale, false)) {
      Run(cr, scale, true);
      return scale;
    }
  }
  return -1.0;
}

}  // namespace tuvrel::kit
