// The fire of the room's windows (its loop swells with the gaze) and the
// exit's call, the loop that swells as the player looks up at the flame.
#include <algorithm>
#include <cmath>

#include "instruments.h"
#include "recipes.h"

namespace tuvrel::sounds::recipes {

namespace {

constexpr float kLoopSeconds = 4.0f;

// A slow wobble that repeats `cycles` times in the loop.
float Wobble(float t, int cycles, float phase) {
  return std::sin(kTwoPi * (static_cast<float>(cycles) * t / kLoopSeconds + phase));
}

}  // namespace

Samples FireLoop() {
  Rng rng("fire_loop");
  const std::size_t n = SampleCount(kLoopSeconds);
  // The roar: low noise that breathes with the flame.
  Samples roar(n);
  for (std::size_t i = 0; i < n; ++i) {
    const float t = Seconds(i);
    const float breath = 0.7f + 0.18f * Wobble(t, 2, 0.1f) + 0.12f * Wobble(t, 5, 0.6f);
    roar[i] = breath * rng.Noise();
  }
  Biquad low = Biquad::LowPass(500.0f, 0.7f);
  Biquad body = Biquad::BandPass(170.0f, 1.2f);
  ProcessLooped(roar, [&](float x) { return 0.6f * low.Process(x) + 0.8f * body.Process(x); });
  // The hiss of the burning, high and faint.
  Samples hiss(n);
  for (std::size_t i = 0; i < n; ++i)
    hiss[i] = (0.6f + 0.4f * Wobble(Seconds(i), 7, 0.3f)) * rng.Noise();
  Biquad high = Biquad::HighPass(3000.0f, 0.7f);
  ProcessLooped(hiss, [&](float x) { return high.Process(x); });
  Samples out(n);
  MixInto(out, roar, 0, 1.0f);
  MixInto(out, hiss, 0, 0.05f);
  // Crackles: many small snaps and a few louder pops, wrapping at the seam.
  for (int i = 0; i < 110; ++i) {
    const float size = rng.Uniform();
    MixAt(out, instruments::NoiseBurst(rng, 0.02f, rng.Range(1800.0f, 5000.0f), 1.2f, 0.002f),
          rng.Range(0.0f, kLoopSeconds), 0.5f + 1.2f * size * size * size, true);
  }
  for (int i = 0; i < 9; ++i)
    MixAt(out, instruments::NoiseBurst(rng, 0.06f, rng.Range(600.0f, 1100.0f), 3.0f, 0.008f),
          rng.Range(0.0f, kLoopSeconds), 1.6f, true);
  return out;
}

Samples FireBurst() {
  Rng rng("fire_burst");
  Samples out(SampleCount(1.0f));
  // A flame flaring up: a rising roar with a burst of crackles.
  SweepFilter filter(0.8f);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = Seconds(i);
    const float env = std::min(1.0f, t / 0.12f) * std::exp(-std::max(0.0f, t - 0.12f) / 0.3f);
    out[i] = env * filter.Process(rng.Noise(), 300.0f + 2500.0f * std::min(1.0f, t / 0.2f));
  }
  for (int i = 0; i < 30; ++i)
    MixAt(out, instruments::NoiseBurst(rng, 0.02f, rng.Range(1800.0f, 5000.0f), 1.2f, 0.002f),
          rng.Range(0.05f, 0.8f), rng.Range(0.2f, 0.8f));
  return out;
}

Samples ExitCall() {
  Rng rng("exit_kecha");
  const std::size_t n = SampleCount(kLoopSeconds);
  Samples out(n);
  // A bright open chord (A, E, A, C sharp, E) whose paired tones beat slowly
  // against each other; every frequency repeats a whole number of times in the
  // loop, so the seam cannot be heard.
  const int notes[] = {57, 64, 69, 73, 76, 81};
  for (int k = 0; k < 6; ++k) {
    const float hz = LoopHz(NoteHz(notes[k]), kLoopSeconds);
    const float amp = 0.25f / (1.0f + 0.25f * static_cast<float>(k));
    for (std::size_t i = 0; i < n; ++i) {
      const float t = Seconds(i);
      const float shimmer = 0.75f + 0.25f * Wobble(t, 3 + k, 0.15f * static_cast<float>(k));
      out[i] += amp * shimmer *
                (std::sin(kTwoPi * hz * t) + 0.6f * std::sin(kTwoPi * (hz + 0.75f) * t) +
                 0.15f * std::sin(kTwoPi * 2.0f * hz * t));
    }
  }
  // Air rushing upward.
  Samples air(n);
  for (std::size_t i = 0; i < n; ++i)
    air[i] = (0.7f + 0.3f * Wobble(Seconds(i), 2, 0.0f)) * rng.Noise();
  SweepFilter band(2.0f);
  ProcessLooped(air, [&](float x) {
    band.Process(x, 2200.0f);
    return band.band();
  });
  MixInto(out, air, 0, 0.5f);
  return out;
}

}  // namespace tuvrel::sounds::recipes
