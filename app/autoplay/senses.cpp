/*
 * Answers the tactics' questions about what is on show by reading the engine's world afresh on
 * each call, with nothing remembered between calls. The button questions build on each other:
 * Visible finds the object, ButtonRect asks for an interactable button, and TappableRect adds that
 * a tap at its centre would reach it. Missing objects give an empty result, not an error.
 */
#include "app/autoplay/senses.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace autoplay {

// Uses the id of the first live root object that is not marked persistent; -1 when there is none.
int Senses::SceneInstance() const {
  for (const auto& o : world_.objects())
    if (!o->persistent() && !o->destroyed() && o->Parent() == nullptr) return o->id();
  return -1;
}

bool Senses::ScreenClear() {
  return !world_.fade().busy() && world_.fade().cover() <= 0.0f;
}

engine::Object* Senses::Visible(std::string_view name) const {
  return world_.FindByName(name);
}

std::optional<engine::World::ScreenRect> Senses::ButtonRect(std::string_view name) const {
  engine::Object* o = Visible(name);
  if (o == nullptr) return std::nullopt;
  auto* button = o->Get<engine::Button>();
  if (button == nullptr || !button->interactable) return std::nullopt;
  return world_.UiScreenRect(*o);
}

std::optional<engine::World::ScreenRect> Senses::TappableRect(std::string_view name) const {
  auto rect = ButtonRect(name);
  if (!rect || rect->size.x < 1.0f || rect->size.y < 1.0f) return std::nullopt;
  const glm::vec2 screen(world_.screen_size());
  if (rect->min.x < 0.0f || rect->min.y < 0.0f || rect->min.x + rect->size.x > screen.x ||
      rect->min.y + rect->size.y > screen.y)
    return std::nullopt;
  // Another button lying on top would take the tap, so the one found at the centre has to belong
  // to this very object.
  engine::Button* top = world_.ButtonAt(rect->min + 0.5f * rect->size);
  if (top == nullptr || top->object() != Visible(name)) return std::nullopt;
  return rect;
}

bool Senses::LooksChosen(std::string_view name) const {
  engine::Object* o = Visible(name);
  const auto* image = o ? o->Get<engine::Image>() : nullptr;
  if (image == nullptr) return false;
  return image->colour.r > 0.95f && image->colour.g > 0.95f && image->colour.b > 0.95f;
}

std::string Senses::Text3DOf(std::string_view name) const {
  engine::Object* o = Visible(name);
  const auto* label = o ? o->Get<engine::Text3D>() : nullptr;
  return label ? label->text : "";
}

std::string Senses::LayoutFingerprint(std::string_view template_prefix) const {
  std::vector<std::string> pieces;
  for (const auto& o : world_.objects()) {
    if (o->destroyed() || !o->ActiveInHierarchy()) continue;
    const std::string& path = o->template_path();
    if (path.compare(0, template_prefix.size(), template_prefix) != 0) continue;
    const glm::vec3 p = o->Position();
    char line[160];
    // Rounding to whole units hides small differences in position.
    std::snprintf(line, sizeof(line), "%s@%.0f,%.0f,%.0f", path.c_str(), std::round(p.x),
                  std::round(p.y), std::round(p.z));
    pieces.push_back(line);
  }
  // Sorted, so that the order of the object list does not matter to the hash.
  std::sort(pieces.begin(), pieces.end());
  // FNV-1a over the sorted pieces: short enough for a log line.
  unsigned long long hash = 1469598103934665603ull;
  // The semicolon marks where a piece ends, so moving text from one piece to the next changes what
  // is hashed.
  for (const std::string& piece : pieces)
    for (char c : piece + ";") hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  char text[64];
  std::snprintf(text, sizeof(text), "%zu:%016llx", pieces.size(), hash);
  return text;
}

}  // namespace autoplay
