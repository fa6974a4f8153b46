#pragma once

#include <optional>

#include "engine/components.h"
#include "engine/text/text_layout.h"
#include "engine/world.h"

namespace engine {

// How a label's text is laid out on the screen: its rectangle in screen
// pixels and its style and fit at the screen's scale. The renderers and the
// headless checks size every label with this one rule.
struct LabelLayout {
  World::ScreenRect rect;
  text::TextStyle style;
  text::TextFit fit;
};

// The style and fit of `label` (with the letter spacing of its object, if
// any) at `scale` screen pixels per layout pixel. Neither the size nor the
// smallest size it may shrink to goes below `readable` screen pixels: a box
// too small for that wraps, grows or, at the last, cuts.
LabelLayout LabelStyle(const Label& label, const LetterSpacing* spacing, float scale,
                       float readable = 0.0f);

// The label of `object` laid out for the world's screen, at least at the
// screen's readable size; none when it has no label or lies under no canvas.
std::optional<LabelLayout> LayOutLabel(const World& world, const Object& object);

}  // namespace engine
