#include "game/answer/AnswerWidgets.h"

#include "engine/world.h"
#include "game/core/Condition.h"
#include "game/core/GameDefine.h"

namespace answer_widgets {

engine::Object* MakeCanvas(engine::World& world, const std::string& name) {
  engine::Object* canvas = world.CreateObject(name);
  auto* c = canvas->Add<engine::Canvas>();
  c->reference_width = kLayoutWidth;
  c->reference_height = kLayoutHeight;
  canvas->Add<engine::TapDispatcher>();
  return canvas;
}

engine::Object* MakeCaptionedButton(engine::World& world, const std::string& name,
                                    engine::Object* parent, glm::vec2 position, glm::vec2 size,
                                    glm::vec4 colour, engine::Object* target,
                                    const std::string& message, GameText::kind caption,
                                    const TextStyle& style) {
  engine::Object* button =
      MakeButton(world, name, parent, position, size, kButtonPicture, colour, target, message);
  MakeText(world, name + "_Caption", button, glm::vec2(0.0f), size - glm::vec2(20.0f), caption,
           style);
  return button;
}

}  // namespace answer_widgets
