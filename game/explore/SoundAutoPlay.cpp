/*
 * Plays the source chosen by source_index once at scene start; an index outside the object's list
 * is logged and nothing plays.
 */
#include "game/explore/SoundAutoPlay.h"

#include <string>
#include <vector>

#include "engine/world.h"

void SoundAutoPlay::OnSceneStart() {
  const std::vector<engine::SoundSource*> sources = object()->GetAll<engine::SoundSource>();
  if (source_index < 0 || source_index >= static_cast<std::int32_t>(sources.size())) {
    world().Log("ERROR: SoundAutoPlay on '" + object()->name() + "': source " +
                std::to_string(source_index) + " of " + std::to_string(sources.size()));
    return;
  }
  sources[source_index]->Play();
}
