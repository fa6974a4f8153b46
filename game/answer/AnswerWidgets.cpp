/*
 * Fits the overlay to the screen and builds its canvas, columns and captioned buttons. The upright
 * test picks both the layout size and the columns' place, so the canvas and its columns must be
 * made for the same screen size.
 */
#include "game/answer/AnswerWidgets.h"

#include <algorithm>

#include "engine/world.h"
#include "game/core/Condition.h"
#include "game/core/GameDefine.h"

namespace answer_widgets {

bool IsUpright(glm::vec2 screen) {
  return screen.y > screen.x;
}

void FitCanvas(engine::Canvas& canvas, glm::vec2 screen) {
  const bool upright = IsUpright(screen);
  canvas.reference_width = upright ? kLayoutHeight : kLayoutWidth;
  canvas.reference_height = upright ? kLayoutWidth : kLayoutHeight;
  // The whole layout on the screen: by the width on a screen narrower than
  // the layout's proportions, else by the height.
  canvas.match_width = screen.x * canvas.reference_height < screen.y * canvas.reference_width;
}

float RuinHeightShare(glm::vec2 screen) {
  if (!IsUpright(screen) || screen.y <= 0.0f) return 1.0f;
  engine::Canvas canvas;
  FitCanvas(canvas, screen);
  // Uses the same fit as the real overlay, so the share matches the drawn columns. At 1080x1920
  // the scale is 1, the columns take 1080 pixels and 0.4375 of the height is left.
  const float columns = kColumnSize.y * canvas.ScaleFactor(screen);
  return std::max(0.0f, 1.0f - columns / screen.y);
}

engine::Object* MakeCanvas(engine::World& world, const std::string& name) {
  engine::Object* canvas = world.CreateObject(name);
  FitCanvas(*canvas->Add<engine::Canvas>(), glm::vec2(world.screen_size()));
  canvas->Add<engine::TapDispatcher>();
  return canvas;
}

engine::Object* MakeColumn(engine::World& world, const std::string& name, engine::Object* canvas,
                           bool right) {
  const float side = right ? 1.0f : 0.0f;
  if (!IsUpright(glm::vec2(world.screen_size())))
    return MakeUi(world, name, canvas, {0.0f, 0.0f}, kColumnSize, {side, 0.5f}, {side, 0.5f});
  // The margin points inwards from either edge, hence the changed sign.
  const float x = right ? -kUprightColumnMargin : kUprightColumnMargin;
  return MakeUi(world, name, canvas, {x, 0.0f}, kColumnSize, {side, 0.0f}, {side, 0.0f});
}

engine::Object* MakeCaptionedButton(engine::World& world, const std::string& name,
                                    engine::Object* parent, glm::vec2 position, glm::vec2 size,
                                    glm::vec4 colour, engine::Object* target,
                                    const std::string& message, GameText::kind caption,
                                    const TextStyle& style) {
  engine::Object* button =
      MakeButton(world, name, parent, position, size, kButtonPicture, colour, target, message);
  // A child of the button, so it moves and hides with it.
  MakeText(world, name + "_Caption", button, glm::vec2(0.0f), size - glm::vec2(20.0f), caption,
           style);
  return button;
}

}  // namespace answer_widgets
