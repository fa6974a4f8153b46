// The hint cards of the room's guidance: the back, and the three faces with
// the passage of each land tile kind, as the printed cards show them.
#include "cards.h"
#include "catalogue.h"

namespace tuvrel::pictures {
namespace {

// The card fills the picture but for room for its shadow; the scene shows it
// 1.4 times as high as wide.
constexpr CardBox kCard{6, 4, 288, 403.2};

void AddFace(Catalogue& pictures, const char* name, Passage passage) {
  pictures.push_back({std::string("Pictures/Room/") + name, 300, 420,
                      [passage](cairo_t* cr) { DrawHintFace(cr, kCard, passage); }});
}

}  // namespace

void AddHintCardPictures(Catalogue& pictures) {
  pictures.push_back({"Pictures/Room/card_back", 300, 420,
                      [](cairo_t* cr) { DrawCardBack(cr, kCard, CardKind::kHint); }});
  AddFace(pictures, "card_straight", Passage::kStraight);
  AddFace(pictures, "card_curve", Passage::kCurve);
  AddFace(pictures, "card_dead_end", Passage::kDeadEnd);
}

}  // namespace tuvrel::pictures
