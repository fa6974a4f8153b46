#pragma once

#include "engine/behaviour.h"

namespace engine {
class World;
}

// The player's side of a map that cannot be read: a band across the screen
// that says "This stage could not be read". It hangs under the persistent
// root, so that it outlives the scene that met the map, and goes once it has
// been on show in the menu for a few seconds.
class StageFaultNotice : public engine::Behaviour {
 public:
  // The name of the notice's object, which the autoplay looks for.
  static constexpr const char* kName = "StageFaultNotice";
  // Seconds on show after the menu is back.
  static constexpr float kMenuSeconds = 4.0f;

  // Puts the notice up, or keeps the one already up.
  static void Show(engine::World& world);

  void OnSceneStart() override;

 private:
  engine::Sequence ShowInMenu();
};
