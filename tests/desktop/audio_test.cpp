/*
 * Plays a generated tone through the SDL audio server and looks for it in the device's output. The
 * test writes a short WAV file, points SDL's disk driver at a second file beside it and plays the
 * clip from a sound source in a world. World and server live in an inner scope, because the device
 * must be closed before its output is read back.
 */
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/desktop/sdl_audio.h"
#include "engine/world.h"

namespace {

namespace fs = std::filesystem;

// Writes the low byte first whatever the host's byte order: 0x0102 in two bytes becomes 02 01.
void WriteLe(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A mono 16-bit WAV of a sine tone.
void WriteTone(const fs::path& path, float seconds, int rate = 22050) {
  const auto samples = static_cast<std::uint32_t>(seconds * rate);
  std::ofstream out(path, std::ios::binary);
  out.write("RIFF", 4);
  // The RIFF size leaves out the first 8 bytes: 0.25 s at 22050 Hz is 5512 samples, so 36 + 11024
  // = 11060.
  WriteLe(out, 36 + samples * 2, 4);
  out.write("WAVEfmt ", 8);
  WriteLe(out, 16, 4);
  WriteLe(out, 1, 2);  // PCM
  WriteLe(out, 1, 2);  // mono
  WriteLe(out, rate, 4);
  WriteLe(out, rate * 2, 4);
  WriteLe(out, 2, 2);
  WriteLe(out, 16, 2);
  out.write("data", 4);
  WriteLe(out, samples * 2, 4);
  for (std::uint32_t i = 0; i < samples; ++i) {
    const double v = std::sin(2.0 * M_PI * 440.0 * i / rate) * 12000.0;
    WriteLe(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(v)) & 0xFFFF, 2);
  }
}

// Plays a clip through SDL's disk driver, which writes the mixed output to a
// file: the file holds sound, and the source plays until its clip ends.
TEST(SdlAudioServerTest, PlayedClipReachesTheDevice) {
  // The process id keeps runs at the same time from sharing a directory.
  const fs::path dir = fs::temp_directory_path() / ("tuvrel-audio-" + std::to_string(getpid()));
  fs::create_directories(dir);
  WriteTone(dir / "beep.wav", 0.25f);
  const fs::path output = dir / "out.raw";
  // Both variables must be set before Open, since SDL reads them when it starts its audio.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);

  {
    engine::World world;
    world.resources().AddRoot(dir);
    std::vector<std::string> logs;
    world.set_log_observer([&logs](const std::string& line) { logs.push_back(line); });
    auto audio = std::make_unique<engine::desktop::SdlAudioServer>();
    std::string error;
    ASSERT_TRUE(audio->Open(&error)) << error;
    world.set_audio_server(std::move(audio));

    engine::Object* speaker = world.CreateObject("speaker");
    auto* beep = speaker->Add<engine::SoundSource>();
    beep->clip = "beep";
    auto* missing = speaker->Add<engine::SoundSource>();
    missing->clip = "no_such_clip";
    world.Step(0.0f);
    beep->Play();
    missing->Play();
    EXPECT_TRUE(beep->IsPlaying());
    // A clip that is not there is timed as a second of silence.
    EXPECT_TRUE(missing->IsPlaying());
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("no_such_clip"), std::string::npos);

    // Real time and world time advance together by 20 ms a frame, and 30 frames give the 0.25 s
    // clip up to 0.6 s to end.
    for (int frame = 0; frame < 30 && beep->IsPlaying(); ++frame) {
      SDL_Delay(20);
      world.Step(0.02f);
    }
    EXPECT_FALSE(beep->IsPlaying());
    SDL_Delay(50);
  }  // closing the device writes out what is left

  std::ifstream in(output, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  int loud = 0;
  // Joins byte pairs as little-endian 16-bit samples; the bound skips an odd last byte.
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto sample = static_cast<std::int16_t>((static_cast<unsigned char>(bytes[i + 1]) << 8) |
                                                  static_cast<unsigned char>(bytes[i]));
    if (std::abs(sample) > 3000) ++loud;
  }
  EXPECT_GT(loud, 1000) << bytes.size() << " bytes written";
  fs::remove_all(dir);
}

}  // namespace
