#pragma once

#include "engine/components.h"

// How the game's particles fly and fade (docs/LOOK.md): the colour, size and
// rate stay the caller's.
namespace particle_looks {

// Tongues of flame rising and narrowing, yellow-white turning deep orange.
void Fire(engine::ParticleSystem& p);
// Bubbles rising and swaying, growing a little as they go up.
void Bubbles(engine::ParticleSystem& p);
// Droplets thrown up along the forward axis from a ring around the emitter,
// in one burst, falling back.
void Splash(engine::ParticleSystem& p);

}  // namespace particle_looks
