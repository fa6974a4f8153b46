/*
 * Plays the voice of the creature nearest to this object, louder the closer it is. Each frame it
 * finds that creature, stops the sound beyond hearing range, and otherwise picks the clip and
 * volume; the player's height only decides whether the voice is muted.
 */
#include "game/creatures/DozoVoiceObject.h"

#include <algorithm>

#include "engine/world.h"

namespace {

constexpr int kCreatures = 3;
constexpr float kFarthestHeard = 20.0f;
// Has to exceed the hearing range, so that having no creature counts as too far and silences the
// source.
constexpr float kNoCreature = 999999.0f;

}  // namespace

void DozoVoiceObject::OnSceneStart() {
  dozo_list = world().FindAllWithTag("DozoDozo");
  audio_source = object()->Get<engine::SoundSource>();
  player = world().FindWithTag("Player");
  const std::string who = "DozoVoiceObject on '" + object()->name() + "': ";
  if (static_cast<int>(dozo_list.size()) < kCreatures) {
    world().Log("ERROR: " + who + std::to_string(dozo_list.size()) +
                " objects tagged \"DozoDozo\" (3 expected)");
  }
  if (static_cast<int>(voices.size()) < CreatureCount()) {
    world().Log("ERROR: " + who + std::to_string(voices.size()) + " voices for " +
                std::to_string(CreatureCount()) + " creatures");
  }
  if (!audio_source) world().Log("ERROR: " + who + "no sound source");
  if (!player) world().Log("ERROR: " + who + "no object tagged \"Player\"; the voice stays muted");
}

void DozoVoiceObject::OnFrame() {
  if (!audio_source) return;
  const int nearest = GetNearestDozoId();
  const float d = DistanceTo(nearest);
  if (d >= kFarthestHeard) {
    if (audio_source->IsPlaying()) audio_source->Stop();
    return;
  }
  // A creature without a voice of its own leaves the previous clip in place.
  if (nearest < static_cast<int>(voices.size())) audio_source->clip = voices[nearest];
  // Fades linearly: 5 units away gives 0.75. At or below height 0 the sound keeps playing at
  // volume 0.
  audio_source->volume = IsOverWater() ? (kFarthestHeard - d) / kFarthestHeard : 0.0f;
  if (!audio_source->IsPlaying()) audio_source->Play();
}

int DozoVoiceObject::GetNearestDozoId() const {
  int nearest = 0;
  float best = kNoCreature;
  for (int i = 0; i < CreatureCount(); ++i) {
    const float d = DistanceTo(i);
    // Strictly less, so a tie goes to the lower index.
    if (d < best) {
      best = d;
      nearest = i;
    }
  }
  return nearest;
}

bool DozoVoiceObject::IsOverWater() const {
  return player && player->Position().y > 0.0f;
}

float DozoVoiceObject::DistanceTo(int index) const {
  if (index < 0 || index >= CreatureCount() || !dozo_list[index]) return kNoCreature;
  return glm::distance(dozo_list[index]->Position(), object()->Position());
}

int DozoVoiceObject::CreatureCount() const {
  return std::min(kCreatures, static_cast<int>(dozo_list.size()));
}
