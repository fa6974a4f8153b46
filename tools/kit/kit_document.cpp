/*
 * Turns a finished layout into a PDF through cairo. RenderKit opens the surface, sets millimetres
 * as the drawing unit and walks the pages in order: the page frame first, then the rules sheet
 * where the page calls for it, then the cells. DrawCell builds a short-lived drawing object for
 * each cell. One TextPainter and one PageFrame serve the whole document, and failures come back as
 * text in the result.
 */
#include "kit_document.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include "card_back.h"
#include "challenge_card.h"
#include "creature_piece.h"
#include "game/core/Condition.h"
#include "hint_card.h"
#include "kit_texts.h"
#include "land_tile.h"
#include "marker_token.h"
#include "page_frame.h"
#include "rules_sheet.h"
#include "text_painter.h"
#include "water_tile.h"

namespace tuvrel::kit {
namespace {

// `back` matters to cards alone: a page of backs holds the same piece kinds as its fronts, so the
// piece cannot tell the two sides apart.
void DrawCell(cairo_t* cr, const TextPainter& text, const Cell& cell, bool back) {
  const Point centre{cell.x + cell.w / 2.0, cell.y + cell.h / 2.0};
  switch (cell.piece) {
    case Piece::kWaterTile:
      WaterTile(centre, cell.w / 2.0).Draw(cr, text);
      break;
    case Piece::kStraightTile:
    case Piece::kCurveTile:
    case Piece::kDeadEndTile:
      // Half the cell's width is the hexagon's radius, since its box runs from corner to corner.
      LandTile(PassageOf(cell.piece), centre, cell.w / 2.0).Draw(cr, text, true, true);
      break;
    case Piece::kCreature:
      CreaturePiece(cell).Draw(cr, text);
      break;
    case Piece::kGoalMarker:
    case Piece::kViewMarker:
      MarkerToken(cell).Draw(cr, text);
      break;
    case Piece::kHintStraight:
    case Piece::kHintCurve:
    case Piece::kHintDeadEnd:
      if (back) {
        CardBack(cell).Draw(cr, text);
      } else {
        HintCard(cell).Draw(cr, text);
      }
      break;
    case Piece::kChallengeCard:
      if (back) {
        CardBack(cell).Draw(cr, text);
      } else {
        ChallengeCard(cell).Draw(cr, text);
      }
      break;
  }
}

std::string StatusText(cairo_status_t status) {
  return cairo_status_to_string(status);
}

}  // namespace

RenderResult RenderKit(const KitLayout& layout, const std::string& path) {
  RenderResult result;
  const Paper& paper = layout.paper;
  cairo_surface_t* surface = cairo_pdf_surface_create(path.c_str(), paper.width * kPointsPerMm,
                                                      paper.height * kPointsPerMm);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    result.error = path + ": cannot write: " + StatusText(cairo_surface_status(surface));
    // Cairo hands back an error surface here, not null, and it still has to be destroyed.
    cairo_surface_destroy(surface);
    return result;
  }
  const std::string title = Text(GameText::kind::TITLE) + " · " + Text(GameText::kind::KIT_TITLE);
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, title.c_str());

  const TextPainter text(Condition::selected_lang);
  const PageFrame frame(paper, static_cast<int>(layout.pages.size()));
  cairo_t* cr = cairo_create(surface);
  // From here on user units are millimetres, the unit of the cells.
  cairo_scale(cr, kPointsPerMm, kPointsPerMm);
  for (size_t p = 0; p < layout.pages.size(); ++p) {
    const Page& page = layout.pages[p];
    frame.Draw(cr, text, page, static_cast<int>(p) + 1);
    if (page.kind == PageKind::kRules) {
      result.rules_scale = RulesSheet(layout, text).Draw(cr);
      // A negative scale means that the sheet did not fit. Leaving the loop, not the function,
      // lets the cleanup below run.
      if (result.rules_scale < 0.0) {
        result.error = "the rules sheet does not fit on paper " + paper.name;
        break;
      }
    }
    for (const Cell& cell : page.cells) {
      DrawCell(cr, text, cell, page.kind == PageKind::kCardBacks);
    }
    cairo_show_page(cr);
  }
  cairo_destroy(cr);
  // Finishing writes out what is left of the PDF, so some write errors show only in the status
  // read after it.
  cairo_surface_finish(surface);
  // An error already set is kept, as it names the earlier cause.
  if (result.error.empty() && cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    result.error = path + ": cannot write: " + StatusText(cairo_surface_status(surface));
  }
  cairo_surface_destroy(surface);
  return result;
}

}  // namespace tuvrel::kit
