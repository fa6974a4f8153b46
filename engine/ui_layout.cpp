/*
 * Computes where UI objects lie on the screen and which button is under a point. Current picks the
 * window's or the viewer's screen, and the area and font size queries build on that choice. RectOf
 * carries a rectangle and a scale from the canvas down to the object, and ButtonAt tests points
 * against those rectangles. Nothing is cached, so results follow the objects' present state.
 */
#include "engine/ui_layout.h"

#include <algorithm>
#include <utility>

#include "engine/components.h"
#include "engine/readable_text.h"

namespace engine {

// The viewer's screen needs both the in-use flag and a set screen; otherwise the window's applies.
UiLayout::Screen UiLayout::Current() const {
  if (viewer_in_use_ && viewer_)
    return Screen{viewer_->size, viewer_->area, viewer_->pixels_per_mm};
  return flat_;
}

ScreenRect UiLayout::overlay_area() const {
  const Screen screen = Current();
  return screen.area ? *screen.area : ScreenRect{{0.0f, 0.0f}, glm::vec2(screen.size)};
}

ScreenRect UiLayout::OverlayAreaFor(glm::vec2 screen) const {
  if (screen == glm::vec2(screen_size())) return overlay_area();
  return ScreenRect{{0.0f, 0.0f}, screen};
}

float UiLayout::readable_font_size() const {
  const Screen screen = Current();
  return ReadableFontSize(screen.size, screen.pixels_per_mm);
}

const Canvas* UiLayout::CanvasOf(const Object& object) const {
  for (const Object* o = &object; o; o = o->Parent())
    if (const Canvas* canvas = o->Get<Canvas>()) return canvas;
  return nullptr;
}

float UiLayout::ReadableFontSizeFor(const Canvas& canvas) const {
  return canvas.readable_text ? readable_font_size() : 0.0f;
}

std::optional<ScreenRect> UiLayout::RectOf(const Object& object, glm::vec2* scale_out) const {
  // Walk up to the canvas, then place each level inside the one above it.
  std::vector<const Object*> chain;
  const Canvas* canvas = nullptr;
  for (const Object* o = &object; o; o = o->Parent()) {
    // Stops before adding the canvas's own object, so its position and scale play no part. Asking
    // for that object itself returns the whole overlay area.
    if ((canvas = o->Get<Canvas>())) break;
    chain.push_back(o);
  }
  if (!canvas) return std::nullopt;
  ScreenRect rect = overlay_area();
  glm::vec2 scale(canvas->ScaleFactor(rect.size));
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const Object* o = *it;
    const UiRect* ui = o->Get<UiRect>();
    glm::vec2 anchor = ui ? ui->anchor : glm::vec2(0.5f);
    // The offset uses the parent's scale, so the object's own scale must be multiplied in
    // afterwards. On one axis, with a parent at 0 of size 1000, anchor 0.5, position 100, scale 2,
    // size 100 and pivot 0.5, the point is 600, the size 200 and the minimum 500.
    glm::vec2 point = rect.min + anchor * rect.size + glm::vec2(o->LocalPosition()) * scale;
    scale *= glm::vec2(o->LocalScale());
    glm::vec2 size = ui ? ui->size * scale : glm::vec2(0.0f);
    glm::vec2 pivot = ui ? ui->pivot : glm::vec2(0.5f);
    glm::vec2 min = point - pivot * size;
    for (int a = 0; a < 2; ++a)
      if (size[a] < 0.0f) {
        min[a] += size[a];
        size[a] = -size[a];
      }
    rect = {min, size};
  }
  if (scale_out) *scale_out = scale;
  return rect;
}

namespace {

// Overwrites `hit` as it goes, so children win over their parent and later siblings over earlier
// ones. An inactive object hides its whole subtree.
void CollectButtons(const UiLayout& layout, Object& o, glm::vec2 p, Button*& hit) {
  if (!o.ActiveSelf()) return;
  if (auto* b = o.Get<Button>(); b && b->interactable && o.Get<UiRect>())
    if (auto rect = layout.RectOf(o); rect && rect->Contains(p)) hit = b;
  for (Object* c : o.Children()) CollectButtons(layout, *c, p, hit);
}

}  // namespace

Button* UiLayout::ButtonAt(glm::vec2 point) const {
  std::vector<std::pair<int, Object*>> canvases;
  for (auto& o : objects_)
    if (auto* c = o->Get<Canvas>(); c && o->ActiveInHierarchy())
      canvases.push_back({c->sort_order, o.get()});
  // Stability keeps canvases of equal sort order in object order, so the later one is walked last
  // and wins.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](auto& a, auto& b) { return a.first < b.first; });
  Button* hit = nullptr;
  for (auto& [order, o] : canvases) CollectButtons(*this, *o, point, hit);
  return hit;
}

}  // namespace engine
