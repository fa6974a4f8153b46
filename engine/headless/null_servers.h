#pragma once

#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/servers.h"

namespace engine {

// Draws nothing; counts the frames it was asked to draw.
class NullRenderServer : public RenderServer {
 public:
  void Draw(World& world) override;
  bool SaveScreenshot(const std::string& path, std::string* error) override;
  long long frames_drawn() const { return frames_drawn_; }

 private:
  long long frames_drawn_ = 0;
};

// Plays nothing, but keeps time as a device would: a clip plays for its
// length (read from the sound resource; one second when it has none), a
// looping clip until it is stopped.
class NullAudioServer : public AudioServer {
 public:
  void Play(SoundSource& source, float delay) override;
  void PlayOneShot(SoundSource& source, const std::string& clip, float volume) override;
  void Stop(SoundSource& source) override;
  bool IsPlaying(const SoundSource& source) const override;
  void Forget(const SoundSource& source) override;
  void Update(World& world) override;

 private:
  struct Playing {
    double start = 0.0;
    double end = 0.0;
  };
  double ClipLength(const SoundSource& source, const std::string& clip) const;

  std::unordered_map<const SoundSource*, Playing> playing_;
  std::unordered_map<const SoundSource*, double> one_shots_end_;
};

// The system as seen without a device: the language from the environment
// (or as set), web addresses and screen-awake requests only recorded.
class HeadlessSystem : public SystemServices {
 public:
  HeadlessSystem();
  std::string SystemLanguage() override { return language_; }
  void set_language(std::string language) { language_ = std::move(language); }
  void OpenUrl(const std::string& url) override { opened_urls_.push_back(url); }
  void KeepScreenAwake(bool awake) override { screen_awake_ = awake; }
  const std::vector<std::string>& opened_urls() const { return opened_urls_; }
  bool screen_awake() const { return screen_awake_; }

  // The language of a POSIX locale setting ("ja_JP.UTF-8" gives "ja_JP");
  // "C" and "POSIX" give "".
  static std::string LanguageFromLocale(const std::string& locale);

 private:
  std::string language_;
  std::vector<std::string> opened_urls_;
  bool screen_awake_ = false;
};

}  // namespace engine
