#pragma once

namespace engine {
class Object;
class World;
}  // namespace engine

// The room's screen overlays, laid out in screen pixels for the screen the
// scene is built on.
namespace room_overlay {

// The guidance overlay: the four pages with their PageController, the
// scene's tap dispatcher, and a give-up button. The buttons send their
// operations to `manager`.
engine::Object* BuildGuidanceCanvas(engine::World& world, engine::Object* manager);

// Over the view: the reticle at the centre and the white panel.
struct Hud {
  engine::Object* reticle = nullptr;
  engine::Object* white_panel = nullptr;
};
Hud BuildHud(engine::World& world);

}  // namespace room_overlay
