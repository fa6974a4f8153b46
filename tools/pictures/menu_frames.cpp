// The menu's frames, buttons and decorations. All but the figure are tinted
// in the scene; the figure is drawn in full colour.
#include <cmath>
#include <string>

#include "catalogue.h"
#include "creature.h"
#include "palette.h"
#include "symbols.h"
#include "tinted.h"

namespace tuvrel::pictures {
namespace {

// A stone plaque with pointed ends and a plain face for the title.
void DrawPlaque(cairo_t* cr, double w, double h, uint32_t seed) {
  // The whole plaque scales from w and h, apart from this fixed margin, which leaves room for the
  // outline and the shadow. At the 540 x 150 used below, cut is 51, so the slanted ends run from
  // (6, 75) to (51, 6) and to (51, 144).
  const double m = 6.0;
  const double cut = h * 0.34;
  // Traces the six corners, moved inward by inset. The tips move by the full inset but the other
  // corners by only 0.6 of it sideways, which keeps the border of nearly even width along the
  // slants: an inset of 10 puts the tip at (16, 75) and the next corner at (57, 16).
  auto outline = [&](double inset) {
    PolygonPath(cr, {{m + inset, h / 2},
                     {cut + inset * 0.6, m + inset},
                     {w - cut - inset * 0.6, m + inset},
                     {w - m - inset, h / 2},
                     {w - cut - inset * 0.6, h - m - inset},
                     {cut + inset * 0.6, h - m - inset}});
  };
  SoftShadow(
      cr, [&] { outline(0.0); }, 0, 4, 4, 0.35);
  outline(0.0);
  FillAndOutline(cr, Grey(0.78), Grey(0.30), 3.0);
  outline(10.0);
  SetColour(cr, Grey(0.98));
  cairo_fill_preserve(cr);
  // The grains are scattered over the whole w x h area, so the clip to the inner face is what
  // keeps them off the border. Cairo can only narrow a clip, so the restore after the loop is
  // needed to lift it before the studs are drawn.
  cairo_save(cr);
  cairo_clip_preserve(cr);
  // Faint grains of the sand stone.
  Sequence grains(seed);
  for (int i = 0; i < 60; ++i) {
    CirclePath(cr, {grains.Range(0, w), grains.Range(0, h)}, grains.Range(1.0, 3.5));
    SetColour(cr, Grey(0.88), 0.6);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  SetColour(cr, Grey(0.62));
  cairo_set_line_width(cr, 2.0);
  cairo_stroke(cr);
  // A hexagonal stud at each end.
  for (double x : {cut * 0.62, w - cut * 0.62}) {
    // The studs sit at mirrored places, x = 31.6 and 508.4 for a width of 540, each a darker
    // hexagon of 18 with a light one of 7.5 in its middle.
    HexPath(cr, {x, h / 2}, h * 0.12);
    FillAndOutline(cr, Grey(0.80), Grey(0.40), 2.0);
    HexPath(cr, {x, h / 2}, h * 0.05);
    SetColour(cr, Grey(0.95));
    cairo_fill(cr);
  }
}

void DrawArrow(cairo_t* cr, double size, bool right) {
  const Point centre{size / 2, size / 2 - size * 0.03};
  DrawTintedDisc(cr, centre, size * 0.42);
  DrawChevron(cr, {centre.x + (right ? 1 : -1) * size * 0.03, centre.y}, size * 0.36, right,
              Grey(0.22), size * 0.1);
}

void DrawStartButton(cairo_t* cr, double w, double h) {
  DrawTintedButton(cr, w, h, h * 0.32);
  // Sparkles at the corners that invite a tap.
  const Point spots[] = {
      {w * 0.07, h * 0.3}, {w * 0.93, h * 0.62}, {w * 0.12, h * 0.72}, {w * 0.88, h * 0.26}};
  // Paired with spots by index, so both arrays and the loop's count of 4 must change together.
  const double sizes[] = {14, 16, 9, 10};
  for (int i = 0; i < 4; ++i) DrawSparkle(cr, spots[i], sizes[i], Grey(0.55), 0.9);
}

// Shared by the page and credit panels, so a change here shows in both. With no shadow to make
// room for, those panels can come within 3 pixels of the picture's edge.
PanelLook PagePanel() {
  PanelLook look;
  look.body = 0.82;
  look.alpha = 0.94;
  look.rim = 1.0;
  look.rim_width = 5.0;
  look.pattern = 0.45;
  look.cell = 46.0;
  look.shadow = 0.0;
  return look;
}

// The fields not set here, such as alpha, pattern and cell, keep the defaults of PanelLook. This
// look has a shadow, unlike the page panels.
PanelLook SummaryTile() {
  PanelLook look;
  look.body = 0.92;
  look.rim = 1.0;
  look.rim_width = 4.0;
  look.shadow = 0.3;
  return look;
}

}  // namespace

// Each entry gives the picture's size once for the catalogue and again inside its drawing
// function. The two must agree, or the drawing is cut off or leaves an empty strip.
void AddMenuFramePictures(Catalogue& pictures) {
  for (const auto& [name, seed] : {std::pair{"logo_en", 11u}, std::pair{"logo_jp", 12u}}) {
    // C++17 does not let a lambda capture a structured binding, so the seed is copied first. It is
    // captured by value because the drawing runs after this loop has ended. The two logos differ
    // only in this seed, and so in their grains.
    const uint32_t s = seed;
    pictures.push_back({std::string("Pictures/Menu/") + name, 540, 150,
                        [s](cairo_t* cr) { DrawPlaque(cr, 540, 150, s); }});
  }
  pictures.push_back({"Pictures/Menu/button_link", 250, 80,
                      [](cairo_t* cr) { DrawTintedButton(cr, 250, 80, 24); }});
  // The panel is inset evenly: 3 + 1234 + 3 = 1240 across and 3 + 754 + 3 = 760 down. Keep that
  // sum when resizing; the summary tile does the same with 4.
  pictures.push_back({"Pictures/Menu/page_panel", 1240, 760,
                      [](cairo_t* cr) { DrawTintedPanel(cr, 3, 3, 1234, 754, 40, PagePanel()); }});
  pictures.push_back({"Pictures/Menu/credit_panel", 1400, 860,
                      [](cairo_t* cr) { DrawTintedPanel(cr, 3, 3, 1394, 854, 44, PagePanel()); }});
  pictures.push_back({"Pictures/Menu/summary_tile", 210, 270,
                      [](cairo_t* cr) { DrawTintedPanel(cr, 4, 4, 202, 258, 26, SummaryTile()); }});
  pictures.push_back({"Pictures/Menu/button_practice", 360, 130,
                      [](cairo_t* cr) { DrawTintedButton(cr, 360, 130, 40); }});
  pictures.push_back(
      {"Pictures/Menu/button_start", 540, 160, [](cairo_t* cr) { DrawStartButton(cr, 540, 160); }});
  pictures.push_back({"Pictures/Menu/button_back", 380, 100,
                      [](cairo_t* cr) { DrawTintedButton(cr, 380, 100, 32); }});
  pictures.push_back(
      {"Pictures/Menu/arrow_left", 150, 150, [](cairo_t* cr) { DrawArrow(cr, 150, false); }});
  pictures.push_back(
      {"Pictures/Menu/arrow_right", 150, 150, [](cairo_t* cr) { DrawArrow(cr, 150, true); }});
  pictures.push_back({"Pictures/Menu/page_dot", 22, 22, [](cairo_t* cr) {
                        // A radius of 9.5 plus half the 1.2 outline reaches 10.1 from the centre,
                        // just inside the 11 available.
                        CirclePath(cr, {11, 11}, 9.5);
                        FillAndOutline(cr, colour::kWhite, Grey(0.7), 1.2);
                      }});
  // Shown at its own size; the scene tints it grey to white.
  pictures.push_back({"Pictures/Menu/pebbet", 72, 96, [](cairo_t* cr) {
                        // The x of 36 is half the width of 72, and the y of 94 lies 2 pixels above
                        // the bottom edge.
                        DrawCreature(cr, {36, 94}, 85);
                      }});
}

}  // namespace tuvrel::pictures
