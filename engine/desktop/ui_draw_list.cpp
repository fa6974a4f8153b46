/*
 * Flattens the active canvases into one list of images and labels in drawing order.
 * BuildUiDrawList sorts the canvases and gives each a root placement over the overlay area;
 * UiGatherer then walks down the children, working out each rectangle from its parent's. Parents
 * come before their children and lower canvases before higher ones, so later entries belong on
 * top. The entries point at the world's own components, so the list must not outlive them.
 */
#include "engine/desktop/ui_draw_list.h"

#include <algorithm>

#include "engine/world.h"

namespace engine::desktop {

namespace {

// Less opaque than this, an item changes no pixel by half a step of 255:
// drawing it would cost a pass over its area for nothing to see.
constexpr float kFaintestAlpha = 0.5f / 255.0f;

// A rectangle on the screen by its lowest corner, with the product of all scales from the canvas
// down, by which children's positions and sizes are multiplied.
struct Placement {
  glm::vec2 min{0.0f};
  glm::vec2 size{0.0f};
  glm::vec2 scale{1.0f};
};

class UiGatherer {
 public:
  explicit UiGatherer(std::vector<UiDraw>& out) : out_(out) {}
  void set_readable(float readable) { readable_ = readable; }

  void Emit(const Object& object, const Placement& place) {
    const LetterSpacing* spacing = object.Get<LetterSpacing>();
    // The image goes in before the label, so that an object with both shows its text over its
    // picture.
    if (const Image* image = object.Get<Image>(); image && !image->removed()) {
      UiDraw draw;
      draw.min = place.min;
      draw.size = place.size;
      draw.image = image;
      if (draw.size.x > 0.0f && draw.size.y > 0.0f && image->colour.a >= kFaintestAlpha)
        out_.push_back(draw);
    }
    if (const Label* label = object.Get<Label>(); label && !label->removed()) {
      UiDraw draw;
      draw.min = place.min;
      draw.size = place.size;
      draw.label = label;
      // A mirrored object has a negative scale, which must not make the font size negative: size
      // 20 at scale -1.5 gives 30 pixels.
      draw.font_scale = std::abs(place.scale.y);
      draw.font_pixels = label->font_size * draw.font_scale;
      draw.readable = readable_;
      if (spacing != nullptr) draw.spacing = spacing->spacing;
      // The rectangle's size is not asked for, unlike with images: an object without a UiRect has
      // size zero and still shows its text.
      if (!label->text.empty() && label->colour.a >= kFaintestAlpha && draw.font_pixels >= 1.0f)
        out_.push_back(draw);
    }
  }

  void VisitChildren(const Object& object, const Placement& place) {
    for (const Object* child : object.Children()) {
      // An inactive child hides everything below it. A nested canvas is skipped because
      // BuildUiDrawList gives it a root of its own; visiting it here would draw it twice.
      if (!child->ActiveSelf() || child->Get<Canvas>() != nullptr) continue;
      const Placement inner = Place(*child, place);
      Emit(*child, inner);
      VisitChildren(*child, inner);
    }
  }

 private:
  static Placement Place(const Object& o, const Placement& parent) {
    const UiRect* ui = o.Get<UiRect>();
    const glm::vec2 anchor = ui ? ui->anchor : glm::vec2(0.5f);
    // The offset takes the parent's scale, not the object's own. With a parent from 100, 400 wide
    // at scale 2, anchor 0.5 and local x 10 give 100 + 200 + 20 = 320; a width of 50 becomes 100,
    // and pivot 0.5 puts the left edge at 270.
    const glm::vec2 point =
        parent.min + anchor * parent.size + glm::vec2(o.LocalPosition()) * parent.scale;
    Placement place;
    place.scale = parent.scale * glm::vec2(o.LocalScale());
    place.size = ui ? ui->size * place.scale : glm::vec2(0.0f);
    const glm::vec2 pivot = ui ? ui->pivot : glm::vec2(0.5f);
    place.min = point - pivot * place.size;
    for (int a = 0; a < 2; ++a)
      if (place.size[a] < 0.0f) {
        // The corner moves before the sign flips: a corner at 370 with size -100 becomes 270 with
        // size 100.
        place.min[a] += place.size[a];
        place.size[a] = -place.size[a];
      }
    return place;
  }

  std::vector<UiDraw>& out_;
  float readable_ = 0.0f;
};

}  // namespace

void BuildUiDrawList(const World& world, glm::vec2 screen, std::vector<UiDraw>& out) {
  out.clear();
  std::vector<std::pair<int, const Object*>> canvases;
  for (const auto& o : world.objects())
    for (const auto& component : o->components())
      if (component->drawn() == Component::Drawn::Canvas) {
        const auto* c = static_cast<const Canvas*>(component.get());
        // Inactive ancestors are checked here, since the walk starts at the canvas and never looks
        // above it.
        if (!c->removed() && o->ActiveInHierarchy()) canvases.push_back({c->sort_order, o.get()});
        break;
      }
  // Stable, so canvases of equal order keep the order of the world's objects and do not swap
  // between frames.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  UiGatherer gatherer(out);
  for (const auto& [order, object] : canvases) {
    const ScreenRect area = world.layout().OverlayAreaFor(screen);
    Placement root;
    root.min = area.min;
    root.size = area.size;
    root.scale = glm::vec2(object->Get<Canvas>()->ScaleFactor(area.size));
    // Set before Emit, which copies it into each label of this canvas.
    gatherer.set_readable(world.layout().ReadableFontSizeFor(*object->Get<Canvas>()));
    gatherer.Emit(*object, root);
    gatherer.VisitChildren(*object, root);
  }
}

}  // namespace engine::desktop
