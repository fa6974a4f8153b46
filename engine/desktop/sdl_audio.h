#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/delayed_plays.h"
#include "engine/headless/null_servers.h"
#include "engine/servers.h"

struct Mix_Chunk;

namespace engine::desktop {

// Sound sources played through SDL's mixer: each source plays its clip on a
// mixer channel, delayed plays wait in game time, one-shots take channels of
// their own. A clip that cannot be found (or no sound device at all) is
// timed as the null server does, so that the game waits for it all the same.
class SdlAudioServer : public AudioServer {
 public:
  static constexpr int kChannels = 48;

  SdlAudioServer() = default;
  SdlAudioServer(const SdlAudioServer&) = delete;
  SdlAudioServer& operator=(const SdlAudioServer&) = delete;
  ~SdlAudioServer() override;

  // Opens the sound device; false with `error` set when there is none (the
  // server then only keeps time).
  bool Open(std::string* error);
  bool open() const { return open_; }

  void Play(SoundSource& source, float delay) override;
  void PlayOneShot(SoundSource& source, const std::string& clip, float volume) override;
  void Stop(SoundSource& source) override;
  bool IsPlaying(const SoundSource& source) const override;
  void Forget(const SoundSource& source) override;
  void Update(World& world) override;

 private:
  Mix_Chunk* Load(World& world, const std::string& clip);
  void Start(SoundSource& source);
  int StartChannel(const SoundSource& source, Mix_Chunk* chunk, int loops, float volume);
  bool Owns(const SoundSource& source, int channel) const;
  void Halt(const SoundSource& source);

  bool open_ = false;
  std::unordered_map<std::string, Mix_Chunk*> chunks_;  // nullptr: not found
  DelayedPlays pending_;
  std::unordered_map<const SoundSource*, int> main_channel_;
  std::unordered_map<const SoundSource*, std::vector<int>> one_shot_channels_;
  std::vector<const SoundSource*> channel_owner_ = std::vector<const SoundSource*>(kChannels);
  NullAudioServer timer_;
};

}  // namespace engine::desktop
