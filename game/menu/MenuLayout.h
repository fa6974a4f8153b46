#pragma once

#include "engine/components.h"
#include "engine/math.h"

// Where the menu's parts go on a screen: sideways, a column at the left with
// the title and the links beside the pages; upright, the title and the links
// above the pages. Sizes are layout pixels of the menu's overlay, which is
// 1080 high sideways and 1080 wide upright and as long as the screen's shape
// makes it; texts and buttons are sized for the screen's readable size.
namespace menu_layout {

// The sizes the pages are drawn with where the readable size is smaller.
inline constexpr float kBodyText = 44.0f;
inline constexpr float kTitleText = 56.0f;
// A button is at least this many readable ems high: 7 mm, a fingertip.
inline constexpr float kFingerEms = 7.0f / 3.0f;
// The text's lines, in ems (the glyph atlases' line height).
inline constexpr float kLineEms = 1.2f;
inline constexpr float kMargin = 30.0f;

struct Frame {
  bool upright = false;
  glm::vec2 size{1920.0f, 1080.0f};  // the whole screen
  float em = kBodyText;              // the body text's size
  float finger = 0.0f;               // the least height of a button
  // The side column (sideways) or the top band (upright) with the title and
  // the links, from the screen's top left corner.
  glm::vec2 header_size{0.0f};
  glm::vec2 page_size{0.0f};
  glm::vec2 page_centre{0.0f};  // from the screen's centre, y up
  float page_spacing = 0.0f;    // between the pages' centres
  float dots_y = 0.0f;          // the page dots' centre, from the bottom

  // The height of `lines` lines of text of `ems` times the body size.
  float Lines(float lines, float ems = 1.0f) const { return lines * kLineEms * em * ems; }
};

// The overlay's layout size and fit for a screen of `screen` pixels.
void FitCanvas(engine::Canvas& canvas, glm::vec2 screen);

// The frame for a screen of `screen` pixels whose readable em is
// `readable_px` screen pixels.
Frame FrameFor(glm::vec2 screen, float readable_px);

}  // namespace menu_layout
