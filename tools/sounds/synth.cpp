/*
 * Computes sound as plain float buffers: additive tones and seeded noise are the raw material,
 * filters and a reverb shape it one sample at a time, and the mixing functions add the results
 * into a longer buffer. The filters, the reverb and the noise generator carry state from one call
 * to the next, so an object should serve one signal, fed in order. Times in seconds become sample
 * positions by rounding at kSampleRate.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace tuvrel::sounds {

// A negative time counts as zero, which keeps the cast to an unsigned size valid.
std::size_t SampleCount(float seconds) {
  return static_cast<std::size_t>(std::lround(std::max(0.0f, seconds) * kSampleRate));
}

float Seconds(std::size_t samples) {
  return static_cast<float>(samples) / kSampleRate;
}

float NoteHz(int note) {
  return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f);
}

// At 100.3 Hz a loop of 2 s holds 200.6 cycles; rounded to 201 that gives 100.5 Hz. The floor of
// one cycle keeps very low tones from becoming 0 Hz, and `loop_seconds` must be above zero.
float LoopHz(float hz, float loop_seconds) {
  return std::max(1.0f, std::round(hz * loop_seconds)) / loop_seconds;
}

// Folds the name in byte by byte, so the name alone fixes the sequence. The cast gives the same
// seed whether char is signed or not.
Rng::Rng(std::string_view name) : state_(1469598103934665603ull) {
  for (char c : name) state_ = (state_ ^ static_cast<unsigned char>(c)) * 1099511628211ull;
}

std::uint64_t Rng::Next() {
  std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

// The top 24 bits fit a float exactly, so the largest result is just under 1 and never rounds up
// to it.
float Rng::Uniform() {
  return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24);
}

float Rng::Range(float low, float high) {
  return low + (high - low) * Uniform();
}

float Rng::Noise() {
  return Range(-1.0f, 1.0f);
}

void OnePole::SetCutoff(float hz) {
  a_ = 1.0f - std::exp(-kTwoPi * std::clamp(hz, 1.0f, kNyquist) / kSampleRate);
}

float OnePole::LowPass(float x) {
  y_ += a_ * (x - y_);
  return y_;
}

namespace {

struct Cookbook {
  float w, cosw, alpha;
};

// The upper clamp keeps w below pi, so sin(w) and with it alpha stay positive, as a stable filter
// needs. `q` must be above zero.
Cookbook Prepare(float hz, float q) {
  const float w = kTwoPi * std::clamp(hz, 1.0f, kNyquist * 0.98f) / kSampleRate;
  return {w, std::cos(w), std::sin(w) / (2.0f * q)};
}

}  // namespace

Biquad Biquad::LowPass(float hz, float q) {
  const Cookbook c = Prepare(hz, q);
  const float a0 = 1.0f + c.alpha;
  Biquad f;
  f.b0_ = (1.0f - c.cosw) / 2.0f / a0;
  f.b1_ = (1.0f - c.cosw) / a0;
  f.b2_ = f.b0_;
  f.a1_ = -2.0f * c.cosw / a0;
  f.a2_ = (1.0f - c.alpha) / a0;
  return f;
}

Biquad Biquad::HighPass(float hz, float q) {
  const Cookbook c = Prepare(hz, q);
  const float a0 = 1.0f + c.alpha;
  Biquad f;
  f.b0_ = (1.0f + c.cosw) / 2.0f / a0;
  f.b1_ = -(1.0f + c.cosw) / a0;
  f.b2_ = f.b0_;
  f.a1_ = -2.0f * c.cosw / a0;
  f.a2_ = (1.0f - c.alpha) / a0;
  return f;
}

Biquad Biquad::BandPass(float hz, float q) {
  const Cookbook c = Prepare(hz, q);
  const float a0 = 1.0f + c.alpha;
  Biquad f;
  f.b0_ = c.alpha / a0;
  f.b1_ = 0.0f;
  f.b2_ = -c.alpha / a0;
  f.a1_ = -2.0f * c.cosw / a0;
  f.a2_ = (1.0f - c.alpha) / a0;
  return f;
}

// The history moves oldest first; the other order would put the newest value into both slots.
float Biquad::Process(float x) {
  const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

float SweepFilter::Process(float x, float cutoff_hz) {
  // Two passes per sample keep the filter stable up to high cutoffs.
  const float f =
      2.0f * std::sin(kPi * std::clamp(cutoff_hz, 20.0f, kNyquist * 0.45f) / (2.0f * kSampleRate));
  // Each pass advances half a sample, hence the doubled sample rate in the divisor above. At the
  // top of the clamp f is about 2 sin(0.1125 pi) = 0.69.
  for (int pass = 0; pass < 2; ++pass) {
    low_ += f * band_;
    const float high = x - low_ - damping_ * band_;
    band_ += f * high;
  }
  return low_;
}

Reverb::Reverb(float decay, float damping) : feedback_(decay), damping_(damping) {
  // The lengths are different primes, so echoes from different lines seldom fall on the same
  // sample.
  for (int length : {557, 593, 641, 677}) combs_.push_back({std::vector<float>(length), 0, 0.0f});
  for (int length : {277, 211}) allpasses_.push_back({std::vector<float>(length), 0, 0.0f});
}

float Reverb::Process(float x) {
  float out = 0.0f;
  for (Line& comb : combs_) {
    const float y = comb.buffer[comb.at];
    // A low-pass inside the feedback path: high frequencies lose more on each round than low ones.
    // The feedback must stay below 1 for the tail to die away.
    comb.memory = y * (1.0f - damping_) + comb.memory * damping_;
    comb.buffer[comb.at] = x + comb.memory * feedback_;
    comb.at = (comb.at + 1) % comb.buffer.size();
    out += y;
  }
  out *= 0.25f;
  for (Line& allpass : allpasses_) {
    const float delayed = allpass.buffer[allpass.at];
    const float y = delayed - 0.5f * out;
    allpass.buffer[allpass.at] = out + 0.5f * delayed;
    allpass.at = (allpass.at + 1) % allpass.buffer.size();
    out = y;
  }
  return out;
}

void Process(Samples& samples, const std::function<float(float)>& step) {
  for (float& s : samples) s = step(s);
}

void ProcessLooped(Samples& samples, const std::function<float(float)>& step) {
  for (float s : samples) step(s);
  Process(samples, step);
}

void MixInto(Samples& out, const Samples& sound, std::ptrdiff_t at, float gain, bool wrap) {
  const auto n = static_cast<std::ptrdiff_t>(out.size());
  if (n == 0) return;
  for (std::size_t i = 0; i < sound.size(); ++i) {
    std::ptrdiff_t k = at + static_cast<std::ptrdiff_t>(i);
    if (wrap) {
      // The remainder of a negative number is negative in C++, so n is added once more: with n =
      // 10, k = -3 gives 7.
      k = ((k % n) + n) % n;
    } else if (k < 0 || k >= n) {
      continue;
    }
    out[static_cast<std::size_t>(k)] += gain * sound[i];
  }
}

void MixAt(Samples& out, const Samples& sound, float at_seconds, float gain, bool wrap) {
  MixInto(out, sound, static_cast<std::ptrdiff_t>(std::lround(at_seconds * kSampleRate)), gain,
          wrap);
}

Samples Resample(const Samples& samples, float rate) {
  if (samples.empty() || rate <= 0.0f) return samples;
  // The last position read stays within the input: 5 samples at rate 2 give 4 / 2 + 1 = 3, read at
  // 0, 2 and 4.
  const auto n = static_cast<std::size_t>(static_cast<float>(samples.size() - 1) / rate) + 1;
  Samples out(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double at = static_cast<double>(i) * rate;
    const auto k = std::min(static_cast<std::size_t>(at), samples.size() - 1);
    const float f = static_cast<float>(at - static_cast<double>(k));
    const float next = k + 1 < samples.size() ? samples[k + 1] : samples[k];
    out[i] = samples[k] + f * (next - samples[k]);
  }
  return out;
}

Samples Additive(float hz, float seconds, const std::vector<Partial>& partials,
                 const ToneShape& shape) {
  const std::size_t n = SampleCount(seconds);
  const std::size_t release = std::min(n, SampleCount(shape.release));
  Samples out(n, 0.0f);
  for (const Partial& p : partials) {
    // Tests the highest pitch the glide reaches; a downward glide is highest at its start, hence
    // the floor of 1.
    if (hz * p.ratio * (shape.glide_to > 0.0f ? std::max(1.0f, shape.glide_to) : 1.0f) >=
        kNyquist * 0.9f)
      continue;
    double phase = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
      const float t = Seconds(i);
      float f = hz * p.ratio;
      if (shape.glide_to > 0.0f) f *= std::pow(shape.glide_to, t / seconds);
      if (shape.vibrato_depth > 0.0f)
        f *= 1.0f + shape.vibrato_depth * std::sin(kTwoPi * shape.vibrato_hz * t);
      // Phase is summed step by step rather than taken as f × t, so a changing pitch bends the
      // wave without jumps.
      phase += static_cast<double>(f) / kSampleRate;
      if (phase >= 1.0) phase -= 1.0;
      float env = p.attack > 0.0f ? std::min(1.0f, t / p.attack) : 1.0f;
      if (p.decay > 0.0f) env *= std::exp(-t / p.decay);
      out[i] += p.amplitude * env * static_cast<float>(std::sin(kTwoPi * phase));
    }
  }
  // Counts back from the end: with a release of 4 the last samples are scaled by 0.75, 0.5, 0.25
  // and 0.
  for (std::size_t i = 0; i < release; ++i)
    out[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(release);
  return out;
}

}  // namespace tuvrel::sounds
