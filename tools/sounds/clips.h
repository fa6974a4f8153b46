#pragma once

#include <string_view>
#include <vector>

#include "synth.h"

namespace tuvrel::sounds {

// How a clip is made and how loud it is meant to sound.
struct ClipRecipe {
  const char* name;  // resource name under "Sound/"
  bool loop;         // played as a loop: its end runs on into its start
  float level_db;    // active RMS it is normalised to
  Samples (*make)();
};

// Levels: voices sit a little above the effects and the music below them, so
// that a spoken line is heard over the music.
inline constexpr float kEffectLevelDb = -20.0f;
inline constexpr float kMusicLevelDb = -22.0f;
inline constexpr float kVoiceLevelDb = -18.0f;
// No sample goes above this, so nothing clips.
inline constexpr float kPeakLimitDb = -1.0f;

// Every effect and piece of music the generator makes, in a fixed order.
const std::vector<ClipRecipe>& AllClips();
// The recipe of `name`, or nullptr.
const ClipRecipe* FindClip(std::string_view name);
// Makes the clip, softens the edges of a one-shot and sets its level.
Clip RenderClip(const ClipRecipe& recipe);

}  // namespace tuvrel::sounds
