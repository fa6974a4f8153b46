#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "layout.h"
#include "text_painter.h"

namespace tuvrel::kit {

// The one-page rules sheet: the kit's pages, how to make the kit, how to set
// up, how a game runs, the reliefs, and how the answer walkthrough is played
// out on the table. Set in two columns; the font shrinks until it all fits.
class RulesSheet {
 public:
  RulesSheet(const KitLayout& layout, const TextPainter& text);

  // Draws the sheet; returns the font scale it needed (1 = full size), or a
  // negative number when even the smallest font does not fit.
  double Draw(cairo_t* cr) const;

 private:
  enum class Kind {
    kHeading,
    kParagraph,
    kBullet,
    kTerm,
    kPageRow,
    kScaleBar,
    kReliefs,
    kExample,
  };
  struct Block {
    Kind kind;
    std::string text;
    std::string extra;  // a term's explanation, a page row's pages
  };

  // Lays out every block at `scale`; draws only if `draw`. False if the
  // blocks do not fit in the two columns.
  bool Run(cairo_t* cr, double scale, bool draw) const;
  double BlockHeight(cairo_t* cr, const Block& block, double width, double scale) const;
  void DrawBlock(cairo_t* cr, const Block& block, double x, double y, double width,
                 double scale) const;
  void AddPageRows(const KitLayout& layout);
  // A water room and the passage beyond its red wall, with the piece's way.
  void DrawExample(cairo_t* cr, double x, double y, double width, double scale) const;

  const TextPainter& text_;
  Paper paper_;
  std::vector<Block> blocks_;
};

}  // namespace tuvrel::kit
