/*
 * Turns a label into the text style and fit it has on the screen. LayOutLabel takes the rectangle
 * and scale from the world, then hands the vertical scale, its sign dropped, and the canvas's
 * readable size to LabelStyle, which scales the sizes first and applies the readable floor
 * afterwards.
 */
#include "engine/label_layout.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

text::Align ToAlign(TextAlign align) {
  switch (align) {
    case TextAlign::Left:
      return text::Align::Left;
    case TextAlign::Right:
      return text::Align::Right;
    default:
      return text::Align::Center;
  }
}

}  // namespace

LabelLayout LabelStyle(const Label& label, const LetterSpacing* spacing, float scale,
                       float readable) {
  LabelLayout layout;
  layout.style.font_size = label.font_size * scale;
  layout.style.spacing = spacing ? spacing->spacing : 0.0f;
  layout.style.align = ToAlign(label.align);
  layout.fit = label.fit;
  layout.fit.min_font_size *= scale;
  layout.fit.max_height *= scale;
  // A label scaled to nothing (one that grows in) stays so.
  if (readable > 0.0f && layout.style.font_size > 0.0f) {
    const float smallest = text::MinFontSize(layout.style, layout.fit);
    // The size is raised first, so the clamp below has a lower bound no greater than its upper
    // one. A font of 20 at scale 0.5 is 10; with readable 12 both sizes become 12.
    layout.style.font_size = std::max(layout.style.font_size, readable);
    layout.fit.min_font_size = std::clamp(smallest, readable, layout.style.font_size);
  }
  return layout;
}

std::optional<LabelLayout> LayOutLabel(const World& world, const Object& object) {
  const Label* label = object.Get<Label>();
  if (label == nullptr) return std::nullopt;
  glm::vec2 scale(1.0f);
  auto rect = world.UiScreenRect(object, &scale);
  if (!rect) return std::nullopt;
  const Canvas* canvas = world.layout().CanvasOf(object);
  LabelLayout layout = LabelStyle(*label, object.Get<LetterSpacing>(), std::abs(scale.y),
                                  world.layout().ReadableFontSizeFor(*canvas));
  layout.rect = *rect;
  return layout;
}

}  // namespace engine
