#pragma once

#include <vector>

namespace tuvrel::sounds {

// Levels in decibels relative to full scale; silence reads as kSilentDb.
inline constexpr float kSilentDb = -120.0f;

float ToDb(float amplitude);
float FromDb(float db);

// The largest absolute sample.
float Peak(const std::vector<float>& samples);

// How loud a clip sounds: the RMS over its 50 ms blocks that are louder than
// -50 dBFS, so that pauses between words or notes do not count. A clip
// shorter than one block is one block.
float ActiveRmsDb(const std::vector<float>& samples, int sample_rate);

// Scales the clip so that its active RMS is `target_db`, or less if its peak
// would then pass `peak_limit_db`. Returns the gain applied (1 for silence).
float Normalise(std::vector<float>& samples, int sample_rate, float target_db, float peak_limit_db);

// Cuts what is quieter than `threshold_db` at both ends, keeping `lead_s`
// before the first and `tail_s` after the last louder sample.
void TrimSilence(std::vector<float>& samples, int sample_rate, float threshold_db, float lead_s,
                 float tail_s);

// Raised-cosine fades over the first `in_s` and the last `out_s` seconds, so
// that a one-shot starts and stops without a click.
void FadeEdges(std::vector<float>& samples, int sample_rate, float in_s, float out_s);

// The step from the last sample back to the first, and the given quantile (0
// to 1) of the steps inside the clip.
float SeamStep(const std::vector<float>& samples);
float StepQuantile(const std::vector<float>& samples, float quantile);

// How much the step from the last sample back to the first stands out from
// the steps around it (2 ms on either side), as a looping source plays it: 1
// or less is as smooth as the rest, a click is many times more.
float SeamJump(const std::vector<float>& samples, int sample_rate);

}  // namespace tuvrel::sounds
