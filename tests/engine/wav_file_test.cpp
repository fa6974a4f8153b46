// Reading the layout of WAV files: the chunks a writer may add, sizes left
// open by a streaming writer, and files cut short or out of order.

#include "engine/wav_file.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

namespace {

using engine::ReadWavLayout;

// Builds WAV files in memory as byte strings and checks what ReadWavLayout finds in them, or which
// fault it reports. The helpers nest: U32 and U16 write little-endian numbers, Chunk puts an id
// and a size before a body, Format makes the format chunk, and Riff wraps the chunks in the outer
// header. Damaged files come from the same pieces, put in another order or with a header written
// by hand.
std::string U32(std::uint32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  return s;
}
std::string U16(std::uint32_t v) {
  // The low bytes come first, so the first two are the lower half; anything above 0xffff is
  // dropped.
  return U32(v).substr(0, 2);
}

std::string Chunk(const std::string& id, const std::string& body) {
  // The size counts the body alone and no pad byte is added, so a caller with an odd body appends
  // one itself.
  return id + U32(static_cast<std::uint32_t>(body.size())) + body;
}
// Mono 16-bit PCM at 22050 Hz.
std::string Format(std::uint32_t channels = 1, std::uint32_t rate = 22050) {
  return Chunk("fmt ", U16(1) + U16(channels) + U32(rate) + U32(rate * 2 * channels) +
                           U16(2 * channels) + U16(16));
}
std::string Riff(const std::string& chunks) {
  // The 4 is for the "WAVE" tag, which the RIFF size includes.
  return "RIFF" + U32(static_cast<std::uint32_t>(4 + chunks.size())) + "WAVE" + chunks;
}

TEST(WavFileTest, FindsTheSoundPastOtherChunks) {
  const std::string samples(441 * 2, '\x01');  // 20 ms
  struct Case {
    const char* what;
    std::string file;
    std::size_t offset;
    std::size_t size;
  };
  const std::string list = Chunk("LIST", "odd");  // three bytes and a pad byte
  // Offset 44 is 12 bytes of RIFF header, 24 of format chunk and 8 of data header. The padded LIST
  // chunk adds 8 + 3 + 1 = 12, which gives 56.
  const Case cases[] = {
      {"plain", Riff(Format() + Chunk("data", samples)), 44, samples.size()},
      {"an odd chunk before the data is padded",
       Riff(Format() + list + std::string(1, '\0') + Chunk("data", samples)), 56, samples.size()},
      // A streaming writer leaves the size at its largest: the file's end bounds it.
      {"size left open", Riff(Format() + "data" + U32(0xffffffffu) + samples), 44, samples.size()},
      {"data cut short", Riff(Format() + "data" + U32(10000) + samples), 44, samples.size()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    auto layout = ReadWavLayout(c.file, &error);
    ASSERT_TRUE(layout) << error;
    EXPECT_EQ(layout->format, 1);
    EXPECT_EQ(layout->channels, 1);
    EXPECT_EQ(layout->sample_rate, 22050);
    EXPECT_EQ(layout->bits_per_sample, 16);
    EXPECT_EQ(layout->data_offset, c.offset);
    EXPECT_EQ(layout->data_size, c.size);
    EXPECT_NEAR(layout->Seconds(), static_cast<double>(c.size) / 44100.0, 1e-9);
  }
}

TEST(WavFileTest, AFaultyFileIsRefusedWithItsFault) {
  const std::string data = Chunk("data", std::string(8, '\0'));
  // The fault texts are compared word for word, so rewording a message in the reader means
  // changing it here too.
  const std::pair<std::string, std::string> cases[] = {
      {"", "not a RIFF WAVE file"},
      {"RIFF" + U32(4) + "AVI ", "not a RIFF WAVE file"},
      {Riff(data + Format()), "data before the format chunk"},
      {Riff(Chunk("fmt ", std::string(12, '\0')) + data), "format chunk of 12 bytes"},
      {Riff(Format(1, 0) + data), "sample rate 0"},
      {Riff(Format()), "no data chunk"},
      {Riff(Format() + "da"), "no data chunk"},
      {Riff(Chunk("LIST", "info")), "no format chunk"},
  };
  for (const auto& [file, fault] : cases) {
    std::string error;
    EXPECT_FALSE(ReadWavLayout(file, &error)) << fault;
    EXPECT_EQ(error, fault);
  }
}

}  // namespace
