/*
 * Renders single notes and noises as sample buffers for the recipes and the score to mix. The
 * pitched voices hand Additive a list of partials, each given as frequency ratio, amplitude, decay
 * and attack, followed by shape settings such as a pitch slide. Tick, Cymbal and NoiseBurst
 * instead filter noise and multiply it by an exponential fall. These three draw from the caller's
 * Rng, so the order of calls decides which noise each one gets.
 */
#include "instruments.h"

#include <algorithm>
#include <cmath>

#include "levels.h"

namespace tuvrel::sounds::instruments {

Samples Marimba(float hz, float seconds, float velocity) {
  // Low bars ring longer: the decay is 0.4 at 440 Hz and 0.85 at 110 Hz, where the floor on hz
  // stops it growing further and rules out a division by zero.
  const float d = 0.25f + 0.15f * (440.0f / std::max(hz, 110.0f));
  return Additive(hz, seconds,
                  {{1.0f, velocity, d, 0.002f},
                   {3.93f, 0.35f * velocity, d * 0.25f, 0.001f},
                   {9.2f, 0.08f * velocity, d * 0.08f, 0.001f}},
                  {0.04f});
}

Samples Kalimba(float hz, float seconds, float velocity) {
  return Additive(hz, seconds,
                  {{1.0f, velocity, 0.55f, 0.003f},
                   {5.4f, 0.18f * velocity, 0.07f, 0.001f},
                   {13.0f, 0.05f * velocity, 0.02f, 0.001f}},
                  {0.06f});
}

Samples Bell(float hz, float seconds, float velocity) {
  return Additive(hz, seconds,
                  {{1.0f, velocity, 1.1f, 0.002f},
                   {2.0f, 0.5f * velocity, 0.8f, 0.002f},
                   {2.76f, 0.35f * velocity, 0.55f, 0.002f},
                   {5.4f, 0.18f * velocity, 0.28f, 0.001f},
                   {8.93f, 0.08f * velocity, 0.14f, 0.001f}},
                  {0.08f});
}

Samples Pad(float hz, float seconds, float brightness) {
  std::vector<Partial> partials;
  for (int k = 1; k <= 6; ++k) {
    // Harmonics weaken by this power and by 1/k: at brightness 0.3 the base is 0.47, so the second
    // gets 0.235.
    const float amp = std::pow(0.35f + 0.4f * brightness, static_cast<float>(k - 1)) / k;
    // The rise takes at most 30% of the note and the fall below at most 40%, so both fit into a
    // short chord.
    const float attack = std::min(0.6f, seconds * 0.3f);
    // Two slightly detuned layers make the tone breathe.
    partials.push_back({static_cast<float>(k) * 1.0015f, amp * 0.5f, 0.0f, attack});
    // The two layers of harmonic k lie 0.003 * k * hz apart, so at 220 Hz the fundamentals beat
    // about 0.66 times a second.
    partials.push_back({static_cast<float>(k) * 0.9985f, amp * 0.5f, 0.0f, attack});
  }
  return Additive(hz, seconds, partials, {std::min(0.8f, seconds * 0.4f)});
}

Samples Bass(float hz, float seconds, float velocity) {
  return Additive(hz, seconds,
                  {{1.0f, velocity, 1.6f, 0.01f},
                   {2.0f, 0.3f * velocity, 0.6f, 0.01f},
                   {3.0f, 0.08f * velocity, 0.3f, 0.01f}},
                  {0.12f});
}

Samples Horn(float hz, float seconds, float velocity) {
  std::vector<Partial> partials;
  for (int k = 1; k <= 10; ++k) {
    // The upper harmonics rise later, as a horn's tone opens up.
    partials.push_back({static_cast<float>(k), velocity / (k * 0.8f + 0.2f), 0.0f,
                        0.015f + 0.012f * static_cast<float>(k)});
  }
  return Additive(hz, seconds, partials, {0.12f, 5.0f, 0.004f});
}

Samples Tick(Rng& rng, float velocity) {
  Samples out(SampleCount(0.03f));
  Biquad hp = Biquad::HighPass(6000.0f, 0.7f);
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = velocity * hp.Process(rng.Noise()) * std::exp(-Seconds(i) / 0.008f);
  return out;
}

Samples WoodBlock(float hz, float velocity) {
  return Additive(hz, 0.12f,
                  {{1.0f, velocity, 0.03f, 0.0005f}, {2.71f, 0.4f * velocity, 0.012f, 0.0005f}},
                  {0.01f});
}

Samples SoftKick(float velocity) {
  return Additive(110.0f, 0.3f, {{1.0f, velocity, 0.12f, 0.002f}}, {0.05f, 0.0f, 0.0f, 0.45f});
}

Samples Cymbal(Rng& rng, float seconds, float velocity) {
  Samples out(SampleCount(seconds));
  Biquad hp = Biquad::HighPass(4500.0f, 0.6f);
  Biquad band = Biquad::BandPass(7000.0f, 0.8f);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float x = rng.Noise();
    out[i] = velocity * (0.6f * hp.Process(x) + 0.5f * band.Process(x)) *
             std::exp(-Seconds(i) / (seconds * 0.3f));
  }
  // The decay alone leaves about 3.6% of the level at the end, so the last 50 ms are faded to zero
  // to avoid a click.
  FadeEdges(out, kSampleRate, 0.002f, 0.05f);
  return out;
}

Samples NoiseBurst(Rng& rng, float seconds, float centre_hz, float q, float decay_s) {
  Samples out(SampleCount(seconds));
  Biquad band = Biquad::BandPass(centre_hz, q);
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = band.Process(rng.Noise()) * std::exp(-Seconds(i) / decay_s);
  FadeEdges(out, kSampleRate, 0.001f, 0.01f);
  return out;
}

// Longer bubbles slide further: the ratio is 1.9 at 30 ms and stays at 2.8 from 60 ms on.
Samples Bubble(float hz, float seconds) {
  return Additive(hz, seconds, {{1.0f, 1.0f, seconds * 0.35f, 0.002f}},
                  {0.005f, 0.0f, 0.0f, 1.0f + 1.8f * std::min(1.0f, seconds / 0.06f)});
}

Samples Droplet(float hz, float velocity) {
  return Additive(hz, 0.05f, {{1.0f, velocity, 0.012f, 0.0005f}}, {0.005f, 0.0f, 0.0f, 1.6f});
}

}  // namespace tuvrel::sounds::instruments
