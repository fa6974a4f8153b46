/*
 * Builds overlay objects in layers: MakeUi creates the object and its rectangle, MakeImage and
 * MakeLabel add something to show, and MakeMessageButton and MakeText add a tap or a translated
 * text to those. Each returns the new object, so the caller can add more or use it as a parent.
 */
#include "game/core/UiBuilder.h"

#include "engine/world.h"
#include "game/text/TextHolder.h"

namespace ui {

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
                          glm::vec4 colour, glm::vec2 anchor) {
  engine::Object* o = MakeUi(world, name, parent, position, size, anchor);
  auto* image = o->Add<engine::Image>();
  image->picture = picture;
  image->colour = colour;
  return o;
}

engine::Object* MakeLabel(engine::World& world, const std::string& name, engine::Object* parent,
                          glm::vec2 position, glm::vec2 size, const std::string& text,
                          const TextStyle& style) {
  // Takes no anchor, so labels and the texts built on them sit relative to the parent's centre.
  engine::Object* o = MakeUi(world, name, parent, position, size);
  auto* label = o->Add<engine::Label>();
  label->text = text;
  label->font_size = style.font_size;
  label->colour = style.colour;
  label->bold = style.bold;
  label->align = style.align;
  return o;
}

engine::Object* MakeText(engine::World& world, const std::string& name, engine::Object* parent,
                         glm::vec2 position, glm::vec2 size, GameText::kind key,
                         const TextStyle& style) {
  engine::Object* o = MakeLabel(world, name, parent, position, size, "", style);
  // The label starts out empty and only the key is stored here, leaving the wording to TextHolder.
  o->Add<TextHolder>()->request_text = key;
  return o;
}

engine::Object* MakeMessageButton(engine::World& world, const std::string& name,
                                  engine::Object* parent, glm::vec2 position, glm::vec2 size,
                                  const std::string& picture, glm::vec4 colour,
                                  engine::Object* target, const std::string& message) {
  engine::Object* o = MakeImage(world, name, parent, position, size, picture, colour);
  // The message is copied into the handler because the caller's string may be gone by the time of
  // a tap. The target is kept as a bare pointer and must live as long as the button can be tapped;
  // the null test covers only a button made without a target.
  o->Add<engine::Button>()->on_click = [target, message] {
    if (target) target->SendMessage(message);
  };
  return o;
}

}  // namespace ui
