#include "game/menu/MenuWidgets.h"

#include <utility>

#include "engine/world.h"

namespace menu_widgets {

namespace {

// Pixels per layout unit of the overlay that holds `object`, and that
// overlay's object; {0, nullptr} outside an overlay.
std::pair<float, const engine::Object*> OverlayScale(const engine::Object& object) {
  for (const engine::Object* o = &object; o; o = o->Parent()) {
    const auto* canvas = o->Get<engine::Canvas>();
    if (!canvas) continue;
    return {canvas->ScaleFactor(glm::vec2(o->world().screen_size())), o};
  }
  return {0.0f, nullptr};
}

}  // namespace

engine::Object* MakeCanvas(engine::World& world, const std::string& name) {
  engine::Object* o = world.CreateObject(name);
  auto* canvas = o->Add<engine::Canvas>();
  canvas->reference_width = kLayoutWidth;
  canvas->reference_height = kLayoutHeight;
  const glm::vec2 screen(world.screen_size());
  canvas->match_width = screen.x * kLayoutHeight < screen.y * kLayoutWidth;
  o->Add<engine::TapDispatcher>();
  return o;
}

engine::Object* MakeButton(engine::World& world, const std::string& name, engine::Object* parent,
                           glm::vec2 position, glm::vec2 size, const std::string& picture,
                           glm::vec4 colour, std::function<void()> on_click, glm::vec2 anchor) {
  engine::Object* o = MakeImage(world, name, parent, position, size, picture, colour, anchor);
  o->Add<engine::Button>()->on_click = std::move(on_click);
  return o;
}

void PlaceAtScreenPoint(engine::Object& object, glm::vec2 screen_point) {
  engine::Object* parent = object.Parent();
  if (!parent) return;
  auto [factor, overlay] = OverlayScale(*parent);
  auto rect = object.world().UiScreenRect(*parent);
  if (!overlay || !rect) return;
  // The scale on the way down from the overlay to the parent, the overlay's
  // own scale excluded, as the layout applies it.
  glm::vec2 scale(factor);
  for (const engine::Object* o = parent; o != overlay; o = o->Parent())
    scale *= glm::vec2(o->LocalScale());
  const auto* ui = object.Get<engine::UiRect>();
  const glm::vec2 anchor = ui ? ui->anchor : glm::vec2(0.5f);
  const glm::vec2 origin = rect->min + anchor * rect->size;
  glm::vec2 local = screen_point - origin;
  for (int a = 0; a < 2; ++a) local[a] = scale[a] != 0.0f ? local[a] / scale[a] : 0.0f;
  glm::vec3 p = object.LocalPosition();
  object.SetLocalPosition(glm::vec3(local, p.z));
}

}  // namespace menu_widgets
