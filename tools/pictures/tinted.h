#pragma once

#include <cairo.h>

#include "draw.h"

// Pictures that the game tints: drawn in whites and greys, so that the
// image's colour in the scene gives them their hue (white stays that colour,
// grey a darker shade of it). Shadows and outlines stay dark under any tint.
namespace tuvrel::pictures {

// A rounded push button filling a w x h picture, with a raised edge; its
// middle is kept plain for a caption.
void DrawTintedButton(cairo_t* cr, double w, double h, double radius);

// A round push button of `radius` around `centre`.
void DrawTintedDisc(cairo_t* cr, Point centre, double radius);

struct PanelLook {
  double body = 0.88;      // brightness of the face
  double alpha = 1.0;      // opacity of the face
  double rim = 1.0;        // brightness of the rim line
  double rim_width = 4.0;  // pixels
  double pattern = 0.0;    // opacity of the faint honeycomb, 0 for none
  double cell = 40.0;      // honeycomb cell radius in pixels
  double shadow = 0.25;    // opacity of the shadow below, 0 for none
};
// A rounded panel in the box.
void DrawTintedPanel(cairo_t* cr, double x, double y, double w, double h, double radius,
                     const PanelLook& look);

}  // namespace tuvrel::pictures
