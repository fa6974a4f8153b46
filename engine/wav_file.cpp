/*
 * Finds the sound in a RIFF WAVE image by walking its chunks from byte 12, without copying
 * samples. The format chunk fills the layout and the first data chunk after it ends the walk;
 * other chunks are stepped over.
 */
#include "engine/wav_file.h"

#include <algorithm>
#include <cstdint>

namespace engine {

namespace {

constexpr std::uint32_t kMaxRate = 1u << 30;

// The caller must have checked that the bytes exist. The cast keeps a negative char from spreading
// its sign: 80 BB 00 00 (hex) reads as 48000.
std::uint32_t LittleEndian(std::string_view b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(b[at + i]);
  return v;
}

std::optional<WavLayout> Fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return std::nullopt;
}

}  // namespace

std::optional<WavLayout> ReadWavLayout(std::string_view b, std::string* error) {
  if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE")
    return Fail(error, "not a RIFF WAVE file");
  bool have_format = false;
  WavLayout layout;
  for (std::size_t at = 12; at + 8 <= b.size();) {
    const std::string_view id = b.substr(at, 4);
    const std::size_t body = at + 8;
    // The loop condition keeps `body` within the file, so the subtraction cannot wrap.
    const std::size_t size = std::min<std::size_t>(LittleEndian(b, at + 4, 4), b.size() - body);
    if (id == "fmt ") {
      if (size < 16) return Fail(error, "format chunk of " + std::to_string(size) + " bytes");
      layout.format = static_cast<int>(LittleEndian(b, body, 2));
      layout.channels = static_cast<int>(LittleEndian(b, body + 2, 2));
      // Rates beyond any sound are cut where they still fit an int.
      layout.sample_rate = static_cast<int>(std::min(LittleEndian(b, body + 4, 4), kMaxRate));
      layout.byte_rate = static_cast<int>(std::min(LittleEndian(b, body + 8, 4), kMaxRate));
      layout.bits_per_sample = static_cast<int>(LittleEndian(b, body + 14, 2));
      if (layout.sample_rate <= 0) return Fail(error, "sample rate 0");
      have_format = true;
    } else if (id == "data") {
      if (!have_format) return Fail(error, "data before the format chunk");
      layout.data_offset = body;
      layout.data_size = size;
      return layout;
    }
    // Chunks start on even offsets: a 5-byte body at 20 puts the next header at 26.
    at = body + size + (size & 1u);
  }
  return Fail(error, have_format ? "no data chunk" : "no format chunk");
}

}  // namespace engine
