/*
 * Registers a builder for the click-sound container, adding the select clip before the deselect
 * clip because SelectedEffect::PlayClick picks its source by position.
 */
#include "game/menu/MenuTemplates.h"

#include "engine/world.h"
#include "game/menu/SelectedEffect.h"

void RegisterMenuTemplates() {
  engine::Resources::RegisterTemplate(
      SelectedEffect::kSoundContainerPath, [](engine::World& world) {
        engine::Object* container = world.CreateObject("MenuButtonSoundContainer");
        container->Add<engine::SoundSource>()->clip = "Sound/menu_select";
        container->Add<engine::SoundSource>()->clip = "Sound/menu_deselect";
        return container;
      });
}
