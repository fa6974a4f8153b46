#include "creature_piece.h"

#include <cmath>
#include <string>

#include "kit_texts.h"
#include "marks.h"
#include "palette.h"

namespace tuvrel::kit {

void CreaturePiece::DrawFigure(cairo_t* cr, const TextPainter& text, bool front) const {
  // Local frame: the panel is w x kCreaturePanel with the fold along y = 0.
  const double w = cell_.w;
  const double h = size::kCreaturePanel;
  const Rgb shade = CreatureShade(cell_.number);
  const Point body{w / 2.0, h * 0.58};
  const double rx = w * 0.38;
  const double ry = h * 0.34;

  // Horns and legs behind the body.
  SetColour(cr, {shade.r * 0.8, shade.g * 0.8, shade.b * 0.8});
  cairo_set_line_width(cr, 1.0);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int side : {-1, 1}) {
    cairo_move_to(cr, body.x + side * rx * 0.45, body.y - ry * 0.8);
    cairo_line_to(cr, body.x + side * rx * 0.75, body.y - ry * 1.35);
    cairo_move_to(cr, body.x + side * rx * 0.5, body.y + ry * 0.8);
    cairo_line_to(cr, body.x + side * rx * 0.55, h - 0.6);
  }
  cairo_stroke(cr);

  cairo_save(cr);
  cairo_translate(cr, body.x, body.y);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  SetColour(cr, shade);
  cairo_fill_preserve(cr);
  SetColour(cr, ink::kPassageEdge);
  cairo_set_line_width(cr, 0.3);
  cairo_stroke(cr);

  if (front) {
    for (int side : {-1, 1}) {
      const Point eye{body.x + side * rx * 0.38, body.y - ry * 0.35};
      cairo_arc(cr, eye.x, eye.y, rx * 0.22, 0, 2 * M_PI);
      SetColour(cr, ink::kPaper);
      cairo_fill(cr);
      cairo_arc(cr, eye.x, eye.y + rx * 0.05, rx * 0.11, 0, 2 * M_PI);
      SetColour(cr, ink::kText);
      cairo_fill(cr);
    }
    cairo_arc(cr, body.x, body.y + ry * 0.05, rx * 0.25, 0.15 * M_PI, 0.85 * M_PI);
    SetColour(cr, ink::kText);
    cairo_set_line_width(cr, 0.35);
    cairo_stroke(cr);
  } else {
    // The back: a row of spots where the face would be.
    SetColour(cr, {shade.r * 0.85, shade.g * 0.85, shade.b * 0.85});
    for (int k = -1; k <= 1; ++k) {
      cairo_arc(cr, body.x + k * rx * 0.4, body.y - ry * 0.4, rx * 0.12, 0, 2 * M_PI);
      cairo_fill(cr);
    }
  }

  // The number on the belly, in a white disc.
  const Point badge{body.x, body.y + ry * 0.45};
  cairo_arc(cr, badge.x, badge.y, rx * 0.42, 0, 2 * M_PI);
  SetColour(cr, ink::kPaper);
  cairo_fill(cr);
  TextStyle number;
  number.size = 4.2;
  number.bold = true;
  text.DrawFitted(cr, std::to_string(cell_.number), badge, rx * 0.9, rx * 0.9, number, 2.0);
}

void CreaturePiece::DrawFoot(cairo_t* cr, const TextPainter& text) const {
  // Local frame: the foot is w x kCreatureFoot, its fold along y = 0.
  TextStyle style;
  style.size = 1.8;
  const std::string label = Text(PieceName(Piece::kCreature)) + " " + std::to_string(cell_.number);
  text.DrawFitted(cr, label, {cell_.w / 2.0, size::kCreatureFoot / 2.0}, cell_.w - 2.0,
                  size::kCreatureFoot - 2.0, style, 1.2);
}

void CreaturePiece::Draw(cairo_t* cr, const TextPainter& text) const {
  const double foot = size::kCreatureFoot;
  const double panel = size::kCreaturePanel;
  const double fold = cell_.y + foot + panel;

  cairo_rectangle(cr, cell_.x, cell_.y + foot, cell_.w, 2 * panel);
  SetColour(cr, {0.96, 0.98, 0.93});
  cairo_fill(cr);

  // Front: upright below the fold.
  cairo_save(cr);
  cairo_translate(cr, cell_.x, fold);
  DrawFigure(cr, text, true);
  cairo_translate(cr, 0, panel);
  DrawFoot(cr, text);
  cairo_restore(cr);

  // Back: upside down above the fold, so that folded it stands the same way.
  cairo_save(cr);
  cairo_translate(cr, cell_.x + cell_.w, fold);
  cairo_rotate(cr, M_PI);
  DrawFigure(cr, text, false);
  cairo_translate(cr, 0, panel);
  DrawFoot(cr, text);
  cairo_restore(cr);

  for (double y : {cell_.y + foot, fold, fold + panel}) {
    FoldLine(cr, {cell_.x, y}, {cell_.x + cell_.w, y});
  }
  cairo_rectangle(cr, cell_.x, cell_.y, cell_.w, cell_.h);
  StrokeCut(cr);
}

}  // namespace tuvrel::kit
