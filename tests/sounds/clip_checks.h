#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "levels.h"
#include "voice_script.h"
#include "wav.h"

namespace sounds_test {

inline std::filesystem::path GeneratedDir() {
  return TUVREL_GENERATED_ASSET_DIR;
}

inline std::filesystem::path ClipFile(const std::string& resource) {
  return GeneratedDir() / (resource + ".wav");
}

inline nlohmann::json VoiceScript() {
  std::ifstream in(TUVREL_VOICE_SCRIPT);
  return nlohmann::json::parse(in);
}

inline std::vector<std::string> VoiceNames() {
  std::vector<std::string> errors;
  auto names = tuvrel::sounds::VoiceNames(VoiceScript(), &errors);
  EXPECT_TRUE(errors.empty()) << errors.front();
  return names;
}

// Every clip sits within this band of loudness, so that none is much louder
// than another, and stays below this peak, so that none clips.
inline constexpr float kQuietestDb = -26.0f;
inline constexpr float kLoudestDb = -15.0f;
inline constexpr float kHighestPeakDb = -0.9f;

// Reads a clip and checks what every clip must be: the game's format, heard
// (not silent), within the level band and not clipped.
inline std::optional<tuvrel::sounds::Clip> ReadGoodClip(const std::string& resource) {
  using namespace tuvrel::sounds;
  std::string error;
  auto clip = ReadWav(ClipFile(resource), &error);
  if (!clip) {
    ADD_FAILURE() << resource << ": " << error;
    return std::nullopt;
  }
  EXPECT_EQ(clip->sample_rate, kSampleRate) << resource;
  EXPECT_GT(clip->Seconds(), 0.1) << resource;
  const float level = ActiveRmsDb(clip->samples, clip->sample_rate);
  EXPECT_GE(level, kQuietestDb) << resource << " is too quiet";
  EXPECT_LE(level, kLoudestDb) << resource << " is too loud";
  EXPECT_LE(ToDb(Peak(clip->samples)), kHighestPeakDb) << resource << " clips";
  return clip;
}

}  // namespace sounds_test
