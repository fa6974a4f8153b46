/*
 * Keeps a button's highlight in one flag, is_animation_booked, which OnFrame polls to pulse the
 * scale. Choosing a button broadcasts RemoveSelectedEffect from the shared parent, the message
 * table routes it to RemoveAnimation, and the chosen button then lights itself. Clicks play from
 * this button's own copy of the container, made in OnSceneStart; a click asked for earlier is
 * logged and skipped.
 */
#include "game/menu/SelectedEffect.h"

#include <cmath>
#include <vector>

#include "engine/world.h"

namespace {

constexpr int kSelectClick = 0;
constexpr int kDeselectClick = 1;

}  // namespace

void SelectedEffect::OnSceneStart() {
  sound_container = world().Copy(kSoundContainerPath, object());
}

void SelectedEffect::OnFrame() {
  if (is_animation_booked) Animate();
}

const engine::MessageTable* SelectedEffect::Messages() const {
  static const engine::MessageTable table = {
      {"RemoveSelectedEffect", engine::Handler(&SelectedEffect::RemoveSelectedEffect)},
  };
  return &table;
}

void SelectedEffect::ButtonIsSelected() {
  SelectInGroup(true);
}

void SelectedEffect::InitSelectedStatus() {
  SelectInGroup(false);
}

void SelectedEffect::AddSelectedEffectWithSound() {
  PlayClick(kSelectClick);
  AddAnimation();
}

void SelectedEffect::RemoveSelectedEffectWitSound() {
  PlayClick(kDeselectClick);
  RemoveAnimation();
}

void SelectedEffect::RemoveSelectedEffect() {
  RemoveAnimation();
}

void SelectedEffect::SelectInGroup(bool with_click) {
  if (engine::Object* group = object()->Parent()) {
    // The broadcast clears this button as well, so AddAnimation has to come after it; in the other
    // order the chosen button would end up grey and still.
    group->BroadcastMessage("RemoveSelectedEffect");
  } else {
    RemoveAnimation();
  }
  if (with_click) PlayClick(kSelectClick);
  AddAnimation();
}

void SelectedEffect::AddAnimation() {
  is_animation_booked = true;
  if (engine::Image* image = ButtonImage()) image->colour = glm::vec4(1.0f);
}

void SelectedEffect::RemoveAnimation() {
  is_animation_booked = false;
  const glm::vec3 s = object()->LocalScale();
  object()->SetLocalScale(glm::vec3(1.0f, 1.0f, s.z));
  if (engine::Image* image = ButtonImage()) image->colour = glm::vec4(0.8f, 0.8f, 0.8f, 1.0f);
}

// The sine's argument grows by 10 per second, so one pulse takes 2π/10, about 0.63 seconds.
void SelectedEffect::Animate() {
  // All highlighted buttons pulse in step, between 1.08 and 1.12.
  const float s = 1.1f + 0.02f * static_cast<float>(std::sin(10.0 * world().time()));
  object()->SetLocalScale(glm::vec3(s, s, 0.0f));
}

void SelectedEffect::PlayClick(int source) {
  if (!sound_container) {
    world().Log("SelectedEffect on '" + object()->name() + "': no click sounds yet");
    return;
  }
  std::vector<engine::SoundSource*> sources = sound_container->GetAll<engine::SoundSource>();
  // With one source in the container, index 0 plays and index 1 is logged instead of reading past
  // the end.
  if (source >= static_cast<int>(sources.size())) {
    world().Log("SelectedEffect on '" + object()->name() + "': '" + kSoundContainerPath +
                "' has no sound source " + std::to_string(source));
    return;
  }
  sources[source]->Play();
}

engine::Image* SelectedEffect::ButtonImage() const {
  return object()->Get<engine::Image>();
}
