#include "game/answer/AnswerWidgets.h"

#include "engine/world.h"
#include "game/core/Condition.h"
#include "game/core/GameDefine.h"
#include "game/text/TextHolder.h"

namespace answer_widgets {

engine::Object* MakeCanvas(engine::World& world, const std::string& name) {
  engine::Object* canvas = world.CreateObject(name);
  auto* c = canvas->Add<engine::Canvas>();
  c->reference_width = kLayoutWidth;
  c->reference_height = kLayoutHeight;
  canvas->Add<engine::TapDispatcher>();
  return canvas;
}

engine::Object* MakeUi(engine::World& world, const std::string& name, engine::Object* parent,
                       glm::vec2 position, glm::vec2 size, glm::vec2 anchor, glm::vec2 pivot) {
  engine::Object* o = world.CreateObject(name, parent);
  auto* rect = o->Add<engine::UiRect>();
  rect->anchor = anchor;
  rect->pivot = pivot;
  rect->size = size;
  rect->SetAnchoredPosition(position);
  return o;
}

engine::Object* MakeImage(engine::World& world, const std::string& name, engine::Object* parent,
                          glm::vec2 position, glm::vec2 size, const std::string& picture,
                          glm::vec4 colour) {
  engine::Object* o = MakeUi(world, name, parent, position, size);
  auto* image = o->Add<engine::Image>();
  image->picture = picture;
  image->colour = colour;
  return o;
}

engine::Object* MakePlainText(engine::World& world, const std::string& name, engine::Object* parent,
                              glm::vec2 position, glm::vec2 size, const TextStyle& style) {
  engine::Object* o = MakeUi(world, name, parent, position, size);
  auto* label = o->Add<engine::Label>();
  label->font_size = style.font_size;
  label->colour = style.colour;
  label->bold = style.bold;
  label->align = style.align;
  return o;
}

engine::Object* MakeText(engine::World& world, const std::string& name, engine::Object* parent,
                         glm::vec2 position, glm::vec2 size, GameText::kind key,
                         const TextStyle& style) {
  engine::Object* o = MakePlainText(world, name, parent, position, size, style);
  o->Add<TextHolder>()->request_text = key;
  return o;
}

engine::Object* MakeButton(engine::World& world, const std::string& name, engine::Object* parent,
                           glm::vec2 position, glm::vec2 size, const std::string& picture,
                           glm::vec4 colour, engine::Object* target, const std::string& message) {
  engine::Object* o = MakeImage(world, name, parent, position, size, picture, colour);
  o->Add<engine::Button>()->on_click = [target, message] {
    if (target) target->SendMessage(message);
  };
  return o;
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
