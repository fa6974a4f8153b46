// The game's icon on a phone's home screen: a creature standing in a
// hexagonal water room, on the dark of the loading page. The corners are
// kept for the launchers that cut the icon into a circle.
#include "catalogue.h"
#include "creature.h"
#include "palette.h"

namespace tuvrel::pictures {
namespace {

void DrawIcon(cairo_t* cr, int size) {
  const double s = size / 512.0;
  cairo_save(cr);
  cairo_scale(cr, s, s);
  SetColour(cr, {0.04, 0.11, 0.15});
  cairo_rectangle(cr, 0, 0, 512, 512);
  cairo_fill(cr);
  const Point centre{256, 262};
  HexPath(cr, centre, 196, 30);
  FillAndOutline(cr, colour::kWater, colour::kWaterDeep, 10);
  HexPath(cr, centre, 150, 30);
  SetColour(cr, colour::kWaterLight, 0.55);
  cairo_fill(cr);
  DrawCreature(cr, {256, 372}, 236);
  cairo_restore(cr);
}

}  // namespace

void AddAppIconPictures(Catalogue& pictures) {
  for (int size : {192, 512})
    pictures.push_back({"Pictures/Icon/icon-" + std::to_string(size), size, size,
                        [size](cairo_t* cr) { DrawIcon(cr, size); }});
}

}  // namespace tuvrel::pictures
