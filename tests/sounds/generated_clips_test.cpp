// What the build made: every effect, piece of music and voice exists, is
// heard, is level with the others, does not clip, and loops or ends cleanly.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "clip_checks.h"
#include "clips.h"
#include "levels.h"

namespace {

using namespace tuvrel::sounds;
using sounds_test::ReadGoodClip;

// A one-shot starts and ends at rest, so it neither clicks on nor off.
void ExpectQuietEdges(const Clip& clip, const std::string& name) {
  EXPECT_LT(std::abs(clip.samples.front()), 0.01f) << name << " starts with a click";
  EXPECT_LT(std::abs(clip.samples.back()), 0.01f) << name << " ends with a click";
}

// A loop runs on from its last sample into its first without a jump: the
// step there is no larger than the steps just before and after it.
void ExpectSeamless(const Clip& clip, const std::string& name) {
  EXPECT_LE(SeamJump(clip.samples, clip.sample_rate), 2.0f) << name << " jumps at its seam";
}

TEST(GeneratedClips, EveryEffectAndPieceOfMusicIsMadeLevelAndClean) {
  for (const ClipRecipe& recipe : AllClips()) {
    SCOPED_TRACE(recipe.name);
    const std::string name = std::string("Sound/") + recipe.name;
    auto clip = ReadGoodClip(name);
    if (!clip) continue;
    EXPECT_NEAR(ActiveRmsDb(clip->samples, clip->sample_rate), recipe.level_db, 3.0f) << name;
    if (recipe.loop) {
      ExpectSeamless(*clip, name);
      // Music loops run long enough not to be heard as a loop.
      if (recipe.level_db == kMusicLevelDb) {
        EXPECT_GT(clip->Seconds(), 12.0);
      }
    } else {
      ExpectQuietEdges(*clip, name);
    }
  }
}

TEST(GeneratedClips, EveryVoiceIsSpokenInAllSixLanguages) {
  for (const std::string& name : sounds_test::VoiceNames()) {
    SCOPED_TRACE(name);
    std::vector<std::vector<float>> spoken;
    for (const std::string& lang : VoiceLanguages()) {
      auto clip = ReadGoodClip("Voice/" + lang + "/" + name);
      if (!clip) continue;
      EXPECT_LT(clip->Seconds(), 8.0) << lang << "/" << name << " runs on too long";
      ExpectQuietEdges(*clip, lang + "/" + name);
      spoken.push_back(clip->samples);
    }
    // Japanese, English, Dutch, Chinese and Korean each sound their own way
    // (the two Chinese scripts may read alike).
    ASSERT_EQ(spoken.size(), 6u);
    for (int a : {0, 1, 2, 3, 5})
      for (int b : {0, 1, 2, 3, 5})
        if (a < b) {
          EXPECT_NE(spoken[a], spoken[b])
              << VoiceLanguages()[a] << " and " << VoiceLanguages()[b] << " sound alike";
        }
  }
}

TEST(GeneratedClips, TheFirstNamingOfAWallSoundsApartFromTheLaterOnes) {
  for (const char* colour : {"black", "blue", "green", "red", "white", "yellow"}) {
    for (const std::string& lang : VoiceLanguages()) {
      const std::string later = "Voice/" + lang + "/wall_" + colour;
      auto first = ReadGoodClip(later + "_first");
      auto next = ReadGoodClip(later);
      if (first && next) {
        EXPECT_GT(first->Seconds(), next->Seconds()) << later;
      }
    }
  }
}

}  // namespace
