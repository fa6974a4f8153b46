/*
 * Paints buttons, discs and panels in greys by stacking layers from back to front. The button and
 * the disc share one recipe: a soft shadow, a darker copy shifted down as the raised edge, a face
 * with a vertical gradient and outline, and a translucent gloss. The panel has a flat face, an
 * optional honeycomb and a rim. Later layers cover parts of earlier ones, so their order matters.
 */
#include "tinted.h"

#include <algorithm>
#include <cmath>

namespace tuvrel::pictures {
namespace {

// Columns stand 1.5 cells apart and odd ones drop by half a row, so the hexagons interlock. The
// loops run past the box to cover its edges, so the caller must clip. With w 120 and cell 40, the
// columns start at 0, 60, 120 and 180.
void Honeycomb(cairo_t* cr, double x, double y, double w, double h, double cell, double alpha) {
  cairo_set_source_rgba(cr, 1, 1, 1, alpha);
  cairo_set_line_width(cr, std::max(1.0, cell * 0.06));
  for (int col = 0; col * 1.5 * cell < w + 2 * cell; ++col) {
    for (int row = -1; row * 2 * kApothem * cell < h + 2 * cell; ++row) {
      const Point c{x + col * 1.5 * cell,
                    y + row * 2 * kApothem * cell + (col % 2 != 0 ? kApothem * cell : 0.0)};
      HexPath(cr, c, cell * 0.93);
      cairo_stroke(cr);
    }
  }
}

}  // namespace

void DrawTintedButton(cairo_t* cr, double w, double h, double radius) {
  const double lip = std::max(4.0, h * 0.07);
  const double margin = std::max(2.0, h * 0.03);
  const double x = margin;
  const double y = margin;
  const double bw = w - 2 * margin;
  // Gives up half the lip as well as both margins: at h 100 the margin is 3 and the lip 7, so the
  // face is 90.5 high.
  const double bh = h - 2 * margin - lip * 0.5;

  SoftShadow(
      cr, [&] { RoundedRectPath(cr, x, y + lip, bw, bh, radius); }, 0, lip * 0.3, margin, 0.35);
  // The edge below the face, seen from the side.
  RoundedRectPath(cr, x, y + lip, bw, bh, radius);
  SetColour(cr, Grey(0.62));
  cairo_fill(cr);
  // The face, lighter at the top.
  RoundedRectPath(cr, x, y, bw, bh, radius);
  cairo_pattern_t* face = cairo_pattern_create_linear(0, y, 0, y + bh);
  cairo_pattern_add_color_stop_rgb(face, 0.0, 1.0, 1.0, 1.0);
  cairo_pattern_add_color_stop_rgb(face, 1.0, 0.88, 0.88, 0.88);
  cairo_set_source(cr, face);
  cairo_fill_preserve(cr);
  // The context holds its own reference to the pattern, so only ours is dropped here.
  cairo_pattern_destroy(face);
  SetColour(cr, Grey(0.30), 0.9);
  cairo_set_line_width(cr, std::max(1.5, h * 0.02));
  cairo_stroke(cr);
  // A gloss along the top.
  const double inset = std::max(3.0, h * 0.06);
  // The corner radius shrinks with the inset to follow the face's corners, but stays at 1 or more
  // when the inset is larger.
  RoundedRectPath(cr, x + inset, y + inset * 0.7, bw - 2 * inset, bh * 0.36,
                  std::max(1.0, radius - inset));
  cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
  cairo_fill(cr);
}

void DrawTintedDisc(cairo_t* cr, Point centre, double radius) {
  const double lip = radius * 0.08;
  SoftShadow(
      cr,
      [&] {
        CirclePath(cr, {centre.x, centre.y + lip}, radius);
      },
      0, lip * 0.4, radius * 0.05, 0.35);
  CirclePath(cr, {centre.x, centre.y + lip}, radius);
  SetColour(cr, Grey(0.62));
  cairo_fill(cr);
  CirclePath(cr, centre, radius);
  cairo_pattern_t* face = cairo_pattern_create_linear(0, centre.y - radius, 0, centre.y + radius);
  cairo_pattern_add_color_stop_rgb(face, 0.0, 1.0, 1.0, 1.0);
  cairo_pattern_add_color_stop_rgb(face, 1.0, 0.86, 0.86, 0.86);
  cairo_set_source(cr, face);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(face);
  SetColour(cr, Grey(0.30), 0.9);
  cairo_set_line_width(cr, std::max(1.5, radius * 0.035));
  cairo_stroke(cr);
  // A gloss on the upper half.
  cairo_save(cr);
  // Turns a unit circle into a wide ellipse from 0.74 to 0.10 radius above the centre. The path
  // keeps its shape after the restore, since saved state does not include the path.
  cairo_translate(cr, centre.x, centre.y - radius * 0.42);
  cairo_scale(cr, radius * 0.62, radius * 0.32);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
  cairo_fill(cr);
}

void DrawTintedPanel(cairo_t* cr, double x, double y, double w, double h, double radius,
                     const PanelLook& look) {
  if (look.shadow > 0.0)
    SoftShadow(
        cr, [&] { RoundedRectPath(cr, x, y, w, h, radius); }, 0, look.rim_width * 1.5,
        look.rim_width * 2.0, look.shadow);
  RoundedRectPath(cr, x, y, w, h, radius);
  cairo_set_source_rgba(cr, look.body, look.body, look.body, look.alpha);
  cairo_fill(cr);
  if (look.pattern > 0.0) {
    // Confines the clip to the honeycomb, so the rim below is stroked without it.
    cairo_save(cr);
    RoundedRectPath(cr, x, y, w, h, radius);
    cairo_clip(cr);
    Honeycomb(cr, x, y, w, h, look.cell, look.pattern);
    cairo_restore(cr);
  }
  // A stroke straddles its path, so insetting by half puts its outer edge on the box: a rim of 4
  // runs along a path 2 inside and covers 0 to 4. The rim stays opaque whatever look.alpha is.
  const double half = look.rim_width / 2.0;
  RoundedRectPath(cr, x + half, y + half, w - 2 * half, h - 2 * half, radius - half);
  cairo_set_source_rgba(cr, look.rim, look.rim, look.rim, 1.0);
  cairo_set_line_width(cr, look.rim_width);
  cairo_stroke(cr);
}

}  // namespace tuvrel::pictures
