#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

class Button;
class Object;

// The rectangle (min, size) of a UI object on the screen, in pixels.
struct ScreenRect {
  glm::vec2 min{0.0f};
  glm::vec2 size{0.0f};
  bool Contains(glm::vec2 p) const {
    return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
  }
};

// Where the overlay's objects stand on the screen: each object is placed
// inside its parent's rectangle up to its canvas. A query changes nothing.
class UiLayout {
 public:
  explicit UiLayout(const std::vector<std::unique_ptr<Object>>& objects) : objects_(objects) {}

  glm::ivec2 screen_size() const { return screen_size_; }
  void set_screen_size(glm::ivec2 size) { screen_size_ = size; }

  // Nothing for an object that is not under a canvas. A negative size is
  // turned into a positive one with its minimum moved. `scale` (if given)
  // gets the screen pixels per layout pixel on the way down to the object.
  std::optional<ScreenRect> RectOf(const Object& object, glm::vec2* scale = nullptr) const;
  // The topmost active, interactable button under a screen point: canvases
  // by their sort order, later objects over earlier ones.
  Button* ButtonAt(glm::vec2 point) const;

 private:
  const std::vector<std::unique_ptr<Object>>& objects_;
  glm::ivec2 screen_size_{1280, 720};
};

}  // namespace engine
