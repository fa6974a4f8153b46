// The generator's parts: level measures, WAV files, loops and determinism.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "clips.h"
#include "engine/resources.h"
#include "levels.h"
#include "synth.h"
#include "wav.h"

namespace {

using namespace tuvrel::sounds;

// Starts at phase zero. A sine of amplitude a has an RMS of a / sqrt(2), from which the levels
// expected below follow.
Samples Sine(float hz, float seconds, float amplitude) {
  Samples s(SampleCount(seconds));
  for (std::size_t i = 0; i < s.size(); ++i) s[i] = amplitude * std::sin(kTwoPi * hz * Seconds(i));
  return s;
}

// Gives each test its own folder, named by process and test, so that tests running side by side do
// not share files.
class TempDir : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("tuvrel_sounds_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

TEST(Levels, LoudnessCountsWhatIsHeardNotThePauses) {
  Samples tone = Sine(440.0f, 1.0f, 1.0f);
  // 20 log10(1 / sqrt(2)) is -3.01 dB.
  EXPECT_NEAR(ActiveRmsDb(tone, kSampleRate), -3.01f, 0.05f);
  Samples paused = tone;
  paused.resize(paused.size() + SampleCount(3.0f), 0.0f);
  // Averaged over all four seconds the level would drop by 6 dB to about -9; staying near -3 shows
  // that the silence is left out.
  EXPECT_NEAR(ActiveRmsDb(paused, kSampleRate), -3.01f, 0.3f);
  // Pure silence has no logarithm, so it must give the fixed floor value.
  EXPECT_EQ(ActiveRmsDb(Samples(1000, 0.0f), kSampleRate), kSilentDb);
  // A click shorter than one block is measured over its own length.
  EXPECT_GT(ActiveRmsDb(Sine(1000.0f, 0.02f, 0.5f), kSampleRate), -12.0f);
}

TEST(Levels, NormaliseMeetsTheTargetUnlessThePeakWouldClip) {
  Samples tone = Sine(440.0f, 1.0f, 0.1f);
  // The tone is at -23 dB, so it needs 3 dB of gain. Its peak then reaches only about -17 dB, far
  // from the -1 dB ceiling.
  Normalise(tone, kSampleRate, -20.0f, -1.0f);
  EXPECT_NEAR(ActiveRmsDb(tone, kSampleRate), -20.0f, 0.05f);
  // One loud crack in a quiet hiss: the peak holds the gain back.
  Samples crack(SampleCount(1.0f), 0.0001f);
  crack[100] = 0.5f;
  // A peak of 0.5 is -6.02 dB, so the ceiling allows 5.02 dB of gain, a factor of 1.78, whatever
  // the loudness target asks for.
  Normalise(crack, kSampleRate, -10.0f, -1.0f);
  EXPECT_NEAR(ToDb(Peak(crack)), -1.0f, 0.01f);
}

TEST(Levels, TrimAndFadeLeaveQuietEdges) {
  Samples s(SampleCount(1.0f), 0.0f);
  MixInto(s, Sine(300.0f, 0.2f, 0.5f), static_cast<std::ptrdiff_t>(SampleCount(0.4f)), 1.0f);
  TrimSilence(s, kSampleRate, -50.0f, 0.02f, 0.1f);
  // The 0.2 s tone keeps margins of 0.02 s and 0.1 s, 0.32 s in all; the other silence goes.
  EXPECT_NEAR(Seconds(s.size()), 0.32f, 0.01f);
  FadeEdges(s, kSampleRate, 0.01f, 0.01f);
  EXPECT_EQ(s.front(), 0.0f);
  EXPECT_LT(std::abs(s.back()), 0.01f);
}

TEST(Synth, LoopFrequenciesMeetThemselvesAtTheSeam) {
  // Whole cycles in 4 s mean multiples of 0.25 Hz. Note 69 is 440 Hz, already 1760 cycles, so it
  // should hardly move.
  const float hz = LoopHz(NoteHz(69), 4.0f);
  EXPECT_NEAR(hz, 440.0f, 0.2f);
  EXPECT_LE(SeamJump(Sine(hz, 4.0f, 1.0f), kSampleRate), 1.05f);
  // A quarter of a cycle left over jumps at the seam.
  EXPECT_GT(SeamJump(Sine(hz + 0.0625f, 4.0f, 1.0f), kSampleRate), 5.0f);
}

TEST(Synth, MixWrapsTailsRoundALoop) {
  Samples loop(10, 0.0f);
  // Four samples from index 8 of 10 land on 8, 9, 0 and 1. Without wrapping the last two are
  // dropped and the length stays 10.
  MixInto(loop, Samples(4, 1.0f), 8, 0.5f, true);
  EXPECT_EQ(loop, (Samples{0.5f, 0.5f, 0, 0, 0, 0, 0, 0, 0.5f, 0.5f}));
  Samples cut(10, 0.0f);
  MixInto(cut, Samples(4, 1.0f), 8, 0.5f, false);
  EXPECT_EQ(cut, (Samples{0, 0, 0, 0, 0, 0, 0, 0, 0.5f, 0.5f}));
  // Double speed reads positions 0, 2, up to 100, both ends included, hence 51.
  EXPECT_EQ(Resample(Samples(101, 1.0f), 2.0f).size(), 51u);
}

TEST(Synth, TheSameRecipeMakesTheSameSamples) {
  for (const char* name : {"menu_select", "Room/fire_loop", "splash"}) {
    const ClipRecipe* recipe = FindClip(name);
    ASSERT_NE(recipe, nullptr) << name;
    // Exact equality: noise in a recipe must start from the same state at each render, or the
    // second would differ.
    EXPECT_EQ(RenderClip(*recipe).samples, RenderClip(*recipe).samples) << name;
  }
  EXPECT_EQ(FindClip("no_such_clip"), nullptr);
}

using WavFiles = TempDir;

TEST_F(WavFiles, RoundTripAgreesWithTheEnginesReader) {
  Clip clip;
  clip.samples = Sine(220.0f, 0.5f, 0.8f);
  std::string error;
  ASSERT_TRUE(WriteWav(dir_ / "tone.wav", clip, &error)) << error;
  auto back = ReadWav(dir_ / "tone.wav", &error);
  ASSERT_TRUE(back) << error;
  ASSERT_EQ(back->samples.size(), clip.samples.size());
  // One step of 16-bit PCM is the most that rounding may move a sample.
  for (std::size_t i = 0; i < clip.samples.size(); ++i)
    ASSERT_NEAR(back->samples[i], clip.samples[i], 1.0f / 32767.0f) << i;
  engine::Resources resources;
  resources.AddRoot(dir_);
  // The engine takes the name relative to its root and without the extension.
  auto seconds = resources.SoundLength("tone");
  ASSERT_TRUE(seconds);
  EXPECT_NEAR(*seconds, 0.5f, 1e-4f);
}

TEST_F(WavFiles, BadFilesAreNamedWithTheirFault) {
  auto write = [&](const std::string& name, const std::string& bytes) {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
    return dir_ / name;
  };
  Clip clip;
  clip.samples = Samples(100, 0.1f);
  std::string error;
  ASSERT_TRUE(WriteWav(dir_ / "good.wav", clip, &error));
  std::ifstream in(dir_ / "good.wav", std::ios::binary);
  std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string stereo = good;
  // In the plain 44-byte WAV header, byte 22 is the low byte of the channel count and byte 34 that
  // of the bits per sample.
  stereo[22] = 2;
  std::string eight_bit = good;
  eight_bit[34] = 8;
  // Cutting at 40 bytes ends the file inside the data chunk's own header, which starts at byte 36.
  // The missing file is never written.
  const std::pair<std::string, std::string> cases[] = {
      {write("text.wav", "hello"), "not a RIFF WAVE file"},
      {write("stereo.wav", stereo), "2 channels; mono expected"},
      {write("eight.wav", eight_bit), "8 bits; 16-bit PCM expected"},
      {write("cut.wav", good.substr(0, 40)), "no data chunk"},
      {(dir_ / "missing.wav").string(), "cannot be opened"},
  };
  for (const auto& [file, fault] : cases) {
    // Cleared so that a message left from the case before cannot pass for this one.
    error.clear();
    EXPECT_FALSE(ReadWav(file, &error)) << file;
    EXPECT_NE(error.find(fault), std::string::npos) << error;
    EXPECT_NE(error.find(std::filesystem::path(file).filename().string()), std::string::npos)
        << error;
  }
}

}  // namespace
