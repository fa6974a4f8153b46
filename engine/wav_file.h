#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Where the sound of a RIFF WAVE file is and how it is stored. The game and
// the sound tools read WAV files only through this.
struct WavLayout {
  int format = 0;  // 1: integer PCM
  int channels = 0;
  int sample_rate = 0;
  int byte_rate = 0;  // bytes of sound per second, all channels
  int bits_per_sample = 0;
  std::size_t data_offset = 0;  // of the first sample byte in the file
  std::size_t data_size = 0;    // sample bytes, no more than the file holds

  double Seconds() const {
    return byte_rate > 0 ? static_cast<double>(data_size) / byte_rate : 0.0;
  }
};

// The layout of the WAV file whose bytes are `bytes`: the format chunk, then
// the first data chunk. A writer that streams may leave a chunk's size open,
// so sizes are bounded by the end of the file. No value, with `error` set to
// the fault ("no data chunk"), for anything else.
std::optional<WavLayout> ReadWavLayout(std::string_view bytes, std::string* error);

}  // namespace engine
