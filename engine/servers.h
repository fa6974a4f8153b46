#pragma once

#include <string>

#include <glm/glm.hpp>

namespace engine {

class World;
class SoundSource;

// The layers under the scene graph. Headless runs plug in null servers that
// record what they were asked to do; the desktop plugs in real ones.

class RenderServer {
 public:
  virtual ~RenderServer() = default;
  // Draws the world as it stands after a frame.
  virtual void Draw(World& world) = 0;
  // Writes the last drawn frame as a PNG; false with `error` set when it
  // cannot.
  virtual bool SaveScreenshot(const std::string& path, std::string* error) = 0;
};

class AudioServer {
 public:
  virtual ~AudioServer() = default;
  virtual void Play(SoundSource& source, float delay) = 0;
  virtual void PlayOneShot(SoundSource& source, const std::string& clip, float volume) = 0;
  virtual void Stop(SoundSource& source) = 0;
  virtual bool IsPlaying(const SoundSource& source) const = 0;
  // A source goes away (its object was destroyed).
  virtual void Forget(const SoundSource& source) = 0;
  // Once a frame, after the behaviours ran.
  virtual void Update(World& world) = 0;
};

// What the operating system offers.
class SystemServices {
 public:
  virtual ~SystemServices() = default;
  // The user's language as a code such as "ja", "en-US", "zh-Hans", "zh_TW".
  virtual std::string SystemLanguage() = 0;
  virtual void OpenUrl(const std::string& url) = 0;
  virtual void KeepScreenAwake(bool awake) = 0;
};

}  // namespace engine
