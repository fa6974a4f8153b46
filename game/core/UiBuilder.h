#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/components.h"
#include "game/text/GameText.h"

namespace engine {
class Object;
class World;
}  // namespace engine

// The small builders every scene's overlay is made of. Positions and sizes are
// layout pixels, relative to the parent's anchor point.
namespace ui {

struct TextStyle {
  float font_size = 32.0f;
  glm::vec4 colour{1.0f};
  bool bold = false;
  engine::TextAlign align = engine::TextAlign::Center;
};

// An empty placed object: a UiRect of `size` at `position`.
engine::Object* MakeUi(engine::World& world, const std::string& name, engine::Object* parent,
                       glm::vec2 position, glm::vec2 size = glm::vec2(0.0f),
                       glm::vec2 anchor = glm::vec2(0.5f), glm::vec2 pivot = glm::vec2(0.5f));

// A placed picture.
engine::Object* MakeImage(engine::World& world, const std::string& name, engine::Object* parent,
                          glm::vec2 position, glm::vec2 size, const std::string& picture,
                          glm::vec4 colour, glm::vec2 anchor = glm::vec2(0.5f));

// A label with a given text (numbers, or a text that code fills in later).
engine::Object* MakeLabel(engine::World& world, const std::string& name, engine::Object* parent,
                          glm::vec2 position, glm::vec2 size, const std::string& text,
                          const TextStyle& style);

// A label that shows the text of `key` in the selected language.
engine::Object* MakeText(engine::World& world, const std::string& name, engine::Object* parent,
                         glm::vec2 position, glm::vec2 size, GameText::kind key,
                         const TextStyle& style);

// A picture that sends the by-name message `message` to `target` when tapped.
engine::Object* MakeMessageButton(engine::World& world, const std::string& name,
                                  engine::Object* parent, glm::vec2 position, glm::vec2 size,
                                  const std::string& picture, glm::vec4 colour,
                                  engine::Object* target, const std::string& message);

}  // namespace ui
