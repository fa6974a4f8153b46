#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "wav.h"

// The building blocks of the sound generator: noise, filters, a small
// reverb, additive tones and mixing. Everything is plain float arithmetic at
// kSampleRate and seeded noise, so the same build writes the same clips.
namespace tuvrel::sounds {

using Samples = std::vector<float>;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kTwoPi = 2.0f * kPi;
inline constexpr float kNyquist = kSampleRate / 2.0f;

std::size_t SampleCount(float seconds);
float Seconds(std::size_t samples);
// The frequency of a note number (69 is the A at 440 Hz).
float NoteHz(int note);
// The nearest frequency that repeats a whole number of times in a loop of
// `loop_seconds`, so that a tone held through the loop meets itself at the seam.
float LoopHz(float hz, float loop_seconds);

// Seeded noise (splitmix64): the same seed gives the same numbers everywhere.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  explicit Rng(std::string_view name);
  std::uint64_t Next();
  float Uniform();  // [0, 1)
  float Range(float low, float high);
  float Noise();  // [-1, 1)

 private:
  std::uint64_t state_;
};

// A one-pole low-pass (and its complement, a high-pass).
class OnePole {
 public:
  explicit OnePole(float cutoff_hz = 1000.0f) { SetCutoff(cutoff_hz); }
  void SetCutoff(float hz);
  float LowPass(float x);
  float HighPass(float x) { return x - LowPass(x); }

 private:
  float a_ = 0.0f;
  float y_ = 0.0f;
};

// A second-order filter after the audio-cookbook formulas.
class Biquad {
 public:
  static Biquad LowPass(float hz, float q);
  static Biquad HighPass(float hz, float q);
  // Peak gain 1 at `hz`.
  static Biquad BandPass(float hz, float q);
  float Process(float x);

 private:
  float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A state-variable filter whose cutoff may move every sample.
class SweepFilter {
 public:
  explicit SweepFilter(float q) : damping_(1.0f / q) {}
  // Returns the low-pass output; band() then holds the band-pass output.
  float Process(float x, float cutoff_hz);
  float band() const { return band_; }

 private:
  float damping_;
  float low_ = 0.0f, band_ = 0.0f;
};

// A small stone room: four damped combs into two allpasses; `decay` sets the
// comb feedback (0.7 short, 0.88 long).
class Reverb {
 public:
  Reverb(float decay, float damping);
  float Process(float x);

 private:
  struct Line {
    std::vector<float> buffer;
    std::size_t at = 0;
    float memory = 0.0f;
  };
  std::vector<Line> combs_;
  std::vector<Line> allpasses_;
  float feedback_;
  float damping_;
};

// Runs `step` over every sample in place.
void Process(Samples& samples, const std::function<float(float)>& step);
// Runs `step` over the clip twice and keeps the second pass, so that a filter
// or a reverb carries its state across the seam of a loop.
void ProcessLooped(Samples& samples, const std::function<float(float)>& step);

// Adds `sound` × gain into `out` from sample `at`; what passes the end is cut,
// or with `wrap` comes in again at the start (a loop's tails).
void MixInto(Samples& out, const Samples& sound, std::ptrdiff_t at, float gain, bool wrap = false);
void MixAt(Samples& out, const Samples& sound, float at_seconds, float gain, bool wrap = false);

// Plays `samples` `rate` times faster (and so higher), by linear interpolation.
Samples Resample(const Samples& samples, float rate);

// One sine partial of an additive tone: its frequency as a multiple of the
// fundamental, its amplitude, the time constant of its decay in seconds (0:
// held) and the time it takes to rise.
struct Partial {
  float ratio = 1.0f;
  float amplitude = 1.0f;
  float decay = 0.0f;
  float attack = 0.002f;
};

struct ToneShape {
  float release = 0.05f;       // fade at the end of the note
  float vibrato_hz = 0.0f;     // pitch wobble
  float vibrato_depth = 0.0f;  // as a fraction of the frequency
  float glide_to = 0.0f;       // if set, the pitch slides exponentially to this ratio
};

// A tone of `seconds` from its partials; partials above the Nyquist
// frequency are left out.
Samples Additive(float hz, float seconds, const std::vector<Partial>& partials,
                 const ToneShape& shape = {});

}  // namespace tuvrel::sounds
