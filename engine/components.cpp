/*
 * Requests to play or stop a sound are first emitted as a "sound" event of the world and then
 * passed to its audio server, so the event goes out whatever that server does with the sound. The
 * rectangle helpers store no position of their own; they read and write the object's local
 * position.
 */
#include "engine/components.h"

#include "engine/world.h"

namespace engine {

namespace {

void EmitSound(SoundSource& source, const char* op, const std::string& clip, float delay,
               float volume) {
  World& world = source.object()->world();
  world.events().Emit("sound", {{"object", source.object()->name()},
                                {"source", source.Index()},
                                {"clip", clip},
                                {"op", op},
                                {"delay", delay},
                                {"volume", volume}});
}

}  // namespace

void SoundSource::Play() {
  EmitSound(*this, "play", clip, 0.0f, volume);
  world().audio().Play(*this, 0.0f);
}

void SoundSource::PlayDelayed(float delay) {
  EmitSound(*this, "play_delayed", clip, delay, volume);
  world().audio().Play(*this, delay);
}

// The event carries the volume passed in, not the source's own.
void SoundSource::PlayOneShot(const std::string& one_shot_clip, float one_shot_volume) {
  EmitSound(*this, "one_shot", one_shot_clip, 0.0f, one_shot_volume);
  world().audio().PlayOneShot(*this, one_shot_clip, one_shot_volume);
}

void SoundSource::Stop() {
  EmitSound(*this, "stop", clip, 0.0f, volume);
  world().audio().Stop(*this);
}

bool SoundSource::IsPlaying() const {
  return world().audio().IsPlaying(*this);
}

int SoundSource::Index() const {
  int index = 0;
  for (SoundSource* s : object()->GetAll<SoundSource>()) {
    if (s == this) return index;
    ++index;
  }
  // Reached only when the object does not list this source.
  return -1;
}

glm::vec2 UiRect::AnchoredPosition() const {
  return glm::vec2(object()->LocalPosition().x, object()->LocalPosition().y);
}

void UiRect::SetAnchoredPosition(glm::vec2 p) {
  glm::vec3 local = object()->LocalPosition();
  // Depth is kept, as an anchored position has only x and y.
  object()->SetLocalPosition(glm::vec3(p.x, p.y, local.z));
}

void Image::SetNativeSize() {
  auto* rect = object()->Get<UiRect>();
  // Without a UiRect nothing happens; a picture that is not found leaves the size alone.
  if (rect == nullptr) return;
  if (auto size = world().resources().PictureSize(picture)) {
    rect->size = glm::vec2(*size);
  } else {
    world().Log("picture not found for native size: \"" + picture + "\"");
  }
}

}  // namespace engine
