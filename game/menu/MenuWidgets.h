#pragma once

#include <functional>
#include <string>

#include "engine/components.h"
#include "engine/math.h"
#include "game/core/UiBuilder.h"
#include "game/text/GameText.h"

namespace engine {
class Object;
class World;
}  // namespace engine

// Small builders for the menu and credits overlays. Positions and sizes are
// pixels of the 1920x1080 layout, relative to the parent's anchor point.
namespace menu_widgets {

inline constexpr float kLayoutWidth = 1920.0f;
inline constexpr float kLayoutHeight = 1080.0f;

// The palette of the menu.
inline const glm::vec4 kSeaColour{0.05f, 0.14f, 0.20f, 1.0f};
inline const glm::vec4 kPanelColour{0.10f, 0.27f, 0.34f, 0.92f};
inline const glm::vec4 kTileColour{0.16f, 0.36f, 0.44f, 1.0f};
inline const glm::vec4 kTitleColour{0.98f, 0.90f, 0.62f, 1.0f};
inline const glm::vec4 kBodyColour{0.88f, 0.94f, 0.96f, 1.0f};
inline const glm::vec4 kInkColour{0.10f, 0.20f, 0.26f, 1.0f};
inline const glm::vec4 kIdleGrey{0.8f, 0.8f, 0.8f, 1.0f};
inline const glm::vec4 kGold{1.0f, 0.80f, 0.25f, 1.0f};
inline const glm::vec4 kMint{0.55f, 0.85f, 0.80f, 1.0f};
inline const glm::vec4 kLinkColour{0.18f, 0.42f, 0.50f, 1.0f};

// A full-screen overlay with the scene's tap dispatcher. The layout is fitted
// into the screen: by its height on wide screens, by its width on narrow ones.
engine::Object* MakeCanvas(engine::World& world, const std::string& name);

// The shared overlay builders.
using ui::MakeImage;
using ui::MakeText;
using ui::MakeUi;
using ui::TextStyle;

// A label with a fixed text (numbers, or a text that code fills in later).
inline engine::Object* MakePlainText(engine::World& world, const std::string& name,
                                     engine::Object* parent, glm::vec2 position, glm::vec2 size,
                                     const std::string& text, const TextStyle& style) {
  return ui::MakeLabel(world, name, parent, position, size, text, style);
}

// A picture that can be tapped.
engine::Object* MakeButton(engine::World& world, const std::string& name, engine::Object* parent,
                           glm::vec2 position, glm::vec2 size, const std::string& picture,
                           glm::vec4 colour, std::function<void()> on_click,
                           glm::vec2 anchor = glm::vec2(0.5f));

// Puts a UI object's anchored point at a screen point (pixels, origin at the
// bottom left), whatever its parents and the overlay's scale.
void PlaceAtScreenPoint(engine::Object& object, glm::vec2 screen_point);

}  // namespace menu_widgets
