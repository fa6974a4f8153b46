#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/viewer/eye_layout.h"
#include "engine/viewer/viewer_profile.h"

namespace engine {
class World;
}

namespace engine::desktop {

// Whether the frame of `world` is drawn for the two eyes of the viewer:
// viewer mode is on and the scene sends its screen cameras to the viewer
// (its render environment says so; scenes held in the hand stay flat).
bool CardboardActive(const World& world, bool viewer_mode);
// The position of an eye `offset` metres along the right axis of a camera
// at `position` turned by `rotation` (the left eye's offset is negative).
glm::vec3 EyePosition(glm::vec3 position, const glm::quat& rotation, float offset);
// The viewer's layout on a window of `window` pixels: the phone's screen
// from the display's pixel density where the window fills a phone's display
// (`dots_per_inch` 0 when unknown), else a six-inch phone of its shape.
viewer::ViewerLayout LayOutWindow(const viewer::ViewerProfile& profile, glm::ivec2 window,
                                  float dots_per_inch, bool fills_display);
// Tells `world` the screens its overlays are laid out for: the window's
// pixels and, when the viewer is on (`viewer`), each eye's picture with the
// part both eyes see through the lenses; and the pixels per millimetre their
// texts are sized by (`dots_per_inch` as for LayOutWindow). The world uses
// the picture for a scene drawn for the viewer.
void SetWorldScreen(World& world, const viewer::ViewerLayout& layout, glm::ivec2 window,
                    bool viewer, float dots_per_inch, bool fills_display);

}  // namespace engine::desktop
