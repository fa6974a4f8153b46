/*
 * Covers two components that watch creatures: the shadow, which shrinks as its creature rises, and
 * the voice object, which plays the clip of the nearest creature. Both are read only after a world
 * step has let them update. The voice tests set up creatures and a player by tag; Place moves them
 * and takes that step, after which the nearest number, the clip and the volume are compared.
 */
#include "creature_fixture.h"
#include "game/creatures/DozoVoiceObject.h"
#include "game/creatures/ShadowManager.h"

namespace {

using engine::Object;

using ShadowTest = CreatureTest;

TEST_F(ShadowTest, StaysAtTheStartHeightAndShrinksWithTheHeightAbove) {
  struct Case {
    float up;
    float scale;
  };
  // The scale is 1 - 0.3 * height and stops at 0: 2 up gives 0.4, 10/3 up gives 0, and 5 up would
  // give -0.5 but stays 0.
  const Case cases[] = {{0.0f, 1.0f}, {1.0f, 0.7f},         {2.0f, 0.4f},
                        {3.0f, 0.1f}, {10.0f / 3.0f, 0.0f}, {5.0f, 0.0f}};
  Object* creature = world_.CreateObject("creature");
  creature->SetPosition(glm::vec3(4.0f, 3.0f, -2.0f));
  // The copy begins at the origin, and the first case lifts nothing, so the creature is at height
  // 3 both when it is followed and in the first step. That is the height the shadow must keep.
  Object* shadow = world_.Copy("Game/shadow", glm::vec3(0.0f));
  shadow->Get<ShadowManager>()->Follow(creature);
  for (const Case& c : cases) {
    // Moves sideways as well as up, so the shadow has to follow in x and z while its height stays.
    creature->SetPosition(glm::vec3(4.0f + c.up, 3.0f + c.up, -2.0f - c.up));
    world_.Step(0.01f);
    EXPECT_FLOAT_EQ(shadow->Position().y, 3.0f) << c.up;
    EXPECT_FLOAT_EQ(shadow->Position().x, 4.0f + c.up);
    EXPECT_FLOAT_EQ(shadow->Position().z, -2.0f - c.up);
    EXPECT_NEAR(shadow->LocalScale().y, c.scale, 1e-5f) << c.up << " up";
    EXPECT_EQ(shadow->LocalScale().x, shadow->LocalScale().z);
    // Compared exactly, so that no tiny or negative scale is left on any axis.
    if (c.scale == 0.0f) {
      EXPECT_EQ(shadow->LocalScale(), glm::vec3(0.0f)) << c.up << " up";
    }
  }
}

class VoiceTest : public CreatureTest {
 protected:
  void SetUp() override {
    CreatureTest::SetUp();
    for (int i = 0; i < 3; ++i) {
      creatures_[i] = world_.CreateObject("dizuradu_" + std::to_string(i));
      creatures_[i]->set_tag("DozoDozo");
    }
    player_ = world_.CreateObject("player");
    player_->set_tag("Player");
    Object* voice = world_.CreateObject("voice");
    voice->SetPosition(glm::vec3(1.0f, 0.0f, 1.0f));
    source_ = voice->Add<engine::SoundSource>();
    voice_ = voice->Add<DozoVoiceObject>();
    voice_->voices = {"voice0", "voice1", "voice2"};
  }
  // Distances of the three creatures from the voice object (along x).
  void Place(float d0, float d1, float d2, float player_height) {
    // The voice object stands at x = 1 in the same row, so a creature at 1 + d is exactly d away
    // from it.
    const float d[] = {d0, d1, d2};
    for (int i = 0; i < 3; ++i) creatures_[i]->SetPosition(glm::vec3(1.0f + d[i], 0.0f, 1.0f));
    player_->SetPosition(glm::vec3(0.0f, player_height, 0.0f));
    world_.Step(0.01f);
  }

  Object* creatures_[3] = {};
  Object* player_ = nullptr;
  engine::SoundSource* source_ = nullptr;
  DozoVoiceObject* voice_ = nullptr;
};

TEST_F(VoiceTest, NearestCreatureCallsLouderWhenCloser) {
  struct Case {
    float d0, d1, d2, player_height;
    int nearest;
    bool playing;
    float volume;
  };
  // The volume is 1 - distance / 20: 5 gives 0.75, 5.9 gives 0.705, 19 gives 0.05. With the player
  // at or below 0 it is 0, yet the clip goes on playing.
  const Case cases[] = {
      {5.0f, 5.0f, 30.0f, 4.5f, 0, true, 0.75f},  // a tie goes to the lower index
      {9.0f, 6.0f, 6.0f, 4.5f, 1, true, 0.7f},    // ... also between 1 and 2
      {9.0f, 6.0f, 5.9f, 4.5f, 2, true, 0.705f},  // strictly nearer wins
      {19.0f, 25.0f, 40.0f, 4.5f, 0, true, 0.05f},
      {10.0f, 30.0f, 30.0f, 0.0f, 0, true, 0.0f},  // the player at y = 0 is under water
      {10.0f, 30.0f, 30.0f, -7.0f, 0, true, 0.0f},
      {20.0f, 25.0f, 40.0f, 4.5f, 0, false, NAN},  // 20 units away is silent
  };
  for (const Case& c : cases) {
    // The cases share one source, so the clip has to change with the nearest creature, and the
    // last case has to stop a source that was playing.
    Place(c.d0, c.d1, c.d2, c.player_height);
    EXPECT_EQ(voice_->GetNearestDozoId(), c.nearest) << c.d0 << " " << c.d1 << " " << c.d2;
    EXPECT_EQ(source_->IsPlaying(), c.playing) << c.d0;
    if (!c.playing) continue;
    EXPECT_EQ(source_->clip, "voice" + std::to_string(c.nearest));
    EXPECT_NEAR(source_->volume, c.volume, 1e-5f) << c.d0 << " at height " << c.player_height;
  }
  EXPECT_TRUE(log_.empty());
}

TEST_F(VoiceTest, TooFewCreaturesOrNoPlayerAreLoggedAndHarmless) {
  creatures_[2]->set_tag("Untagged");
  player_->set_tag("Untagged");
  // Creature 2 is the closest at 1 but has lost its tag, so it must not be chosen. Without a
  // player the volume is 0, where a distance of 3 would otherwise give 0.85.
  Place(3.0f, 4.0f, 1.0f, 4.5f);
  EXPECT_TRUE(Logged("2 objects tagged \"DozoDozo\""));
  EXPECT_TRUE(Logged("no object tagged \"Player\""));
  EXPECT_EQ(voice_->GetNearestDozoId(), 0);
  EXPECT_TRUE(source_->IsPlaying());
  EXPECT_EQ(source_->volume, 0.0f);
}

}  // namespace
