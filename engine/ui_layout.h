#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

class Button;
class Canvas;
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

  // The screen the overlays are laid out for: the window's, or while the
  // scene is drawn for the goggle's viewer, each eye's picture.
  glm::ivec2 screen_size() const { return Current().size; }
  void set_screen_size(glm::ivec2 size) { flat_.size = size; }
  // The part of the screen the overlays are laid out in: the whole screen,
  // or in the viewer the part both eyes see through the lenses.
  ScreenRect overlay_area() const;
  // The overlay area for a screen of `screen` pixels: the one set for this
  // screen's size, the whole of any other.
  ScreenRect OverlayAreaFor(glm::vec2 screen) const;
  // The screen's pixels per millimetre; 0 when not known (a six-inch phone
  // is assumed).
  float pixels_per_mm() const { return Current().pixels_per_mm; }
  void set_pixels_per_mm(float value) { flat_.pixels_per_mm = value; }
  // The smallest em a text is drawn at on this screen, in pixels.
  float readable_font_size() const;

  // Each eye's picture in the goggle's viewer: its size, the part both eyes
  // see and its pixels per millimetre on the phone's screen. Used instead of
  // the window while the viewer is in use; none when the view stays flat.
  struct ViewerScreen {
    glm::ivec2 size{1};
    ScreenRect area;
    float pixels_per_mm = 0.0f;
  };
  void set_viewer_screen(std::optional<ViewerScreen> screen) { viewer_ = screen; }
  // Whether the scene is drawn for the viewer (its render environment says so).
  void set_viewer_in_use(bool in_use) { viewer_in_use_ = in_use; }

  // Nothing for an object that is not under a canvas. A negative size is
  // turned into a positive one with its minimum moved. `scale` (if given)
  // gets the screen pixels per layout pixel on the way down to the object.
  std::optional<ScreenRect> RectOf(const Object& object, glm::vec2* scale = nullptr) const;
  // The canvas `object` lies under (its own, if it has one); none outside one.
  const Canvas* CanvasOf(const Object& object) const;
  // The smallest em of the texts under `canvas`, in pixels: the readable
  // size if it keeps its texts readable, else none (0).
  float ReadableFontSizeFor(const Canvas& canvas) const;
  // The topmost active, interactable button under a screen point: canvases
  // by their sort order, later objects over earlier ones.
  Button* ButtonAt(glm::vec2 point) const;

 private:
  const std::vector<std::unique_ptr<Object>>& objects_;
  struct Screen {
    glm::ivec2 size{1280, 720};
    std::optional<ScreenRect> area;
    float pixels_per_mm = 0.0f;
  };
  Screen Current() const;

  Screen flat_;
  std::optional<ViewerScreen> viewer_;
  bool viewer_in_use_ = false;
};

}  // namespace engine
