#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/world.h"

namespace autoplay {

// What the player sees of the game: the objects as they are drawn, the
// screen's cover and the number of the scene on show. Nothing here changes
// the game.
class Senses {
 public:
  explicit Senses(engine::World& world) : world_(world) {}

  engine::World& world() const { return world_; }
  double now() const { return world_.time(); }
  int scene() const { return world_.active_scene(); }
  // A number that changes with every scene load, also when the same scene is
  // loaded again.
  int SceneInstance() const;
  // The screen is not covered and no fade is under way.
  bool ScreenClear();

  // An object on show (active in the hierarchy) of that name.
  engine::Object* Visible(std::string_view name) const;
  // The rectangle of a button on show that lies wholly on the screen, and is
  // the one a tap at its centre reaches.
  std::optional<engine::World::ScreenRect> TappableRect(std::string_view name) const;
  // Where a button on show stands, on the screen or beside it.
  std::optional<engine::World::ScreenRect> ButtonRect(std::string_view name) const;
  // The picture of a setting button is white while it is the chosen one.
  bool LooksChosen(std::string_view name) const;
  // The text of a three-dimensional label on show, or "".
  std::string Text3DOf(std::string_view name) const;
  // A short summary of the pieces of the scene built from templates, as
  // seen: the same layout gives the same text.
  std::string LayoutFingerprint(std::string_view template_prefix) const;

 private:
  engine::World& world_;
};

}  // namespace autoplay
