#pragma once

#include <string>
#include <unordered_map>

#include "engine/delayed_plays.h"
#include "engine/headless/null_servers.h"
#include "engine/servers.h"

namespace engine::web {

// Sound sources played on the browser's Web Audio: the same clips, loops and
// delays as on the desktop. The game's waits are timed as the null server
// times them (a clip's WAV length, delays in game time), so a game goes the
// same way whether the browser plays the sound or not. Browsers keep sound
// off until the player's first tap: one-shot clips asked for before that
// are skipped, loops start once sound is on.
class WebAudioServer : public AudioServer {
 public:
  WebAudioServer() = default;
  WebAudioServer(const WebAudioServer&) = delete;
  WebAudioServer& operator=(const WebAudioServer&) = delete;
  ~WebAudioServer() override;

  void Play(SoundSource& source, float delay) override;
  void PlayOneShot(SoundSource& source, const std::string& clip, float volume) override;
  void Stop(SoundSource& source) override;
  bool IsPlaying(const SoundSource& source) const override;
  void Forget(const SoundSource& source) override;
  void Update(World& world) override;

 private:
  // The file of a clip ("" when there is none; logged once).
  const std::string& ClipFile(World& world, const std::string& clip);
  int IdOf(const SoundSource& source);
  void Start(SoundSource& source);

  NullAudioServer timer_;
  std::unordered_map<std::string, std::string> files_;
  std::unordered_map<const SoundSource*, int> ids_;
  DelayedPlays pending_;
  int next_id_ = 1;
};

}  // namespace engine::web
