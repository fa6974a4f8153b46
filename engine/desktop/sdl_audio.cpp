/*
 * Plays sound sources on SDL_mixer channels and hands the timer server each play whose clip gives
 * no chunk. Play starts a source at once or queues it in pending_, from which Update starts it
 * when it falls due in world time. The mixer reuses a channel once its sound has ended, so the
 * source-to-channel maps can be out of date; channel_owner_ says who took a channel last and is
 * asked before one is halted, queried or given a new volume. Sources are keyed by address and
 * Update reads through those keys, so Forget must run before a source is destroyed.
 */
#include "engine/desktop/sdl_audio.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/world.h"

namespace engine::desktop {

namespace {

int MixVolume(float volume) {
  // Clamped before scaling, so a volume of 1.7 plays as 1; 0.5 gives 64 of the mixer's 128 steps.
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudioServer::~SdlAudioServer() {
  if (!open_) return;
  // Playing channels read the chunks' samples, so they fall silent before the chunks are freed,
  // and the chunks go while the mixer is still open.
  Mix_HaltChannel(-1);
  for (auto& [path, chunk] : chunks_)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioServer::Open(std::string* error) {
  if (open_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (error) *error = std::string("no sound: ") + SDL_GetError();
    return false;
  }
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC);
  // Asks for 1024 sample frames a buffer, at 44100 a second about 23 ms of sound; a larger buffer
  // would make sounds start later.
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    if (error) *error = std::string("no sound device: ") + Mix_GetError();
    // Undoes both initialisations, since open_ stays false and the destructor then leaves
    // everything alone.
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // As many channels as channel_owner_ has entries, so a channel number can index it directly.
  Mix_AllocateChannels(kChannels);
  open_ = true;
  return true;
}

Mix_Chunk* SdlAudioServer::Load(World& world, const std::string& clip) {
  // Nothing is cached while the device is closed, so a clip asked for too early can still load
  // after Open.
  if (!open_ || clip.empty()) return nullptr;
  if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  if (auto file = world.resources().Find(clip, {".wav", ".ogg", ".mp3", ".flac", ""})) {
    chunk = Mix_LoadWAV(file->string().c_str());
    if (chunk == nullptr)
      world.Log("sound \"" + clip + "\" (" + file->string() +
                ") cannot be read: " + Mix_GetError());
  } else {
    world.Log("sound not found: \"" + clip + "\"");
  }
  // A failure is remembered as nullptr as well: the clip is searched for and logged once, not at
  // each play.
  chunks_[clip] = chunk;
  return chunk;
}

bool SdlAudioServer::Owns(const SoundSource& source, int channel) const {
  // Still true after the sound has ended, until another source takes the channel; IsPlaying
  // therefore asks the mixer too.
  return channel >= 0 && channel < kChannels && channel_owner_[channel] == &source;
}

int SdlAudioServer::StartChannel(const SoundSource& source, Mix_Chunk* chunk, int loops,
                                 float volume) {
  // With -1 the mixer picks a free channel; when all are busy it returns -1 and the sound is
  // dropped, not queued.
  const int channel = Mix_PlayChannel(-1, chunk, loops);
  if (channel < 0 || channel >= kChannels) return -1;
  // A channel keeps the volume of its previous sound, so each start sets it anew.
  Mix_Volume(channel, MixVolume(volume));
  channel_owner_[channel] = &source;
  return channel;
}

void SdlAudioServer::Halt(const SoundSource& source) {
  if (auto it = main_channel_.find(&source); it != main_channel_.end()) {
    // Another source may be sounding on this channel by now, and halting it unasked would cut that
    // one off.
    if (Owns(source, it->second)) {
      Mix_HaltChannel(it->second);
      channel_owner_[it->second] = nullptr;
    }
    main_channel_.erase(it);
  }
  if (auto it = one_shot_channels_.find(&source); it != one_shot_channels_.end()) {
    for (int channel : it->second)
      if (Owns(source, channel)) {
        Mix_HaltChannel(channel);
        channel_owner_[channel] = nullptr;
      }
    one_shot_channels_.erase(it);
  }
  pending_.Remove(source);
}

void SdlAudioServer::Start(SoundSource& source) {
  Mix_Chunk* chunk = Load(source.world(), source.clip);
  if (chunk == nullptr) {
    // The delay has already passed when Start runs, so the timer gets none.
    timer_.Play(source, 0.0f);
    return;
  }
  // The mixer counts repeats after the first playing: -1 repeats without end, 0 plays once.
  const int channel = StartChannel(source, chunk, source.loop ? -1 : 0, source.volume);
  if (channel >= 0) main_channel_[&source] = channel;
}

void SdlAudioServer::Play(SoundSource& source, float delay) {
  // A source plays one clip at a time: a new play restarts it.
  if (auto it = main_channel_.find(&source); it != main_channel_.end()) {
    if (Owns(source, it->second)) {
      Mix_HaltChannel(it->second);
      channel_owner_[it->second] = nullptr;
    }
    main_channel_.erase(it);
  }
  pending_.Remove(source);
  // Loading before the delay is looked at sends a clip without a chunk to the timer with its whole
  // delay, and spares a delayed one the file reading when it falls due.
  if (Load(source.world(), source.clip) == nullptr) {
    timer_.Play(source, delay);
    return;
  }
  if (delay > 0.0f) {
    pending_.Add(source, source.world().time() + delay);
    return;
  }
  Start(source);
}

void SdlAudioServer::PlayOneShot(SoundSource& source, const std::string& clip, float volume) {
  Mix_Chunk* chunk = Load(source.world(), clip);
  if (chunk == nullptr) {
    timer_.PlayOneShot(source, clip, volume);
    return;
  }
  // The two volumes multiply: a source at 0.5 and a shot at 0.5 play at 0.25, or 32 of 128.
  const int channel = StartChannel(source, chunk, 0, source.volume * volume);
  if (channel < 0) return;
  auto& list = one_shot_channels_[&source];
  // Drops channels that other sources have taken since; the new channel already belongs to this
  // source.
  std::erase_if(list, [&](int c) { return !Owns(source, c); });
  list.push_back(channel);
}

void SdlAudioServer::Stop(SoundSource& source) {
  Halt(source);
  timer_.Stop(source);
}

bool SdlAudioServer::IsPlaying(const SoundSource& source) const {
  if (pending_.Contains(source)) return true;
  if (auto it = main_channel_.find(&source);
      it != main_channel_.end() && Owns(source, it->second) && Mix_Playing(it->second))
    return true;
  if (auto it = one_shot_channels_.find(&source); it != one_shot_channels_.end())
    for (int channel : it->second)
      if (Owns(source, channel) && Mix_Playing(channel)) return true;
  return timer_.IsPlaying(source);
}

void SdlAudioServer::Forget(const SoundSource& source) {
  Halt(source);
  timer_.Forget(source);
}

// Delayed plays begin only here, so without regular calls they stay pending. One-shots keep the
// volume they started with, as only main channels are adjusted.
void SdlAudioServer::Update(World& world) {
  const double now = world.time();
  for (SoundSource* source : pending_.TakeDue(now)) Start(*source);
  // Volumes follow their sources (a fire grows louder as it is gazed at).
  for (auto& [source, channel] : main_channel_)
    if (Owns(*source, channel)) Mix_Volume(channel, MixVolume(source->volume));
  timer_.Update(world);
}

}  // namespace engine::desktop
