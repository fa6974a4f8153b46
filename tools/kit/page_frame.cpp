/*
 * Puts the fixed texts around a page's pieces: an instruction at the top margin chosen by the
 * page's kind, the group headings, and a footer. The layout has already placed the headings, so
 * Draw takes their positions as they are and works out only the header and footer lines from the
 * paper's margins.
 */
#include "page_frame.h"

#include "kit_texts.h"
#include "palette.h"

namespace tuvrel::kit {
namespace {

using K = GameText::kind;

std::string HeaderText(PageKind kind) {
  switch (kind) {
    case PageKind::kPieces:
      return Text(K::KIT_CUT_FOLD);
    case PageKind::kCardFronts:
      return Text(K::KIT_DOUBLE_SIDED);
    case PageKind::kCardBacks:
      return Text(K::KIT_BACK_SIDE);
    case PageKind::kRules:
      break;
  }
  return "";
}

}  // namespace

// Joins the counts with four spaces, so counts of 12 and 4 read "A × 12    B × 4"; no counts give
// an empty line.
std::string HeadingText(const Heading& heading) {
  std::string line;
  for (const auto& [piece, count] : heading.counts) {
    if (!line.empty()) line += "    ";
    line += Text(PieceName(piece)) + " × " + std::to_string(count);
  }
  return line;
}

void PageFrame::Draw(cairo_t* cr, const TextPainter& text, const Page& page,
                     int page_number) const {
  const double left = paper_.margin;
  const double width = paper_.ContentWidth();
  TextStyle header;
  header.size = 2.8;
  header.bold = true;
  const std::string top = HeaderText(page.kind);
  if (!top.empty()) text.Draw(cr, top, left, paper_.margin, width, header);

  TextStyle heading;
  heading.size = 2.6;
  heading.colour = {0.35, 0.35, 0.35};
  for (const Heading& h : page.headings) text.Draw(cr, HeadingText(h), h.x, h.y, width, heading);

  TextStyle footer;
  footer.size = 2.4;
  footer.colour = {0.35, 0.35, 0.35};
  // The top of the footer line: on A4, 297 - 12 - 3 = 282 mm.
  const double y = paper_.height - paper_.margin - 3.0;
  text.Draw(cr, Text(K::TITLE) + " · " + Text(K::KIT_TITLE), left, y, width, footer);
  // Both footer texts share one box, so this one ends at the right margin.
  footer.align = Align::kRight;
  text.Draw(cr, std::to_string(page_number) + " / " + std::to_string(page_count_), left, y, width,
            footer);
}

}  // namespace tuvrel::kit
