#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tuvrel::sounds {

// Every clip of the game is mono 16-bit PCM at this rate, the rate the speech
// synthesizer writes.
inline constexpr int kSampleRate = 22050;

// A mono clip, samples from -1 to 1.
struct Clip {
  int sample_rate = kSampleRate;
  std::vector<float> samples;

  double Seconds() const { return static_cast<double>(samples.size()) / sample_rate; }
};

// Writes `clip` as a 16-bit PCM mono WAV file; samples beyond ±1 are clamped.
// False with `error` naming the file when it cannot be written.
bool WriteWav(const std::filesystem::path& file, const Clip& clip, std::string* error);

// Reads a 16-bit PCM mono WAV file. No value, with `error` naming the file and
// the fault, when the file is missing, cut short or of another format.
std::optional<Clip> ReadWav(const std::filesystem::path& file, std::string* error);

}  // namespace tuvrel::sounds
