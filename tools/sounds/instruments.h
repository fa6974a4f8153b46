#pragma once

#include "synth.h"

// The voices of the generator's music and effects: struck and plucked bars,
// bells, a soft pad, bass, a brass-like horn, small percussion and the bits
// of water and fire the effects are made of. `seconds` is the length of the
// rendered note; `velocity` from 0 to 1.
namespace tuvrel::sounds::instruments {

Samples Marimba(float hz, float seconds, float velocity);
Samples Kalimba(float hz, float seconds, float velocity);
Samples Bell(float hz, float seconds, float velocity);
// A held chord tone with a slow rise and fall; `brightness` 0 to 1.
Samples Pad(float hz, float seconds, float brightness);
Samples Bass(float hz, float seconds, float velocity);
Samples Horn(float hz, float seconds, float velocity);

Samples Tick(Rng& rng, float velocity);
Samples WoodBlock(float hz, float velocity);
Samples SoftKick(float velocity);
// A crash of filtered noise that dies away over `seconds`.
Samples Cymbal(Rng& rng, float seconds, float velocity);

// A short burst of band-passed noise with an exponential decay.
Samples NoiseBurst(Rng& rng, float seconds, float centre_hz, float q, float decay_s);
// An air bubble: a sine whose pitch rises as it dies away.
Samples Bubble(float hz, float seconds);
// A drop of water falling back: a short, bright rising blip.
Samples Droplet(float hz, float velocity);

}  // namespace tuvrel::sounds::instruments
