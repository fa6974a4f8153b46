// The plunge, the surfacing, bubbles and the splash.
#include <algorithm>
#include <cmath>

#include "instruments.h"
#include "recipes.h"

namespace tuvrel::sounds::recipes {

namespace {

using instruments::Bubble;
using instruments::Droplet;
using instruments::NoiseBurst;

// Rushing water: noise through a low-pass whose cutoff moves from `from_hz`
// to `to_hz`, shaped by a rise and an exponential fall.
Samples Rush(Rng& rng, float seconds, float from_hz, float to_hz, float rise_s, float fall_s) {
  Samples out(SampleCount(seconds));
  SweepFilter filter(0.9f);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = Seconds(i);
    const float cutoff = from_hz * std::pow(to_hz / from_hz, t / seconds);
    const float env = std::min(1.0f, t / rise_s) * std::exp(-std::max(0.0f, t - rise_s) / fall_s);
    out[i] = env * filter.Process(rng.Noise(), cutoff);
  }
  return out;
}

void AddBubbles(Samples& out, Rng& rng, int count, float from_s, float to_s, float low_hz,
                float high_hz, float gain, bool wrap) {
  for (int i = 0; i < count; ++i) {
    const float length = rng.Range(0.03f, 0.09f);
    // Small bubbles sing high and short, big ones low and longer.
    const float hz = high_hz - (high_hz - low_hz) * (length - 0.03f) / 0.06f;
    MixAt(out, Bubble(hz * rng.Range(0.9f, 1.1f), length), rng.Range(from_s, to_s),
          gain * rng.Range(0.4f, 1.0f), wrap);
  }
}

}  // namespace

Samples WaterIn() {
  Rng rng("water_in");
  Samples out(SampleCount(1.6f));
  // The body breaks the surface...
  MixAt(out, NoiseBurst(rng, 0.25f, 1400.0f, 0.6f, 0.05f), 0.0f, 1.2f);
  // ...with a deep gulp of water closing over it...
  MixAt(out,
        Additive(210.0f, 0.5f, {{1.0f, 1.0f, 0.16f, 0.004f}, {2.0f, 0.2f, 0.08f, 0.004f}},
                 {0.05f, 0.0f, 0.0f, 0.4f}),
        0.02f, 0.9f);
  // ...then the muffled rush of sinking, and the air it leaves behind.
  MixAt(out, Rush(rng, 1.5f, 2500.0f, 250.0f, 0.03f, 0.45f), 0.02f, 1.6f);
  AddBubbles(out, rng, 22, 0.12f, 1.4f, 300.0f, 1100.0f, 0.6f, false);
  return out;
}

Samples WaterOut() {
  Rng rng("water_out");
  Samples out(SampleCount(1.4f));
  // Water streams off as the head rises, brightening as it comes up...
  MixAt(out, Rush(rng, 0.9f, 300.0f, 5000.0f, 0.45f, 0.18f), 0.0f, 1.4f);
  // ...the surface breaks...
  MixAt(out, NoiseBurst(rng, 0.5f, 3200.0f, 0.7f, 0.12f), 0.42f, 0.9f);
  // ...and drops fall back.
  for (int i = 0; i < 12; ++i)
    MixAt(out, Droplet(rng.Range(1200.0f, 2800.0f), rng.Range(0.3f, 0.8f)), rng.Range(0.5f, 1.3f),
          0.5f);
  return out;
}

Samples Bubbles() {
  Rng rng("bubbles");
  Samples out(SampleCount(2.0f));
  AddBubbles(out, rng, 26, 0.0f, 2.0f, 450.0f, 1700.0f, 1.0f, true);
  return out;
}

Samples Splash() {
  Rng rng("splash");
  Samples out(SampleCount(1.3f));
  MixAt(out, NoiseBurst(rng, 0.8f, 900.0f, 0.5f, 0.12f), 0.0f, 1.0f);
  MixAt(out, NoiseBurst(rng, 0.9f, 2600.0f, 0.6f, 0.22f), 0.01f, 0.8f);
  MixAt(out, NoiseBurst(rng, 0.6f, 5000.0f, 0.8f, 0.15f), 0.05f, 0.4f);
  for (int i = 0; i < 18; ++i)
    MixAt(out, Droplet(rng.Range(1000.0f, 3200.0f), rng.Range(0.3f, 0.9f)), rng.Range(0.15f, 1.15f),
          0.45f);
  return out;
}

}  // namespace tuvrel::sounds::recipes
