/*
 * Measures how loud a clip is and how smoothly it loops, and adjusts clips in place. Normalise
 * builds on ActiveRmsDb and Peak to find one gain for the whole clip, while SeamJump sets SeamStep
 * against the steps nearby. Normalise, TrimSilence and FadeEdges change the caller's samples; the
 * rest only read them. Nothing is kept between calls, and durations become sample counts through
 * the given rate.
 */
#include "levels.h"

#include <algorithm>
#include <cmath>

namespace tuvrel::sounds {

namespace {

constexpr float kGateDb = -50.0f;

// Mean square over [from, to), summed in double so that long ranges keep their precision; an empty
// range gives 0.
double Energy(const std::vector<float>& s, std::size_t from, std::size_t to) {
  double sum = 0.0;
  for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
  return to > from ? sum / static_cast<double>(to - from) : 0.0;
}

float EnergyDb(double energy) {
  // The factor is 10, not 20, because energy is already a squared amplitude.
  return energy > 0.0 ? static_cast<float>(10.0 * std::log10(energy)) : kSilentDb;
}

}  // namespace

float ToDb(float amplitude) {
  return amplitude > 0.0f ? std::max(kSilentDb, 20.0f * std::log10(amplitude)) : kSilentDb;
}

float FromDb(float db) {
  return std::pow(10.0f, db / 20.0f);
}

float Peak(const std::vector<float>& samples) {
  float peak = 0.0f;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  return peak;
}

float ActiveRmsDb(const std::vector<float>& samples, int sample_rate) {
  // A block is 50 ms, or 2400 samples at 48 kHz; the minimum of 1 keeps the loop advancing at very
  // low rates.
  const std::size_t block = std::max<std::size_t>(1, static_cast<std::size_t>(sample_rate / 20));
  double sum = 0.0;
  int counted = 0;
  for (std::size_t from = 0; from < samples.size(); from += block) {
    const std::size_t to = std::min(samples.size(), from + block);
    // A short remainder joins the loudness only if it is the whole clip.
    if (to - from < block / 4 && from > 0) break;
    const double energy = Energy(samples, from, to);
    if (EnergyDb(energy) > kGateDb) {
      sum += energy;
      ++counted;
    }
  }
  // Energies are averaged, not decibels, and only over counted blocks: one block at -20 dB beside
  // a silent one still reads -20 dB.
  return counted > 0 ? EnergyDb(sum / counted) : kSilentDb;
}

float Normalise(std::vector<float>& samples, int sample_rate, float target_db,
                float peak_limit_db) {
  const float level = ActiveRmsDb(samples, sample_rate);
  const float peak = Peak(samples);
  // A clip with no block above the gate also reads as kSilentDb, so faint noise is left as it is
  // instead of being boosted.
  if (level <= kSilentDb || peak <= 0.0f) return 1.0f;
  // The smaller gain wins: going from -30 to -20 dB asks for 3.16, but a peak of 0.5 under a -1 dB
  // limit allows only about 1.78.
  const float gain = std::min(FromDb(target_db - level), FromDb(peak_limit_db) / peak);
  for (float& s : samples) s *= gain;
  return gain;
}

void TrimSilence(std::vector<float>& samples, int sample_rate, float threshold_db, float lead_s,
                 float tail_s) {
  const float threshold = FromDb(threshold_db);
  auto loud = [&](float s) { return std::abs(s) > threshold; };
  const auto first = std::find_if(samples.begin(), samples.end(), loud);
  // With nothing above the threshold the clip stays whole rather than becoming empty.
  if (first == samples.end()) return;
  // base() of the reverse iterator points one past the last loud sample, so `last` is an exclusive
  // end.
  const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
  const auto lead = static_cast<std::ptrdiff_t>(lead_s * sample_rate);
  const auto tail = static_cast<std::ptrdiff_t>(tail_s * sample_rate);
  const std::ptrdiff_t from = std::max<std::ptrdiff_t>(0, (first - samples.begin()) - lead);
  const std::ptrdiff_t to = std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(samples.size()),
                                                     (last - samples.begin()) + tail);
  samples = std::vector<float>(samples.begin() + from, samples.begin() + to);
}

void FadeEdges(std::vector<float>& samples, int sample_rate, float in_s, float out_s) {
  const std::size_t n = samples.size();
  // Fades are capped at the clip's length; in a very short clip they overlap and both gains apply.
  const auto in = std::min(n, static_cast<std::size_t>(in_s * sample_rate));
  const auto out = std::min(n, static_cast<std::size_t>(out_s * sample_rate));
  constexpr float kPi = 3.14159265f;
  for (std::size_t i = 0; i < in; ++i)
    samples[i] *= 0.5f - 0.5f * std::cos(kPi * static_cast<float>(i) / static_cast<float>(in));
  for (std::size_t i = 0; i < out; ++i)
    samples[n - 1 - i] *=
        0.5f - 0.5f * std::cos(kPi * static_cast<float>(i) / static_cast<float>(out));
}

float SeamStep(const std::vector<float>& samples) {
  return samples.empty() ? 0.0f : std::abs(samples.front() - samples.back());
}

float StepQuantile(const std::vector<float>& samples, float quantile) {
  if (samples.size() < 2) return 0.0f;
  std::vector<float> steps(samples.size() - 1);
  for (std::size_t i = 0; i + 1 < samples.size(); ++i)
    steps[i] = std::abs(samples[i + 1] - samples[i]);
  // The index rounds down: quantile 0.5 of 9 steps picks index 4, and nth_element puts that step
  // in place without a full sort.
  const auto k = static_cast<std::size_t>(std::clamp(quantile, 0.0f, 1.0f) * (steps.size() - 1));
  std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(k), steps.end());
  return steps[k];
}

float SeamJump(const std::vector<float>& samples, int sample_rate) {
  const std::size_t n = samples.size();
  // Half the clip is the limit, so the windows at the start and the end never overlap.
  const std::size_t side = std::min(n / 2, static_cast<std::size_t>(sample_rate / 500));
  if (side < 2) return 0.0f;
  float around = 0.0f;
  for (std::size_t i = 0; i + 1 < side; ++i) {
    around = std::max(around, std::abs(samples[i + 1] - samples[i]));
    around = std::max(around, std::abs(samples[n - 1 - i] - samples[n - 2 - i]));
  }
  // A floor for near-silence, where any step would stand out.
  return SeamStep(samples) / std::max(around, 1e-3f);
}

}  // namespace tuvrel::sounds
