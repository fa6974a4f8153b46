/*
 * Stands in for drawing, sound and system services without a device. The audio server keeps end
 * times in world time, keyed by the address of the SoundSource: Play and PlayOneShot set them,
 * IsPlaying compares them with the present and Update drops those that have passed. Because the
 * keys are addresses, Forget has to be called before a source goes away, or a new one at the same
 * address could seem to play.
 */
#include "engine/headless/null_servers.h"

#include <cstdlib>

#include "engine/world.h"

namespace engine {

void NullRenderServer::Draw(World&) {
  ++frames_drawn_;
}

bool NullRenderServer::SaveScreenshot(const std::string& path, std::string* error) {
  if (error) *error = "cannot write screenshot \"" + path + "\": nothing is drawn without a window";
  return false;
}

double NullAudioServer::ClipLength(const SoundSource& source, const std::string& clip) const {
  if (auto length = source.world().resources().SoundLength(clip)) return *length;
  return 1.0;
}

void NullAudioServer::Play(SoundSource& source, float delay) {
  Playing p;
  // At time 5, a delay of 1 and a clip of 2 seconds give start 6 and end 8. An infinite end is
  // never passed, so Update keeps a looping clip.
  p.start = source.world().time() + delay;
  p.end = source.loop ? std::numeric_limits<double>::infinity()
                      : p.start + ClipLength(source, source.clip);
  playing_[&source] = p;
}

void NullAudioServer::PlayOneShot(SoundSource& source, const std::string& clip, float) {
  const double end = source.world().time() + ClipLength(source, clip);
  // A new source starts at 0. Overlapping one-shots share the latest end: ends of 7 and then 6
  // leave 7.
  double& current = one_shots_end_[&source];
  if (end > current) current = end;
}

void NullAudioServer::Stop(SoundSource& source) {
  playing_.erase(&source);
  one_shots_end_.erase(&source);
}

bool NullAudioServer::IsPlaying(const SoundSource& source) const {
  const double now = source.world().time();
  // A delayed clip counts as playing while it waits, as it does on devices.
  if (auto it = playing_.find(&source); it != playing_.end() && now < it->second.end) return true;
  auto shot = one_shots_end_.find(&source);
  return shot != one_shots_end_.end() && now < shot->second;
}

void NullAudioServer::Forget(const SoundSource& source) {
  playing_.erase(&source);
  one_shots_end_.erase(&source);
}

void NullAudioServer::Update(World& world) {
  const double now = world.time();
  std::erase_if(playing_, [now](const auto& entry) { return entry.second.end <= now; });
  std::erase_if(one_shots_end_, [now](const auto& entry) { return entry.second <= now; });
}

HeadlessSystem::HeadlessSystem() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // The first non-empty variable ends the search, even when it is "C" and gives no language;
    // LC_ALL outranks the others in POSIX.
    if (value != nullptr && value[0] != '\0') {
      language_ = LanguageFromLocale(value);
      break;
    }
  }
}

std::string HeadlessSystem::LanguageFromLocale(const std::string& locale) {
  // Cut before the comparison, so that "C.UTF-8" counts as "C". With neither mark present, the
  // whole text is kept.
  std::string language = locale.substr(0, locale.find_first_of(".@"));
  if (language == "C" || language == "POSIX") return "";
  return language;
}

}  // namespace engine
