/*
 * Marks its own object persistent at creation.
 */
#include "game/core/Singleton.h"

#include "engine/world.h"

void Singleton::OnCreate() {
  world().MarkPersistent(object());
}
