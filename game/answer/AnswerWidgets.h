#pragma once

#include <string>

#include "engine/components.h"
#include "engine/math.h"
#include "game/core/UiBuilder.h"
#include "game/core/VoiceClip.h"
#include "game/text/GameText.h"

namespace engine {
class Object;
class World;
}  // namespace engine

// Small builders for the answer scene's overlay. Positions and sizes are
// pixels of the 1920x1080 layout (1080x1920 on an upright phone), relative to
// the parent's anchor point.
namespace answer_widgets {

inline constexpr float kLayoutWidth = 1920.0f;
inline constexpr float kLayoutHeight = 1080.0f;
// The two columns of guidance and buttons, each as tall as the sideways
// layout. Upright, they stand side by side at the bottom, under the ruin.
inline constexpr glm::vec2 kColumnSize{480.0f, kLayoutHeight};
inline constexpr float kUprightColumnMargin = 30.0f;

// A phone held upright: the overlay is laid out as two columns under the ruin.
bool IsUpright(glm::vec2 screen);
// The overlay's layout size and fit for a screen of `screen` pixels.
void FitCanvas(engine::Canvas& canvas, glm::vec2 screen);
// The part of the screen's height above the columns, where the ruin shows;
// 1 on a sideways screen, where the columns stand at the sides.
float RuinHeightShare(glm::vec2 screen);

// The palette of the answer scene.
inline const glm::vec4 kInk{0.12f, 0.16f, 0.22f, 1.0f};
inline const glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline const glm::vec4 kCream{0.98f, 0.95f, 0.86f, 1.0f};
inline const glm::vec4 kSlate{0.12f, 0.20f, 0.26f, 1.0f};
inline const glm::vec4 kTeal{0.18f, 0.52f, 0.58f, 1.0f};
inline const glm::vec4 kGreen{0.22f, 0.64f, 0.32f, 1.0f};
inline const glm::vec4 kRed{0.82f, 0.26f, 0.22f, 1.0f};
inline const glm::vec4 kGold{1.0f, 0.80f, 0.25f, 1.0f};
inline const glm::vec4 kOrange{0.96f, 0.58f, 0.18f, 1.0f};
inline const glm::vec4 kBlue{0.24f, 0.42f, 0.76f, 1.0f};

// The one button picture, white, tinted by each button's colour.
inline constexpr const char* kButtonPicture = "Pictures/Answer/button";

// The overlay with the scene's tap dispatcher, fitted to the screen.
engine::Object* MakeCanvas(engine::World& world, const std::string& name);
// A column of the overlay, at the left or the right of the screen (sideways)
// or of its bottom (upright).
engine::Object* MakeColumn(engine::World& world, const std::string& name, engine::Object* canvas,
                           bool right);

// The shared overlay builders.
using ui::MakeImage;
using ui::MakeText;
using ui::MakeUi;
using ui::TextStyle;

// A label whose text code writes (numbers, guide texts).
inline engine::Object* MakePlainText(engine::World& world, const std::string& name,
                                     engine::Object* parent, glm::vec2 position, glm::vec2 size,
                                     const TextStyle& style) {
  return ui::MakeLabel(world, name, parent, position, size, "", style);
}

// A picture that sends the by-name message `message` to `target` when tapped.
inline engine::Object* MakeButton(engine::World& world, const std::string& name,
                                  engine::Object* parent, glm::vec2 position, glm::vec2 size,
                                  const std::string& picture, glm::vec4 colour,
                                  engine::Object* target, const std::string& message) {
  return ui::MakeMessageButton(world, name, parent, position, size, picture, colour, target,
                               message);
}

// A button with one caption across it, on the plain button picture.
engine::Object* MakeCaptionedButton(engine::World& world, const std::string& name,
                                    engine::Object* parent, glm::vec2 position, glm::vec2 size,
                                    glm::vec4 colour, engine::Object* target,
                                    const std::string& message, GameText::kind caption,
                                    const TextStyle& style);

}  // namespace answer_widgets
