// The menu's clicks: select and deselect, paging, start and back.
#include <cmath>

#include "instruments.h"
#include "recipes.h"

namespace tuvrel::sounds::recipes {

namespace {

// A short bright blip that slides from `hz` by the ratio `slide`.
Samples Blip(float hz, float slide, float seconds, float decay) {
  return Additive(hz, seconds, {{1.0f, 1.0f, decay, 0.001f}, {2.0f, 0.25f, decay * 0.5f, 0.001f}},
                  {0.01f, 0.0f, 0.0f, slide});
}

// A page turning: noise through a band that sweeps from `from_hz` to `to_hz`.
Samples Swish(Rng& rng, float from_hz, float to_hz, float seconds) {
  Samples out(SampleCount(seconds));
  SweepFilter filter(1.5f);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float u = Seconds(i) / seconds;
    filter.Process(rng.Noise(), from_hz * std::pow(to_hz / from_hz, u));
    out[i] = std::sin(kPi * u) * std::sin(kPi * u) * filter.band();
  }
  return out;
}

}  // namespace

Samples MenuSelect() {
  Rng rng("menu_select");
  Samples out(SampleCount(0.15f));
  MixAt(out, instruments::Tick(rng, 0.6f), 0.0f, 1.0f);
  MixAt(out, Blip(1320.0f, 1.33f, 0.14f, 0.045f), 0.0f, 0.8f);
  return out;
}

Samples MenuDeselect() {
  Rng rng("menu_deselect");
  Samples out(SampleCount(0.15f));
  MixAt(out, instruments::Tick(rng, 0.3f), 0.0f, 1.0f);
  MixAt(out, Blip(880.0f, 0.75f, 0.14f, 0.04f), 0.0f, 0.8f);
  return out;
}

Samples MenuPageForward() {
  Rng rng("menu_page_forward");
  Samples out(SampleCount(0.3f));
  MixAt(out, Swish(rng, 700.0f, 3500.0f, 0.22f), 0.0f, 1.4f);
  MixAt(out, instruments::WoodBlock(1100.0f, 0.5f), 0.17f, 1.0f);
  return out;
}

Samples MenuPageBack() {
  Rng rng("menu_page_back");
  Samples out(SampleCount(0.3f));
  MixAt(out, Swish(rng, 3500.0f, 700.0f, 0.22f), 0.0f, 1.4f);
  MixAt(out, instruments::WoodBlock(820.0f, 0.5f), 0.17f, 1.0f);
  return out;
}

Samples MenuGameStart() {
  Samples out(SampleCount(1.2f));
  // C, E, G, C rising, the last one ringing with a bell.
  const int notes[] = {72, 76, 79, 84};
  for (int k = 0; k < 4; ++k)
    MixAt(out, instruments::Marimba(NoteHz(notes[k]), 0.7f, 0.8f), 0.07f * k, 1.0f);
  MixAt(out, instruments::Bell(NoteHz(84), 0.95f, 0.6f), 0.21f, 0.8f);
  MixAt(out, instruments::Bell(NoteHz(91), 0.9f, 0.3f), 0.24f, 0.6f);
  return out;
}

Samples BackClick() {
  Samples out(SampleCount(0.3f));
  MixAt(out, Blip(NoteHz(79), 1.0f, 0.12f, 0.04f), 0.0f, 0.9f);
  MixAt(out, Blip(NoteHz(72), 0.97f, 0.18f, 0.05f), 0.08f, 0.9f);
  return out;
}

}  // namespace tuvrel::sounds::recipes
