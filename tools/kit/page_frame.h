#pragma once

#include <cairo.h>

#include <string>

#include "layout.h"
#include "text_painter.h"

namespace tuvrel::kit {

// What every page carries besides its pieces: a line at the top telling what
// to do with the page, the headings over the groups of pieces, and the kit's
// name and the page number at the bottom.
class PageFrame {
 public:
  PageFrame(const Paper& paper, int page_count) : paper_(paper), page_count_(page_count) {}

  void Draw(cairo_t* cr, const TextPainter& text, const Page& page, int page_number) const;

 private:
  Paper paper_;
  int page_count_;
};

// "Water tile × 12   Straight passage × 4"
std::string HeadingText(const Heading& heading);

}  // namespace tuvrel::kit
