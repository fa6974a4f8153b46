// The flying saucer that carries the creatures away, and its beam.
#include <cmath>

#include "catalogue.h"
#include "palette.h"

namespace tuvrel::pictures {
namespace {

void Ellipse(cairo_t* cr, Point centre, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, centre.x, centre.y);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

void DrawHead(cairo_t* cr, Point centre, double r) {
  CirclePath(cr, centre, r);
  FillAndOutline(cr, colour::kCreature, colour::kCreatureLine, 2);
  for (double side : {-1.0, 1.0}) {
    CirclePath(cr, {centre.x + side * r * 0.35, centre.y - r * 0.05}, r * 0.16);
    SetColour(cr, colour::kEye);
    cairo_fill(cr);
  }
}

// Full colour; the scene shades it a cool silver.
void DrawSaucer(cairo_t* cr) {
  // The dome with the three creatures inside.
  const Point dome{160, 70};
  cairo_save(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, dome.x, dome.y, 56, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  cairo_clip_preserve(cr);
  SetColour(cr, {0.70, 0.92, 1.0}, 0.75);
  cairo_fill(cr);
  DrawHead(cr, {128, 50}, 12);
  DrawHead(cr, {160, 43}, 13);
  DrawHead(cr, {192, 50}, 12);
  Ellipse(cr, {138, 34}, 14, 6);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, dome.x, dome.y, 56, M_PI, 2 * M_PI);
  SetColour(cr, colour::kInk);
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);

  // The glow under it.
  Ellipse(cr, {160, 104}, 46, 11);
  SetColour(cr, {1.0, 0.95, 0.6});
  cairo_fill(cr);

  // The disc.
  Ellipse(cr, {160, 84}, 150, 24);
  cairo_pattern_t* metal = cairo_pattern_create_linear(0, 60, 0, 108);
  cairo_pattern_add_color_stop_rgb(metal, 0.0, 1.0, 1.0, 1.0);
  cairo_pattern_add_color_stop_rgb(metal, 0.5, 0.86, 0.89, 0.94);
  cairo_pattern_add_color_stop_rgb(metal, 1.0, 0.60, 0.64, 0.72);
  cairo_set_source(cr, metal);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(metal);
  SetColour(cr, colour::kInk);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  Ellipse(cr, {160, 80}, 118, 10);
  SetColour(cr, Grey(0.55), 0.7);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Lights around the rim.
  const Rgb lights[] = {{1.0, 0.3, 0.25}, {1.0, 0.85, 0.2}, {0.35, 0.9, 0.4}, {0.35, 0.7, 1.0}};
  for (int k = 0; k < 7; ++k) {
    const double a = M_PI * (0.12 + 0.76 * k / 6.0);
    const Point p{160 - 124 * std::cos(a), 89 + 10 * std::sin(a)};
    CirclePath(cr, p, 7.5);
    FillAndOutline(cr, lights[k % 4], colour::kInk, 2);
  }
}

// A cone of light, white so that the scene gives it its colour; it hangs
// from its top edge.
void DrawBeam(cairo_t* cr) {
  cairo_save(cr);
  PolygonPath(cr, {{52, 0}, {98, 0}, {146, 480}, {4, 480}});
  cairo_clip(cr);
  cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, 0, 480);
  cairo_pattern_add_color_stop_rgba(fade, 0.0, 1, 1, 1, 1.0);
  cairo_pattern_add_color_stop_rgba(fade, 1.0, 1, 1, 1, 0.35);
  cairo_set_source(cr, fade);
  cairo_paint(cr);
  cairo_pattern_destroy(fade);
  // Rings of light going down.
  for (int k = 1; k <= 4; ++k) {
    const double y = k * 100.0;
    const double half = 23 + (48.0 / 480.0) * y;
    Ellipse(cr, {75, y}, half, 6 + k);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

}  // namespace

void AddSaucerPictures(Catalogue& pictures) {
  pictures.push_back({"Pictures/Answer/ufo", 320, 120, DrawSaucer});
  pictures.push_back({"Pictures/Answer/ufo_beam", 150, 480, DrawBeam});
}

}  // namespace tuvrel::pictures
