#pragma once

#include <cairo.h>

#include "draw.h"
#include "tiles.h"

namespace tuvrel::pictures {

// The box a card is drawn into, in pixels.
struct CardBox {
  double x = 0.0;
  double y = 0.0;
  double w = 0.0;
  double h = 0.0;
};

enum class CardKind { kHint, kChallenge };

// The cards of the play kit as the screen shows them, without lettering.
// A back: the kind's colour with a honeycomb and a medallion.
void DrawCardBack(cairo_t* cr, const CardBox& box, CardKind kind);
// A hint card's face: the land tile of its passage under a teal band.
void DrawHintFace(cairo_t* cr, const CardBox& box, Passage passage);
// A challenge card's face: a starred badge over lines of an order.
void DrawChallengeFace(cairo_t* cr, const CardBox& box);

}  // namespace tuvrel::pictures
