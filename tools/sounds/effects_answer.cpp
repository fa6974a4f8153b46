// The end of the answer: success, failure, the creatures' flight and the
// game-clear sting.
#include <cmath>

#include "instruments.h"
#include "recipes.h"

namespace tuvrel::sounds::recipes {

namespace {

void AddRoom(Samples& out, float decay, float wet) {
  Reverb room(decay, 0.3f);
  Process(out, [&](float x) { return x + wet * room.Process(x); });
}

}  // namespace

Samples AnswerSuccess() {
  Samples out(SampleCount(2.0f));
  // A rising major arpeggio, then the chord rung on bells.
  const int run[] = {72, 76, 79, 84};
  for (int k = 0; k < 4; ++k)
    MixAt(out, instruments::Marimba(NoteHz(run[k]), 0.8f, 0.9f), 0.09f * k, 0.9f);
  for (int note : {84, 88, 91})
    MixAt(out, instruments::Bell(NoteHz(note), 1.6f, 0.7f), 0.36f, 0.6f);
  AddRoom(out, 0.8f, 0.35f);
  return out;
}

Samples AnswerFailure() {
  Samples out(SampleCount(1.7f));
  // Three falling steps of a muted horn, the last one drooping.
  const int steps[] = {67, 66, 65};
  for (int k = 0; k < 3; ++k)
    MixAt(out,
          Additive(NoteHz(steps[k]), 0.3f,
                   {{1, 1, 0, 0.02f}, {2, 0.4f, 0, 0.03f}, {3, 0.15f, 0, 0.04f}}, {0.06f}),
          0.3f * k, 0.8f);
  MixAt(out,
        Additive(NoteHz(64), 0.75f,
                 {{1, 1, 0.6f, 0.02f}, {2, 0.4f, 0.4f, 0.03f}, {3, 0.15f, 0.3f, 0.04f}},
                 {0.25f, 5.5f, 0.012f, 0.94f}),
        0.9f, 0.9f);
  AddRoom(out, 0.7f, 0.2f);
  return out;
}

Samples UfoFly() {
  Rng rng("ufo_fly");
  Samples out(SampleCount(3.0f));
  // A warbling rise, as the creatures float up into the saucer's beam.
  MixAt(out,
        Additive(260.0f, 2.6f, {{1, 1, 0, 0.15f}, {2, 0.3f, 0, 0.2f}, {3, 0.1f, 0, 0.25f}},
                 {0.6f, 7.0f, 0.03f, 5.5f}),
        0.0f, 0.7f);
  // Sparkles around it.
  for (int i = 0; i < 16; ++i)
    MixAt(out, instruments::Bell(rng.Range(1500.0f, 3500.0f), 0.4f, 0.3f), rng.Range(0.2f, 2.4f),
          0.35f);
  AddRoom(out, 0.75f, 0.3f);
  return out;
}

Samples GameClear() {
  Rng rng("game_clear");
  Samples out(SampleCount(3.2f));
  // G, C, E pick-up notes into a held C major chord on horns.
  const int pickups[] = {67, 72, 76};
  for (int k = 0; k < 3; ++k)
    MixAt(out, instruments::Horn(NoteHz(pickups[k]), 0.16f, 0.8f), 0.13f * k, 0.6f);
  for (int note : {60, 64, 67, 72, 79})
    MixAt(out, instruments::Horn(NoteHz(note), 2.2f, 0.7f), 0.39f, 0.35f);
  MixAt(out, instruments::Cymbal(rng, 2.4f, 0.8f), 0.39f, 0.5f);
  MixAt(out, instruments::Bass(NoteHz(36), 2.0f, 1.0f), 0.39f, 0.7f);
  for (int note : {84, 88, 91, 96})
    MixAt(out, instruments::Bell(NoteHz(note), 1.5f, 0.4f), 0.39f + 0.06f * (note - 84) / 4.0f,
          0.25f);
  AddRoom(out, 0.82f, 0.3f);
  return out;
}

}  // namespace tuvrel::sounds::recipes
